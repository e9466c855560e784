#pragma once
// Settings keys and defaults of the records program, and the texts it composes in more
// than one place.
#include <QString>
#include <QStringList>

namespace drill {

namespace RecordsTexts {
inline constexpr char kDefaultOptionsPassword[] = "LANTERNS";
// The message when the shared settings file cannot be written.
QString settingsNotWritten(const QString &fileName);
} // namespace RecordsTexts

// The settings passwords of a stored value; the three usual ones when it names none.
QStringList settingsPasswordsFrom(const QString &stored);

} // namespace drill
