#include "common/pathnames.h"

#include <QDir>

namespace drill {

namespace PathNames {

QString withSeparator(const QString &folder)
{
    QString f = folder;
    while (f.size() > 1 && (f.endsWith(QLatin1Char('/')) || f.endsWith(QLatin1Char('\\'))))
        f.chop(1);
    if (f == QLatin1String("/"))
        return f;
    return f + QDir::separator();
}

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

QString resolve(const QString &folder, const QString &name)
{
    const QString base = withSeparator(folder);
    if (QFileInfo::exists(base + name))
        return base + name;
    const QStringList entries =
        QDir(base).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &entry : entries)
        if (equalsIgnoringAsciiCase(entry, name))
            return base + entry;
    return base + name;
}

QFileInfo find(const QString &folder, const QString &name)
{
    const QString base = withSeparator(folder);
    QFileInfo exact(base + name);
    // The type read first brings in the whole status with one call; exists() and size()
    // then answer from it.
    if (exact.isFile() || exact.isDir() || exact.exists())
        return exact;
    const QStringList entries =
        QDir(base).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &entry : entries)
        if (equalsIgnoringAsciiCase(entry, name))
            return QFileInfo(base + entry);
    return exact;
}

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
