#pragma once
// The one place where the trainer tells the user about a failure. The error text's first
// character is not shown; it says what follows the message: "*" shut down, "#" the
// sign-in prompt, "%" end the exercise, "<" nothing, anything else back to the menu.
#include "trainer/engine/errorsink.h"

#include <QString>

namespace drill {

class ErrorReporter : public ErrorSink
{
public:
    enum class Action { ShutDown, SignInPrompt, EndExercise, Stay, BackToMenu };

    // What the reporter has the program do: clear the drawing surface and stop any run,
    // show the message, then follow the text's action. The program implements it.
    class Actions
    {
    public:
        virtual ~Actions() = default;
        virtual void clearSurface() = 0;
        virtual void tickingOff() = 0;
        virtual void showMessage(const QString &message) = 0; // warning box, OK
        virtual void shutDown() = 0;
        virtual void signInPrompt() = 0;
        virtual void endExercise() = 0;
        virtual void backToMenu() = 0;
    };

    explicit ErrorReporter(Actions &actions);

    void report(const QString &text, const QString &systemError = QString()) override;

    // The last text reported (the program's current error text).
    QString lastText() const { return m_lastText; }

    static Action actionOf(const QString &text);
    // The text shown: without the action character, plus " (" + description + ")".
    static QString messageOf(const QString &text, const QString &systemError);

private:
    Actions &m_actions;
    QString m_lastText;
};

} // namespace drill
