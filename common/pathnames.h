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

// The existing entry of `folder` named `name` without regard to ASCII case, as a QFileInfo
// whose status was read once (exists, size, type); the exact spelling is tried first, so a
// folder is listed only when it does not hold that spelling. Names nothing that exists:
// folder + `name`.
QFileInfo find(const QString &folder, const QString &name);

// Resolves every component of a relative path below an existing folder ("WORDS/words001.dat").
QString resolvePath(const QString &folder, const QString &relative);

// folder with exactly one trailing native separator.
QString withSeparator(const QString &folder);

// True when `name` is one plain folder name: not empty after trimming, no separator
// of any platform, not "." or "..", not absolute and no drive prefix.
bool isPlainName(const QString &name);

} // namespace PathNames

} // namespace drill
