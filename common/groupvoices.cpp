/*
 * Keeps each group's own voice as a key in the voices file of the words folder, read and written
 * through IniFile; every call opens the file again, so nothing but the folder is held.
 */
#include "common/groupvoices.h"

#include "common/inifile.h"
#include "common/pathnames.h"
#include "common/wordlist.h"

namespace drill {

GroupVoices::GroupVoices(const QString &wordsFolder) : m_wordsFolder(wordsFolder) {}

QString GroupVoices::keyOf(int group)
{
    QString name = WordList::groupFileName(group);
    // Drops the four-character suffix, so "words101.dat" becomes "words101".
    name.chop(4); // ".dat"
    return name;
}

QString GroupVoices::filePath() const
{
    return PathNames::resolve(m_wordsFolder, QLatin1String(kFileName));
}

QString GroupVoices::voiceOf(int group) const
{
    if (group <= 0 || m_wordsFolder.isEmpty())
        return QString();
    return IniFile(filePath(), QLatin1String(kSection)).read(keyOf(group)).trimmed();
}

Outcome GroupVoices::setVoice(int group, const QString &voice)
{
    if (group <= 0)
        return Outcome::fileFailure(QStringLiteral("The student's own lists have no group voice"));
    IniFile ini(filePath(), QLatin1String(kSection));
    const QString name = voice.trimmed();
    // A blank name removes the key; a key that is already absent counts as success.
    if (name.isEmpty())
        return ini.remove(keyOf(group)) ? Outcome::success() : Outcome::fileFailure(QStringLiteral("Cannot write ") + filePath());
    return ini.store(keyOf(group), name);
}

} // namespace drill
