#pragma once
// Writes the trainer's build into the help index page once per installation: every
// "XXXXX" of "DrilloIndex.htm" becomes the five-character build, and the settings key
// "KWVERFLAG" records that it was done. A page that cannot be written leaves the key
// unset, so the stamp is tried again at the next start.
#include <QByteArray>
#include <QString>

namespace drill {

namespace BuildStamp {

inline constexpr char kHelpPage[] = "DrilloIndex.htm";
inline constexpr char kPlaceholder[] = "XXXXX";

// The build as exactly five characters: padded with spaces or cut.
QString stampText(const QString &build);

// The page with every placeholder replaced by the stamp.
QByteArray stamped(QByteArray page, const QString &stamp);

enum class Result { AlreadyDone, Stamped, Failed };

// Runs the stamp against the settings file and help page of a program folder.
Result run(const QString &programFolder);

} // namespace BuildStamp

} // namespace drill
