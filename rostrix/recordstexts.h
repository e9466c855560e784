#pragma once
// Settings keys and defaults of the records program, and the texts it composes in more
// than one place.
#include <QString>
#include <QStringList>

namespace RecordsTexts {
inline constexpr char kDefaultOptionsPassword[] = "LANTERNS";
// Key of the settings file holding the settings passwords, separated by commas.
inline constexpr char kSettingsPasswordsKey[] = "SettingsPasswords";
inline constexpr char kDefaultSettingsPasswords[] = "BIRCH,TRACE,GRASP";
// The message when the shared settings file cannot be written.
QString settingsNotWritten(const QString &fileName);
} // namespace RecordsTexts

// The settings passwords of a stored value; the three usual ones when it names none.
QStringList settingsPasswordsFrom(const QString &stored);
