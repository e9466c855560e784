#pragma once
// Starts the companion programs (the student records setup and the master list editor)
// as separate processes and carries on at once.
#include <QString>

namespace drill {

namespace Companion {

inline constexpr char kStartFailed[] = "Could not start the application because: ";

// Program files below the trainer's program folder, found without regard to letter case.
QString recordsProgram(const QString &programFolder);
QString editorProgram(const QString &programFolder);

// Starts the program without waiting; returns the system's description of a failure,
// or the empty text.
QString start(const QString &program);

} // namespace Companion

} // namespace drill
