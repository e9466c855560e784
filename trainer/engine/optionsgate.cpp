/*
 * Guards a locked feature: pass() asks the lock source for a password at every call and lets the
 * caller through when there is none or the gate opened less than kOpenMs ago. Otherwise it asks
 * for the password, and a right answer records the clock's time.
 */
#include "trainer/engine/optionsgate.h"

namespace drill {

bool OptionsGate::isOpen() const
{
    return m_openedAt && m_clock.now() - *m_openedAt < kOpenMs;
}

bool OptionsGate::pass()
{
    // A gate with no lock source set counts as unlocked and never asks.
    const std::optional<QString> password = m_lock ? m_lock() : std::nullopt;
    if (!password || isOpen())
        return true;
    const Answer answer = m_questions.ask(QString::fromLatin1(kPrompt), QString::fromLatin1(kTitle));
    if (!answer.accepted)
        return false;
    // Spaces around the typed answer are ignored, but the password itself is compared exactly,
    // case included.
    if (answer.text.trimmed() != *password) {
        m_questions.notify(QString::fromLatin1(kWrongPassword), QString::fromLatin1(kTitle));
        return false;
    }
    m_openedAt = m_clock.now();
    return true;
}

OptionsGate::LockSource lockFileSource(std::function<QString()> currentFolder, StudentFolder::Lock lock)
{
    return [currentFolder = std::move(currentFolder), lock]() -> std::optional<QString> {
        const QString folder = currentFolder ? currentFolder() : QString();
        if (folder.isEmpty() || !StudentFolder::isLocked(folder, lock))
            return std::nullopt;
        return StudentFolder::lockPassword(folder, lock);
    };
}

} // namespace drill
