#pragma once
// The one place where the trainer tells the user about a failure. The error text's first
// character is not shown; it says what follows the message: "*" shut down, "#" the
// sign-in prompt, "%" end the exercise, "<" nothing, anything else back to the menu.
#include "trainer/engine/errorsink.h"

#include <QString>

#include <functional>

namespace drill {

class ErrorReporter : public ErrorSink
{
public:
    enum class Action { ShutDown, SignInPrompt, EndExercise, Stay, BackToMenu };

    struct Actions
    {
        std::function<void(const QString &message)> showMessage; // warning box, OK
        std::function<void()> clearSurface;
        std::function<void()> tickingOff;
        std::function<void()> shutDown;
        std::function<void()> signInPrompt;
        std::function<void()> endExercise;
        std::function<void()> backToMenu;
    };

    explicit ErrorReporter(Actions actions = {});
    void setActions(Actions actions) { m_actions = std::move(actions); }

    void report(const QString &text, const QString &systemError = QString()) override;

    // The last text reported (the program's current error text).
    QString lastText() const { return m_lastText; }

    static Action actionOf(const QString &text);
    // The text shown: without the action character, plus " (" + description + ")".
    static QString messageOf(const QString &text, const QString &systemError);

private:
    Actions m_actions;
    QString m_lastText;
};

} // namespace drill
