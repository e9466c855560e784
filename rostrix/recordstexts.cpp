/*
 * Builds the message for a settings file that cannot be written, showing its path with native
 * separators, and splits a stored comma-separated value into trimmed, upper-case settings
 * passwords.
 */
#include "rostrix/recordstexts.h"

#include "common/storagesettings.h"

#include <QDir>

namespace drill {

QString RecordsTexts::settingsNotWritten(const QString &fileName)
{
    return QStringLiteral("The settings file %1 could not be written.").arg(QDir::toNativeSeparators(fileName));
}

QStringList settingsPasswordsFrom(const QString &stored)
{
    QStringList words;
    for (const QString &word : stored.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        // The password prompt turns what is typed into upper case.
        const QString w = word.trimmed().toUpper();
        if (!w.isEmpty())
            words.append(w);
    }
    // A value such as " , " yields no word, so the default list is split in the same way.
    if (words.isEmpty())
        return settingsPasswordsFrom(QString::fromLatin1(Settings::kDefaultSettingsPasswords));
    return words;
}

} // namespace drill
