/*
 * Decides which files of a student folder are leftovers of a cut-off whole-file write and deletes
 * those old enough. `isLeftoverName` checks the name alone, and `remove` applies it to each plain
 * file of the folder and adds the age test, so a name match by itself never deletes anything.
 */
#include "common/writeleftovers.h"

#include "common/sessionmarker.h"
#include "common/studentfolder.h"
#include "common/wordlist.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace drill {

namespace WriteLeftovers {

namespace {

constexpr qsizetype kSuffixLength = 6;

bool isSuffixCharacter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9');
}

} // namespace

bool isLeftoverName(const QString &name)
{
    // The stem is the name without the dot and six-character suffix, e.g. "KLXW.DAT.a1B2c3" has 15
    // characters, so 15 - 6 - 1 = 8 and name[8] must be the dot; names of seven characters or
    // fewer give no stem.
    const qsizetype stemLength = name.size() - kSuffixLength - 1;
    if (stemLength <= 0 || name[stemLength] != QLatin1Char('.'))
        return false;
    for (qsizetype i = stemLength + 1; i < name.size(); ++i) {
        if (!isSuffixCharacter(name[i]))
            return false;
    }
    const QStringView stem = QStringView(name).left(stemLength);
    for (const char *known : {WordList::kStudentFileName, StudentFiles::kOptions, StudentFiles::kPreferences,
                              StudentFiles::kReport, StudentFiles::kIdentification, SessionMarker::kFileName}) {
        if (stem.compare(QLatin1String(known), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QStringList remove(const QString &folder, const QDateTime &now)
{
    QStringList removed;
    const QDir dir(folder);
    const QFileInfoList entries = dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        // Symbolic links are skipped even with a matching name, so neither the link nor anything
        // it points to is removed.
        if (!isLeftoverName(entry.fileName()) || entry.isSymLink())
            continue;
        // The age is counted from the last change to `now`; it must exceed 300 seconds, and a time
        // later than `now` gives a negative age and keeps the file.
        if (entry.fileTime(QFileDevice::FileModificationTime).secsTo(now) <= kMinimumAgeSecs)
            continue;
        if (QFile::remove(entry.filePath()))
            removed << entry.fileName();
    }
    return removed;
}

} // namespace WriteLeftovers

} // namespace drill
