#pragma once
// The trainer's command line: the exact word "NODELAY" selects the development folders,
// and tags of the form "<NAME>value</NAME>" carry settings ("<NODELAY>" skips the
// title pause).
#include <QString>
#include <QStringList>

namespace drill {

namespace CommandLine {

inline constexpr char kDevelopmentWord[] = "NODELAY";
inline constexpr char kNoDelayTag[] = "NODELAY";

// The command line as one text: the program's arguments after its own name, joined by
// single spaces.
QString fromArguments(const QStringList &arguments);

// True when the whole line is exactly "NODELAY".
bool selectsDevelopmentFolders(const QString &line);

// The value of a tag: empty when "<name>" is absent, "True" when no closing tag
// follows it, otherwise the text between the tags without surrounding spaces.
QString readTag(const QString &line, const QString &name);

// What the trainer prints for "--help" or "--version" as the first argument (the arguments
// after the program's name); empty when neither was asked for.
QString informationAsked(const QStringList &arguments);

} // namespace CommandLine

} // namespace drill
