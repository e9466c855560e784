/*
 * Turns the program's arguments into one command-line text and reads the development word and tags
 * from it.
 */
#include "trainer/shell/commandline.h"

#include "common/programinfo.h"

namespace drill {

namespace CommandLine {

QString fromArguments(const QStringList &arguments)
{
    // Drops the program's own name; e.g. arguments prog, a, b give "a b".
    return arguments.mid(1).join(QLatin1Char(' '));
}

QString informationAsked(const QStringList &arguments)
{
    return ProgramInfo::answer(ProgramInfo::Program::Drillo, ProgramInfo::asked(arguments));
}

bool selectsDevelopmentFolders(const QString &line)
{
    // Exact, case-sensitive comparison: "nodelay" or " NODELAY" does not match.
    return line == QLatin1String(kDevelopmentWord);
}

QString readTag(const QString &line, const QString &name)
{
    const QString open = QLatin1Char('<') + name + QLatin1Char('>');
    const qsizetype start = line.indexOf(open);
    if (start < 0)
        return QString();
    const qsizetype valueStart = start + open.size();
    // Only the first opening tag counts, and the closing tag is searched after it; e.g. "<X>  5
    // </X>" gives "5". Only spaces are trimmed, not tabs.
    const qsizetype end = line.indexOf(QStringLiteral("</") + name + QLatin1Char('>'), valueStart);
    if (end < 0)
        return QStringLiteral("True");
    QString value = line.mid(valueStart, end - valueStart);
    while (value.startsWith(QLatin1Char(' ')))
        value.remove(0, 1);
    while (value.endsWith(QLatin1Char(' ')))
        value.chop(1);
    return value;
}

} // namespace CommandLine

} // namespace drill
