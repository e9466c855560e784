#pragma once
// Listwright's command line for scripts and setting up computers: lists imported into a
// group or a group's lists exported, with no window.
//   Listwright --import <file> [--group N]
//   Listwright --export <group>[.<list>] <file>
// Without --group, an import makes a new group named from the file's title.
#include "common/wordlist.h"

#include <QString>
#include <QStringList>

namespace drill {

namespace TransferCommand {

inline constexpr char kImport[] = "--import";
inline constexpr char kExport[] = "--export";
inline constexpr char kGroup[] = "--group";

// True when the arguments (without the program name) ask for an import or an export.
bool wanted(const QStringList &arguments);

struct Result
{
    int exitCode = 0;     // 0 done, 1 failed, 2 the command line is wrong
    QString done;         // what was done, for standard output
    QStringList problems; // one line each, for standard error: refused items, or why it failed
};

// Works on the words folder of the installation in `programFolder`; `width` measures items
// for the flash-width rule.
Result run(const QStringList &arguments, const QString &programFolder, const WordList::ItemWidth &width);

} // namespace TransferCommand

} // namespace drill
