#pragma once
// The prompter that shows the shared dialogs and the system's message boxes for real.
#include "trainer/shell/prompter.h"

#include <QPointer>

namespace drill {

class PasswordDialog;
class YesNoDialog;

// Dialogs and message boxes shown for real, owned by the main window.
class DialogPrompter : public Prompter
{
public:
    explicit DialogPrompter(QWidget *mainWindow);
    bool confirm(const QString &question, QPoint at) override;
    void warn(const QString &title, const QString &text) override;
    void inform(const QString &title, const QString &text) override;
    void stop(const QString &title, const QString &text) override;
    TextAnswer askForText(const QString &prompt, const QString &title, const QString &defaultText) override;

private:
    QPointer<QWidget> m_window;
    QPointer<YesNoDialog> m_areYouSure;
    QPointer<PasswordDialog> m_input;
};

} // namespace drill
