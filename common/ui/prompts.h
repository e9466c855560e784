#pragma once
// How a program puts messages and questions to its user: message boxes, the Yes/No
// question and a one-line text. The programs show them over their window with
// MessageBoxPrompts; tests answer them from a script without a screen.
#include "common/usermessage.h"

#include <QPoint>
#include <QPointer>
#include <QString>

#include <optional>

class QWidget;

namespace drill {

class PasswordDialog;
class YesNoDialog;

class Prompts
{
public:
    using Icon = MessageIcon;
    enum class Buttons { Ok, OkCancel, YesNo };
    enum class Answer { Ok, Cancel, Yes, No };
    // What the one-line text takes: any text as typed, or a password (masked, turned into
    // upper case, at most 12 characters, Ctrl+C cancels).
    enum class Entry { Plain, Password };

    struct Message
    {
        QString title;
        QString text;
        Buttons buttons = Buttons::Ok;
        Icon icon = Icon::Warning;
        // The button that Enter presses; none leaves the first button the default.
        std::optional<Answer> defaultAnswer = std::nullopt;
    };

    virtual ~Prompts() = default;

    // A message box; the button pressed. Closing the box answers Cancel, or No when its
    // buttons are Yes and No.
    virtual Answer message(const Message &message) = 0;
    // The Yes/No question `frmAreYouSure`, its corner at `at` relative to the window's;
    // true for Yes.
    virtual bool confirm(const QString &question, QPoint at) = 0;
    // A one-line text with `defaultText` in the box; nothing when cancelled. A password
    // comes without surrounding spaces.
    virtual std::optional<QString> askText(const QString &title, const QString &prompt, const QString &defaultText,
                                           Entry entry) = 0;

    // A message box with an OK button.
    void tell(const QString &title, const QString &text, Icon icon);
    void warn(const QString &title, const QString &text) { tell(title, text, Icon::Warning); }
    void inform(const QString &title, const QString &text) { tell(title, text, Icon::Information); }
    // For a failure the program ends on.
    void stop(const QString &title, const QString &text) { tell(title, text, Icon::Critical); }
    // A message box with Yes and No; true for Yes.
    bool yesNo(const QString &title, const QString &text, Icon icon);
    // A message box with OK and Cancel; true for OK.
    bool okCancel(const QString &title, const QString &text, Icon icon);
};

// The system's message boxes and the shared dialogs, over a parent window (none: on their
// own). The Yes/No dialog and the password entry are made on first use and kept.
class MessageBoxPrompts : public Prompts
{
public:
    explicit MessageBoxPrompts(QWidget *parent = nullptr);
    ~MessageBoxPrompts() override;
    MessageBoxPrompts(const MessageBoxPrompts &) = delete;
    MessageBoxPrompts &operator=(const MessageBoxPrompts &) = delete;

    // The window the boxes and dialogs stand over from now on.
    void setParent(QWidget *parent);

    Answer message(const Message &message) override;
    bool confirm(const QString &question, QPoint at) override;
    std::optional<QString> askText(const QString &title, const QString &prompt, const QString &defaultText,
                                   Entry entry) override;

private:
    void dropDialogs();

    QPointer<QWidget> m_parent;
    QPointer<YesNoDialog> m_yesNo;
    QPointer<PasswordDialog> m_password;
};

} // namespace drill
