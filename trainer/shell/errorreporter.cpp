/*
 * Turns an error text into a message and a follow-up step. The first character picks the action
 * and the rest, plus any system description, is the message. report always clears the surface,
 * stops the ticking and shows the message before it dispatches, so the action runs on a quiet
 * screen.
 */
#include "trainer/shell/errorreporter.h"

namespace drill {

ErrorReporter::ErrorReporter(Actions &actions)
    : m_actions(actions)
{
}

ErrorReporter::Action ErrorReporter::actionOf(const QString &text)
{
    // An empty text has no action character, so it falls to the default, back to the menu.
    if (text.isEmpty())
        return Action::BackToMenu;
    switch (text.front().unicode()) {
    case '*':
        return Action::ShutDown;
    case '#':
        return Action::SignInPrompt;
    case '%':
        return Action::EndExercise;
    case '<':
        return Action::Stay;
    default:
        return Action::BackToMenu;
    }
}

QString ErrorReporter::messageOf(const QString &text, const QString &systemError)
{
    // The first character is dropped whatever it is; "#Sign in again" with "denied" shows "Sign in
    // again (denied)".
    QString message = text.mid(1);
    if (!systemError.isEmpty())
        message += QStringLiteral(" (") + systemError + QLatin1Char(')');
    return message;
}

void ErrorReporter::report(const QString &text, const QString &systemError)
{
    m_lastText = text;
    // Files are opened and closed within each operation, so none is left open here.
    m_actions.clearSurface();
    m_actions.tickingOff();
    m_actions.showMessage(messageOf(text, systemError));

    switch (actionOf(text)) {
    case Action::ShutDown:
        m_actions.shutDown();
        break;
    case Action::SignInPrompt:
        m_actions.signInPrompt();
        break;
    case Action::EndExercise:
        m_actions.endExercise();
        break;
    case Action::Stay:
        break;
    case Action::BackToMenu:
        m_actions.backToMenu();
        break;
    }
}

} // namespace drill
