#pragma once
// The small dialogs the programs share: the Yes/No question `frmAreYouSure`, the one-line
// password entry `frmInput`, and the rule that places a dialog on the screen.
#include <QDialog>
#include <QPoint>
#include <QSize>
#include <QString>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace drill {

// Top left corner of a dialog: centred across, its middle at 42.5 % of the screen's height,
// and never above the top of the screen.
QPoint placeDialog(QSize screen, QSize dialog);

// A Yes/No question. Y answers Yes; N, Esc and closing the dialog by its frame answer No;
// other typed keys are ignored. The dialog is kept for the next question, only hidden.
class YesNoDialog : public QDialog
{
    Q_OBJECT
public:
    explicit YesNoDialog(QWidget *parent = nullptr);

    // Asks the question with the dialog's corner at `at` (relative to the parent's
    // corner) and returns the answer.
    bool ask(const QString &question, QPoint at);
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

// A one-line entry for a password: what is typed is masked and turned into upper case, at
// most 12 characters; Ctrl+C cancels instead of copying. It is placed by `placeDialog` on
// its screen.
class PasswordDialog : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kMaxLength = 12;

    explicit PasswordDialog(QWidget *parent = nullptr);

    // Sets the title, the prompt and the text in the box, places the dialog and forgets
    // the last answer.
    void prepare(const QString &title, const QString &prompt, const QString &text);
    // The text without surrounding spaces after "OK"; nothing after "Cancel", Ctrl+C or
    // closing the dialog.
    std::optional<QString> answer() const;
    // prepare, then modal; the parent window gets the keys back afterwards.
    std::optional<QString> ask(const QString &title, const QString &prompt, const QString &text);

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

} // namespace drill
