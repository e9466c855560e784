/*
 * Answers a help or version request for each of the three programs without needing a window.
 * asked() looks at the first argument only, answer() turns the request into helpText or
 * versionText, and nameOf gives the program's name for the version line. Unknown requests and enum
 * values give empty text.
 */
#include "common/programinfo.h"

namespace drill {

namespace ProgramInfo {

namespace {

// Each enumerator has its case; the empty string after the switch is reached only by a value
// outside the enumeration, such as one made by a cast.
const char *nameOf(Program program)
{
    switch (program) {
    case Program::Drillo:
        return "Drillo";
    case Program::Listwright:
        return "Listwright";
    case Program::Rostrix:
        return "Rostrix";
    }
    return "";
}

} // namespace

// Only the first argument counts: {"NODELAY", "--help"} gives Nothing, so a start word stays the
// program's own and later arguments are left to the program.
Asked asked(const QStringList &arguments)
{
    if (arguments.isEmpty())
        return Asked::Nothing;
    const QString &first = arguments.first();
    if (first == QLatin1String("--help") || first == QLatin1String("-h"))
        return Asked::Help;
    if (first == QLatin1String("--version"))
        return Asked::Version;
    return Asked::Nothing;
}

QString versionText(Program program)
{
    // The build text is passed to QStringLiteral, so DRILL_VERSION_TEXT must expand to a string
    // literal; no line break is added here, answer() adds it.
    return QString::fromLatin1(nameOf(program)) + QLatin1Char(' ') + QStringLiteral(DRILL_VERSION_TEXT);
}

QString helpText(Program program)
{
    // Every usage text already ends with a line break, so answer() returns it unchanged; a value
    // outside the enumeration gives an empty text.
    switch (program) {
    case Program::Drillo:
        return QStringLiteral(
            "Usage: Drillo [NODELAY | \"<NODELAY>\"]\n"
            "The spelling and reading trainer: a student signs in and practises word lists.\n"
            "\n"
            "  NODELAY      work with the development folders in ~/ZAZEDEZEZURID/Drillo/\n"
            "  \"<NODELAY>\"  skip the pause of the title screen\n"
            "  --help       show this text\n"
            "  --version    show the version\n");
    case Program::Listwright:
        return QStringLiteral(
            "Usage: Listwright [FABRICATE]\n"
            "       Listwright --import <file> [--group <number>]\n"
            "       Listwright --export <group>[.<list>] <file>\n"
            "The teacher's master list editor for the shared word lists.\n"
            "\n"
            "  FABRICATE    construction mode: group 1 may be edited\n"
            "  --import     read lists from CSV, TSV, plain text or KVTML into a group\n"
            "               (a new group named from the file unless --group is given)\n"
            "  --export     write a group or one list as CSV, or as KVTML for .kvtml or .xml\n"
            "  --help       show this text\n"
            "  --version    show the version\n");
    case Program::Rostrix:
        return QStringLiteral(
            "Usage: Rostrix\n"
            "       Rostrix --set-location NETWORK <folder> | LOCAL | FLOPPY [<folder>]\n"
            "       Rostrix --export-class <file.csv>\n"
            "       Rostrix --export-student <folder> <file.csv>\n"
            "The student records setup.\n"
            "\n"
            "  --set-location    choose where student records are kept, without a window\n"
            "  --export-class    write the class overview as CSV\n"
            "  --export-student  write one student's sessions as CSV\n"
            "  --help            show this text\n"
            "  --version         show the version\n");
    }
    return QString();
}

QString answer(Program program, Asked what)
{
    switch (what) {
    case Asked::Help:
        return helpText(program);
    case Asked::Version:
        return versionText(program) + QLatin1Char('\n');
    // Nothing breaks out to the empty return, which a caller can take as nothing to print and
    // carry on starting.
    case Asked::Nothing:
        break;
    }
    return QString();
}

} // namespace ProgramInfo

} // namespace drill
