/*
 * Builds the starting RecordsState, settles the storage location, possibly through the storage
 * form, and loads the program's own keys from the settings file into that state. settle decides
 * whether the main window opens at all.
 */
#include "rostrix/startup.h"

#include "rostrix/recordstexts.h"
#include "rostrix/recordsstate.h"

#include "common/displaysettings.h"
#include "common/installlayout.h"
#include "common/speechsettings.h"

namespace drill {

namespace RecordsStart {

RecordsState initialState(const QString &programFolder, const QStringList &arguments)
{
    RecordsState state;
    state.programFolder = programFolder;
    // Only a system installation, judged from the layout one folder up, gets a separate local
    // records folder; otherwise localRecords keeps its default.
    if (const InstallLayout layout = InstallLayout::read(programFolder + QStringLiteral("/..")); layout.isSystem())
        state.localRecords = layout.localRecords(programFolder);
    state.commandLine = arguments.join(QLatin1Char(' '));
    return state;
}

namespace {

bool readStorage(RecordsState &state)
{
    const StorageSettings s = readStorageSettings(state.settings, state.programFolder, true);
    state.storeType = s.type;
    state.storePath = s.path;
    return s.complete;
}

} // namespace

Next settle(RecordsState &state, const std::function<void()> &showStorageForm)
{
    if (readStorage(state))
        return state.startedBySetup() ? Next::End : Next::MainWindow;
    showStorageForm();
    // The form writes the settings itself on OK, so reading them again is how its outcome is
    // learned; Cancel writes nothing, leaving them incomplete and ending the run.
    return readStorage(state) ? Next::MainWindow : Next::End;
}

void readProgramSettings(RecordsState &state)
{
    state.build = state.settings.read(QString::fromLatin1(Settings::kBuildRecords));
    state.site = state.settings.read(QString::fromLatin1(Settings::kSite));
    state.optionsPassword = state.settings.read(QString::fromLatin1(Settings::kOptionPassword));
    if (state.optionsPassword.isEmpty())
        state.optionsPassword = QString::fromLatin1(RecordsTexts::kDefaultOptionsPassword);
    state.settingsPasswords =
        settingsPasswordsFrom(state.settings.read(QString::fromLatin1(Settings::kSettingsPasswords)));
    state.speakWithoutRecordings =
        SpeechSettings::isYes(state.settings.read(QString::fromLatin1(Settings::kSpeakWithoutRecordings)));
    state.display = DisplaySettings::read(state.settings);
}

} // namespace RecordsStart

} // namespace drill
