#pragma once
// Where the trainer's parts hand a failure: an error text whose first character says what
// happens after the user has read it ("*" end the program, "#" back to the sign-in
// prompt, "%" end the exercise, "<" stay, anything else back to the menu), plus the
// system's description of the failure that caused it, if there was one. The shell's
// error reporter implements it; parts below the shell only ever see this interface.
#include <QString>

namespace drill {

class ErrorSink
{
public:
    virtual ~ErrorSink() = default;
    virtual void report(const QString &text, const QString &systemError = QString()) = 0;
};

} // namespace drill
