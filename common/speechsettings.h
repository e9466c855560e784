#pragma once
// Whether lists without recordings are spoken by the computer, and in which voice and at
// which pace: three keys of the shared settings file's section, read by Drillo at its
// start and switched by Rostrix. A missing switch means No; a missing or unreadable voice
// or pace gives the default.
#include "common/inifile.h"

#include <QString>

namespace drill {

struct SpeechSettings
{
    static constexpr char kYes[] = "Yes";
    static constexpr char kNo[] = "No";
    static constexpr char kDefaultVoice[] = "en-us";
    static constexpr int kDefaultRate = 150;

    bool speakWithoutRecordings = false;
    QString voice = QLatin1String(kDefaultVoice);
    int wordsPerMinute = kDefaultRate;

    // Reads the keys from `settings`, which points at the settings file and its section.
    static SpeechSettings read(const IniFile &settings);
    // The switch's text as the settings file keeps it.
    static QString switchText(bool on) { return QLatin1String(on ? kYes : kNo); }
    // Whether a stored switch text means Yes (any letter case).
    static bool isYes(const QString &text);
};

} // namespace drill
