#pragma once
// File and folder names are matched without regard to ASCII letter case, as the package's
// files were always treated; new entries keep the spelling the caller gives.
#include <QFileInfo>
#include <QString>

namespace drill {

namespace PathNames {

// The suffix of a recorded item's sound file, matched without regard to case ("1.WAV").
inline constexpr char kWaveSuffix[] = ".wav";

// folder joined with the existing entry whose name equals `name` ignoring ASCII case,
// or with `name` as given when there is none. `folder` may or may not end with '/'.
QString resolve(const QString &folder, const QString &name);

// An entry of a folder as found by find(): its path and what its one status call told.
struct Entry
{
    enum class Type { None, File, Folder, Other };
    QString path;
    Type type = Type::None;
    qint64 bytes = 0;

    bool exists() const { return type != Type::None; }
    bool isFile() const { return type == Type::File; }
    bool isDir() const { return type == Type::Folder; }
    qint64 size() const { return bytes; }
    const QString &filePath() const { return path; }
};

// The existing entry of `folder` named `name` without regard to ASCII case, with its
// status read by one call; the exact spelling is tried first, so a folder is listed only
// when it does not hold that spelling. Names nothing that exists: folder + `name`.
Entry find(const QString &folder, const QString &name);

// The entry of `folder` whose name equals `name` ignoring ASCII case, found by listing the
// folder (for a caller that already tried the exact spelling); empty when there is none.
QString listedSpelling(const QString &folder, const QString &name);

// Resolves every component of a relative path below an existing folder ("WORDS/words001.dat").
QString resolvePath(const QString &folder, const QString &relative);

// folder with exactly one trailing native separator.
QString withSeparator(const QString &folder);

// True when `name` is one plain folder name: not empty after trimming, no separator
// of any platform, not "." or "..", not absolute and no drive prefix.
bool isPlainName(const QString &name);

} // namespace PathNames

} // namespace drill
