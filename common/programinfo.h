#pragma once
// What the three programs answer to "--help" and "--version" on their command line: a
// short usage text and the version, printed before any window or display is needed.
#include <QString>
#include <QStringList>

namespace drill {

namespace ProgramInfo {

enum class Program { Drillo, Listwright, Rostrix };
enum class Asked { Nothing, Help, Version };

// What the arguments after the program's name ask for: only a first argument "--help"
// ("-h") or "--version" counts, so that the programs' own start words stay theirs.
Asked asked(const QStringList &arguments);

// "Drillo 1.0.1": the program's name and the build text of the package.
QString versionText(Program program);

// The usage lines and a few words on each form of the command line.
QString helpText(Program program);

// The text to print for what was asked (empty for Nothing), ending with a line break.
QString answer(Program program, Asked what);

} // namespace ProgramInfo

} // namespace drill
