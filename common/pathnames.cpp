/*
 * Resolves names inside a folder without regard to ASCII letter case. The exact spelling is tried
 * first, and only when it is absent is the folder listed and each entry compared. withSeparator
 * gives every joined path one separator. resolve and find both fall back on listedSpelling,
 * resolvePath applies resolve to each component in turn, and isPlainName screens a name meant as a
 * single folder name.
 */
#include "common/pathnames.h"

#include <QDir>
#include <QFile>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace drill {

namespace PathNames {

// The loop always keeps one character, and a lone "/" is returned as it is, so the root does not
// become "//"; "data//" becomes "data" plus the native separator.
QString withSeparator(const QString &folder)
{
    QString f = folder;
    while (f.size() > 1 && (f.endsWith(QLatin1Char('/')) || f.endsWith(QLatin1Char('\\'))))
        f.chop(1);
    if (f == QLatin1String("/"))
        return f;
    return f + QDir::separator();
}

// Only A to Z are folded, by adding 32; every other code unit, accented letters included, must
// match exactly, and a difference in length fails at once. So "Words.DAT" equals "words.dat", but
// "Ä" and "ä" differ.
static bool equalsIgnoringAsciiCase(const QString &a, const QString &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        char16_t x = a[i].unicode(), y = b[i].unicode();
        if (x >= 'A' && x <= 'Z')
            x += 32;
        if (y >= 'A' && y <= 'Z')
            y += 32;
        if (x != y)
            return false;
    }
    return true;
}

// Hidden and system entries are searched too, "." and ".." never; the first match in listing order
// wins, so in a case-sensitive folder holding both "A.wav" and "a.wav" either may be returned.
QString listedSpelling(const QString &folder, const QString &name)
{
    const QString base = withSeparator(folder);
    const QStringList entries =
        QDir(base).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &entry : entries)
        if (equalsIgnoringAsciiCase(entry, name))
            return base + entry;
    return QString();
}

// One existence check when the exact spelling is there, a listing only otherwise; with no match
// the caller's spelling is kept, so a new entry gets the name as given.
QString resolve(const QString &folder, const QString &name)
{
    const QString base = withSeparator(folder);
    if (QFileInfo::exists(base + name))
        return base + name;
    const QString listed = listedSpelling(base, name);
    return listed.isEmpty() ? base + name : listed;
}

// One status call for `path` (a round trip on a network share).
static Entry statusOf(const QString &path)
{
    Entry entry;
    entry.path = path;
#ifdef Q_OS_UNIX
    struct stat status;
    // Any failed status call, whether nothing is there or it cannot be reached, leaves the type
    // None, so exists() is false.
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return entry;
    // stat follows symbolic links; anything that is neither a regular file nor a folder, such as a
    // device or a pipe, becomes Other.
    entry.type = S_ISREG(status.st_mode)   ? Entry::Type::File
                 : S_ISDIR(status.st_mode) ? Entry::Type::Folder
                                           : Entry::Type::Other;
    entry.bytes = status.st_size;
#else
    const QFileInfo info(path);
    if (!info.exists())
        return entry;
    entry.type = info.isFile() ? Entry::Type::File : info.isDir() ? Entry::Type::Folder : Entry::Type::Other;
    entry.bytes = info.size();
#endif
    return entry;
}

Entry find(const QString &folder, const QString &name)
{
    const QString base = withSeparator(folder);
    const Entry exact = statusOf(base + name);
    if (exact.exists())
        return exact;
    // When the listing finds nothing the first result is returned: a path of folder plus `name`
    // with type None, usable for creating the entry; a listed spelling costs a second status call.
    const QString listed = listedSpelling(base, name);
    return listed.isEmpty() ? exact : statusOf(listed);
}

// Splits on '/' only, dropping empty parts, and resolves each part below the one before, so case
// is matched at every level: "WORDS//words001.dat" resolves "WORDS", then "words001.dat" inside
// it. An empty relative path gives `folder` unchanged.
QString resolvePath(const QString &folder, const QString &relative)
{
    QString current = folder;
    const QStringList parts = relative.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &part : parts)
        current = resolve(current, part);
    return parts.isEmpty() ? folder : current;
}

bool isPlainName(const QString &name)
{
    // The checks run on the trimmed text, so " .. " is refused as well; ':' is refused so that a
    // drive prefix such as "C:" cannot pass.
    const QString t = name.trimmed();
    if (t.isEmpty() || t == QLatin1String(".") || t == QLatin1String(".."))
        return false;
    if (t.contains(QLatin1Char('/')) || t.contains(QLatin1Char('\\')) || t.contains(QLatin1Char(':')))
        return false;
    if (t.contains(QChar(0)))
        return false;
    return !QDir::isAbsolutePath(t);
}

} // namespace PathNames

} // namespace drill
