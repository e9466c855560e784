#pragma once
// The records program's command line that sets where student records are stored, with no
// window, writing the settings file as the storage form's "OK" does:
//   Rostrix --set-location NETWORK <folder>
//   Rostrix --set-location LOCAL
//   Rostrix --set-location FLOPPY [<folder>]
// NETWORK wants an existing, writable folder on a mounted share; LOCAL is "This Computer";
// FLOPPY is the first disk drive, or with a folder the removable drive mounted there.
#include <QString>
#include <QStringList>

namespace drill {

namespace LocationCommand {

inline constexpr char kSetLocation[] = "--set-location";

// True when the arguments (without the program name) ask to set the location.
bool wanted(const QStringList &arguments);

struct Result
{
    int exitCode = 0; // 0 written, 1 refused or not written, 2 the command line is wrong
    QString output;   // one line for standard output when written
    QString error;    // one line for standard error otherwise
};

// Sets the location for a records program in `programFolder` (whose settings file lies a
// folder above). A relative folder counts from the current folder.
Result run(const QStringList &arguments, const QString &programFolder);

} // namespace LocationCommand

} // namespace drill
