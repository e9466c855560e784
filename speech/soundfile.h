#pragma once
// Writing a spoken sound's wave file so that a reader finds it whole or not at all: the
// bytes go to a temporary file beside it, which then takes its name in one step.
//
// Unlike the program's other files, spoken sounds are not forced onto the disk before
// they take their name: they are made again whenever they are missing, and the cache
// counts a file cut short by a crash as missing. Forcing a write out can take hundreds of
// milliseconds on a busy disk, which the first item of a list cannot wait for.
#include <QByteArray>
#include <QString>

namespace drill {

namespace SoundFile {

// Replaces the file at `path`, or creates it, with `bytes`; false when it could not.
bool writeWhole(const QString &path, const QByteArray &bytes);

// Gives the existing file `source` a further name `destination` (a copy where the two
// lie on different file systems), replacing what was there in one step.
bool placeCopy(const QString &source, const QString &destination);

} // namespace SoundFile

} // namespace drill
