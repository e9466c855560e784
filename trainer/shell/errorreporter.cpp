#include "trainer/shell/errorreporter.h"

namespace drill {

ErrorReporter::ErrorReporter(Actions actions)
    : m_actions(std::move(actions))
{
}

ErrorReporter::Action ErrorReporter::actionOf(const QString &text)
{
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
    QString message = text.mid(1);
    if (!systemError.isEmpty())
        message += QStringLiteral(" (") + systemError + QLatin1Char(')');
    return message;
}

void ErrorReporter::report(const QString &text, const QString &systemError)
{
    m_lastText = text;
    // Files are opened and closed within each operation, so none is left open here.
    if (m_actions.clearSurface)
        m_actions.clearSurface();
    if (m_actions.tickingOff)
        m_actions.tickingOff();
    if (m_actions.showMessage)
        m_actions.showMessage(messageOf(text, systemError));

    std::function<void()> next;
    switch (actionOf(text)) {
    case Action::ShutDown:
        next = m_actions.shutDown;
        break;
    case Action::SignInPrompt:
        next = m_actions.signInPrompt;
        break;
    case Action::EndExercise:
        next = m_actions.endExercise;
        break;
    case Action::Stay:
        break;
    case Action::BackToMenu:
        next = m_actions.backToMenu;
        break;
    }
    if (next)
        next();
}

} // namespace drill
