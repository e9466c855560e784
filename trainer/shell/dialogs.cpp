/*
 * Implements the prompter with real widgets. The yes/no and password dialogs are created on first
 * use with the main window as parent, then reused. Warnings, information and stops go to
 * QMessageBox's standard boxes.
 */
#include "trainer/shell/dialogs.h"

#include "common/ui/dialogs.h"

#include <QMessageBox>

namespace drill {

DialogPrompter::DialogPrompter(QWidget *mainWindow)
    : m_window(mainWindow)
{
}

bool DialogPrompter::confirm(const QString &question, QPoint at)
{
    // QPointer becomes null when the dialog is destroyed, and a new one is made then.
    if (!m_areYouSure)
        m_areYouSure = new YesNoDialog(m_window);
    return m_areYouSure->ask(question, at);
}

void DialogPrompter::warn(const QString &title, const QString &text)
{
    QMessageBox::warning(m_window, title, text);
}

void DialogPrompter::inform(const QString &title, const QString &text)
{
    QMessageBox::information(m_window, title, text);
}

void DialogPrompter::stop(const QString &title, const QString &text)
{
    QMessageBox::critical(m_window, title, text);
}

Prompter::TextAnswer DialogPrompter::askForText(const QString &prompt, const QString &title,
                                                const QString &defaultText)
{
    // Loaded on first use and kept, as the confirmation dialog is.
    if (!m_input)
        m_input = new PasswordDialog(m_window);
    const std::optional<QString> answer = m_input->ask(title, prompt, defaultText);
    // A cancelled dialog gives false and the empty text.
    return {answer.has_value(), answer.value_or(QString())};
}

} // namespace drill
