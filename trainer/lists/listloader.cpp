/*
 * Loads the student's remembered list into a CurrentList and writes the choice back. setStudent
 * and setWordsFolder come before load or remember, which read the preferences and the student or
 * words folder. load selects the group in the shared GroupCatalogue and reads the record. It then
 * settles the sound: recordings through ListAudio, else speech through the optional ListSpeaker.
 * Last it loads the list's options into the shared OptionTable.
 */
#include "trainer/lists/listloader.h"

#include "common/studentfolder.h"
#include "common/wordlist.h"
#include "trainer/engine/listaudio.h"
#include "trainer/engine/listspeaker.h"
#include "trainer/engine/optionsfile.h"

namespace drill {

ListLoader::ListLoader(GroupCatalogue &catalogue, ListAudio &audio, OptionTable &options)
    : m_catalogue(catalogue), m_audio(audio), m_options(options)
{
}

void ListLoader::setStudent(const QString &studentFolder, const IniFile &preferences, OptionsFile *optionsFile)
{
    m_studentFolder = studentFolder;
    m_preferences = preferences;
    m_optionsFile = optionsFile;
}

ListChoice ListLoader::remembered() const
{
    return StudentFolder::parseListNumber(m_preferences.read(QLatin1String(StudentFiles::kListNumberKey)));
}

bool ListLoader::remember(int list)
{
    // With nothing selected, -1 becomes 0, so the value names the own lists.
    const int group = qMax(0, m_catalogue.selectedGroup());
    return m_preferences.write(QLatin1String(StudentFiles::kListNumberKey),
                               StudentFolder::listNumberValue(group, list));
}

Outcome ListLoader::load(CurrentList &current, bool running)
{
    ListChoice choice = remembered();
    // When the remembered group is not in the catalogue, choice becomes group 1 list 1, whatever
    // entry index 1 holds.
    if (!m_catalogue.selectGroup(choice.group)) {
        m_catalogue.selectIndex(1);
        choice = ListChoice{1, 1};
    }
    current.number = choice.list;

    const QString path = WordList::listFilePath(choice.group, m_studentFolder, m_wordsFolder);
    const WordList::ListRead read = WordList::readList(path, WordList::recordNumber(choice.group, choice.list));
    Outcome outcome;
    // A failed read does not stop the load: the fields below are filled from read.list as it came
    // back, and the failure is returned at the end.
    if (!read.ok)
        outcome = Outcome::failure(QLatin1String(kProblemReadingList), read.errorText);

    const WordList::ListRecord &list = read.list;
    current.title = list.title;
    current.audioName = list.audioName;
    current.type = list.typeLetter();
    current.itemCount = list.itemCount();
    // The exercises get at most kKeptItems (101) items; recordItems and the caption use the whole
    // list, so " ..." reflects every item.
    current.items = list.items.mid(0, CurrentList::kKeptItems);
    current.recordItems = list.items;
    current.record = read.record;
    current.caption = CurrentList::captionFor(current.number, current.title, list.items);

    if (current.audioName.isEmpty()) {
        current.audio = false;
        current.audioNotice = false;
    } else {
        // Unpacking empties the scratch folder: no spoken sound may land among recordings.
        if (m_speaker)
            m_speaker->stop();
        current.audio = m_audio.load(current.audioName);
        current.audioNotice = !current.audio;
    }
    // Recordings win; without them the items are spoken when the settings ask for it.
    if (!current.audio && m_speaker && m_speaker->enabled())
        current.audio = m_speaker->speak(current.items, choice.group, m_audio.scratchFolder());

    // Options are skipped during a run; an options failure returns its own outcome, in place of
    // any list read failure.
    if (!running && m_optionsFile) {
        const int group = qMax(0, m_catalogue.selectedGroup());
        if (!m_optionsFile->load(m_options, group, current.number).isEmpty())
            return Outcome::failure(QLatin1String(kProblemReadingOptions));
    }
    return outcome;
}

} // namespace drill
