#pragma once
// The trainer's small dialogs: the Yes/No confirmation `frmAreYouSure`, the one-line text
// entry `frmInput`, the rule that places a dialog on the screen, and the prompter that
// shows them (and the system's message boxes) for real.
#include "trainer/shell/prompter.h"

#include <QDialog>
#include <QPointer>

class QLabel;
class QLineEdit;
class QPushButton;

namespace drill {

// Top left corner of a dialog: centred across, and a little above the middle of the screen.
QPoint placeDialog(QSize screen, QSize dialog);

class AreYouSureDialog : public QDialog
{
    Q_OBJECT
public:
    explicit AreYouSureDialog(QWidget *parent = nullptr);

    // Asks the question with the dialog's corner at `at` (relative to the parent's
    // corner) and returns the answer. Closing the dialog by its frame answers No.
    bool AreYouSure(const QString &question, QPoint at);
    bool answer() const { return m_answer; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    bool handleKey(QKeyEvent *event);
    void answerWith(bool yes);

    QLabel *m_message;
    QPushButton *m_yes;
    QPushButton *m_no;
    bool m_answer = false;
};

class InputDialog : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kMaxLength = 12;

    explicit InputDialog(QWidget *parent = nullptr);

    struct Answer
    {
        bool accepted = false;
        QString text;
    };
    // Shows the dialog; the typed text is upper-cased and, unless `secret` is false,
    // masked, since the dialog asks for teachers' passwords.
    Answer askForText(const QString &prompt, const QString &title, const QString &defaultText, bool secret = true);

    // How the dialog was left: "OK" or "CANCEL" (empty when closed by its frame).
    QString tag() const { return m_tag; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void leave(const QString &tag);

    QLabel *m_prompt;
    QLineEdit *m_text;
    QString m_tag;
};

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
    QPointer<AreYouSureDialog> m_areYouSure;
    QPointer<InputDialog> m_input;
};

} // namespace drill
