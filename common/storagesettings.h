#pragma once
// The shared settings file "TANDORIX.INI": where student records are stored, the build
// texts, and the audio folder. Drillo and Listwright open it in their program folder;
// Rostrix, which lives in the sub-folder "COMMON", opens the one a folder above.
#include "common/inifile.h"

#include <QString>
#include <QStringList>

namespace drill {

namespace Settings {

inline constexpr char kFileName[] = "TANDORIX.INI";
inline constexpr char kSection[] = "Quorvane Software";

inline constexpr char kStoreType[] = "StoreType";
inline constexpr char kStorePath[] = "StorePath";
inline constexpr char kStorePath16[] = "StorePath16";
inline constexpr char kVerFlag[] = "KWVERFLAG";
inline constexpr char kBuildTrainer[] = "BUILD000B";
inline constexpr char kCopyright[] = "COPYRIGHT000B";
inline constexpr char kSite[] = "SITE";
inline constexpr char kComputer[] = "COMPUTER";
inline constexpr char kBuildEditor[] = "BUILDLW";
inline constexpr char kBuildRecords[] = "BUILDCOM";
inline constexpr char kOptionPassword[] = "OptionLockingPassword";
// The words that open Rostrix's Settings menu, separated by commas; the installation writes
// the usual ones while the key is empty, and Rostrix falls back to them when it is missing.
inline constexpr char kSettingsPasswords[] = "SettingsPasswords";
inline constexpr char kDefaultSettingsPasswords[] = "BIRCH,TRACE,GRASP";
// Lists without recordings spoken by the computer: "Yes" or "No" (missing: "No"); the
// voice and its pace in words per minute (common/speechsettings.h reads them).
inline constexpr char kSpeakWithoutRecordings[] = "SpeakWithoutRecordings";
inline constexpr char kSpeechVoice[] = "SpeechVoice";
inline constexpr char kSpeechRate[] = "SpeechRate";
// Text size in per cent (100, 125, 150 or 200; anything else: 100), high contrast and
// announcing flashed items to a screen reader, "Yes" or "No" (missing: "No");
// common/displaysettings.h reads them.
inline constexpr char kTextScale[] = "TextScale";
inline constexpr char kHighContrast[] = "HighContrast";
inline constexpr char kAnnounceItems[] = "AnnounceItems";

// The settings file of a program folder (one folder up for Rostrix).
QString filePath(const QString &programFolder, bool oneFolderUp);

} // namespace Settings

enum class StoreType { Floppy = 0, Local = 1, Network = 2 };

QString storeTypeText(StoreType type);

struct StorageSettings
{
    StoreType type = StoreType::Floppy;
    QString path;          // ends with a separator
    bool complete = false; // both keys present and valid
};

// Reads "StoreType" and "StorePath", leaving `ini` pointed at the settings file and its
// section so that a following write goes to the same file. Defaults: disk storage and
// the disk drive's root, and the result then counts as incomplete.
StorageSettings readStorageSettings(IniFile &ini, const QString &programFolder, bool oneFolderUp);

// The root of the first disk drive: "A:\\" on Windows, the floppy mount point
// "/media/floppy/" elsewhere.
QString defaultDiskRoot();

// Writes "StoreType", "StorePath" and, after reading the path back, "StorePath16" (the
// short form of the path where the system has one, otherwise the empty text).
bool writeStorageSettings(IniFile &ini, StoreType type, const QString &path);

// The audio folder of the installation ("Audio Path"). error is 0, or 1001 with
// errorText "Unsupported value type" when the stored value is not text.
struct AudioPathResult
{
    QString path;
    int error = 0;
    QString errorText;
};
// Looks in the given configuration folders, first match wins; by default the system's
// ($XDG_CONFIG_DIRS, else /etc/xdg).
QStringList systemConfigFolders();
AudioPathResult readAudioPath(const QStringList &configFolders = systemConfigFolders());
// Where the audio folder setting lives on this platform (for messages and the README).
QString audioPathLocation();

} // namespace drill
