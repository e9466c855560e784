#pragma once
// The records program's command line for scripts: the class overview or one student's
// sessions written as CSV, with no window.
//   Rostrix --export-class <file.csv>
//   Rostrix --export-student <folder> <file.csv>
// <folder> is a student's folder name (the password) under folder storage, or the path of
// a student folder.
#include <QString>
#include <QStringList>

namespace drill {

namespace ClassCommand {

inline constexpr char kExportClass[] = "--export-class";
inline constexpr char kExportStudent[] = "--export-student";

// True when the arguments (without the program name) ask for an export.
bool wanted(const QStringList &arguments);

struct Result
{
    int exitCode = 0; // 0 done, 1 failed, 2 the command line is wrong
    QString error;    // one line, for standard error
};

// Runs the export for a records program in `programFolder` (which finds the settings file
// a folder above), counting periods to the day number `today`.
Result run(const QStringList &arguments, const QString &programFolder, int today);

} // namespace ClassCommand

} // namespace drill
