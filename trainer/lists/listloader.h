#pragma once
// Loads the remembered list of the signed-in student into the current list: the record,
// its recordings and the options stored for it. Also writes the remembered list.
#include "common/inifile.h"
#include "common/outcome.h"
#include "trainer/lists/catalogue.h"

namespace drill {

class ListAudio;
class ListSpeaker;
class OptionTable;
class OptionsFile;

class ListLoader
{
public:
    static constexpr char kProblemReadingList[] = " Problem reading list!";
    static constexpr char kProblemReadingOptions[] = " Problem reading options!";

    ListLoader(GroupCatalogue &catalogue, ListAudio &audio, OptionTable &options);

    void setWordsFolder(const QString &folder) { m_wordsFolder = folder; }
    // Speaks a list that has no recordings installed, when the settings ask for it.
    void setSpeaker(ListSpeaker *speaker) { m_speaker = speaker; }
    QString wordsFolder() const { return m_wordsFolder; }
    // The signed-in student: folder, "Student.ini" and options file.
    void setStudent(const QString &studentFolder, const IniFile &preferences, OptionsFile *optionsFile);
    QString studentFolder() const { return m_studentFolder; }

    // The value of "List Number", read as group and list.
    ListChoice remembered() const;
    // "List Number" := selected group + "." + list.
    bool remember(int list);

    // Reads the remembered list into `current`, selecting its group in the catalogue (group
    // 1, list 1 when the group is gone), unpacks its recordings (or, without them, has its
    // items spoken when the speaker is on) and, unless a run is on, loads its options.
    // The outcome carries the text for the error reporter.
    Outcome load(CurrentList &current, bool running = false);

private:
    GroupCatalogue &m_catalogue;
    ListAudio &m_audio;
    OptionTable &m_options;
    OptionsFile *m_optionsFile = nullptr;
    ListSpeaker *m_speaker = nullptr;
    IniFile m_preferences;
    QString m_studentFolder;
    QString m_wordsFolder;
};

} // namespace drill
