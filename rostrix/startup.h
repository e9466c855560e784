#pragma once
// How the records program starts: it reads the storage settings from the settings file
// one folder above its own, lets the teacher choose a location when they are incomplete,
// and reads its own keys.
#include <QStringList>

#include <functional>

namespace drill {

struct RecordsState;

namespace RecordsStart {

// The state for a program in `programFolder` started with `arguments` (without the
// program name).
RecordsState initialState(const QString &programFolder, const QStringList &arguments);

enum class Next { MainWindow, End };

// Reads the storage settings. Complete and started by the installer: End. Incomplete:
// shows the storage form through `showStorageForm` and reads again; still incomplete: End.
Next settle(RecordsState &state, const std::function<void()> &showStorageForm);

// Reads the build text, the options password (empty gives the usual one), the settings
// passwords and whether lists without recordings are spoken.
void readProgramSettings(RecordsState &state);

} // namespace RecordsStart

} // namespace drill
