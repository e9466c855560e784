#pragma once
// The teacher's lock on something a student may change or see (the options, the report).
// While the lock is on, passing the gate asks for the options password; the right
// password opens the gate for two minutes counted from the moment it was given.
#include "common/studentfolder.h"
#include "common/usermessage.h"
#include "trainer/engine/waiter.h"

#include <QString>

#include <functional>
#include <optional>

namespace drill {

class OptionsGate
{
public:
    static constexpr qint64 kOpenMs = 120 * 1000;
    static constexpr const char *kTitle = kAttention;
    static constexpr char kPrompt[] =
        "Teacher - please enter Options password to unlock Options for two minutes.";
    static constexpr char kWrongPassword[] = "Options password is not correct.";

    struct Answer
    {
        bool accepted = false;
        QString text;
    };
    // What a gate asks of the person at the computer: the password, and the notice that it
    // was wrong. The program asks with its dialogs; tests answer from a script.
    class Questions
    {
    public:
        virtual ~Questions() = default;
        // Asks for a line of text; Cancel gives accepted = false.
        virtual Answer ask(const QString &prompt, const QString &title) = 0;
        // Shows a notice.
        virtual void notify(const QString &text, const QString &title) = 0;
    };
    // The password of the lock while it is on, nothing while it is off. Asked at every
    // pass, so a lock set or lifted meanwhile takes effect at once.
    using LockSource = std::function<std::optional<QString>()>;

    OptionsGate(const Waiter &clock, Questions &questions) : m_clock(clock), m_questions(questions) {}

    void setLockSource(LockSource source) { m_lock = std::move(source); }

    // True when the caller may go on: no lock, opened within the last two minutes, or the
    // right password given now.
    bool pass();
    // Shuts the gate again (a new student signs in).
    void close() { m_openedAt.reset(); }
    bool isOpen() const;

private:
    const Waiter &m_clock;
    Questions &m_questions;
    LockSource m_lock;
    std::optional<qint64> m_openedAt;
};

// The lock source of one of the teacher's lock files in the student folder that
// `currentFolder` gives at the time of asking: "LOCKINFO.TXT" for the options and the
// Copy button, "LOCKREP.TXT" for the report. The password is the file's first line.
OptionsGate::LockSource lockFileSource(std::function<QString()> currentFolder, StudentFolder::Lock lock);

} // namespace drill
