#pragma once
// The recordings of the loaded list: its RAR sound archive in the audio folder is unpacked
// into the work folder's scratch folder "TEMP", one "<item number>.wav" per item, every
// time the list is read. Only plain files at the archive's top level are unpacked; each
// is written under a temporary name and renamed when complete, so a failure never leaves
// half a recording under its real name.
#include <QString>

#include <functional>

namespace drill {

class ListAudio
{
public:
    static constexpr char kScratchFolder[] = "TEMP";
    static constexpr char kArchiveSuffix[] = ".rar";
    static constexpr char kSignalSound[] = "BEEP";
    static constexpr char kMessagePrefix[] = "Error loading sounds: ";
    static constexpr char kMessageTitle[] = "Error";

    // Shows a message with its title (the program shows a warning box; tests record it).
    using MessageSink = std::function<void(const QString &text, const QString &title)>;

    // `audioFolder` empty means the installation has no audio.
    ListAudio(const QString &audioFolder, const QString &workFolder);

    void setMessageSink(MessageSink sink) { m_sink = std::move(sink); }
    // The folders are fixed at start-up, after the program's parts are made.
    void setFolders(const QString &audioFolder, const QString &workFolder)
    {
        m_audioFolder = audioFolder;
        m_workFolder = workFolder;
    }

    // Empties the scratch folder and unpacks the named archive into it; true only when
    // the whole archive was unpacked. An empty name only empties the folder.
    bool load(const QString &archiveName);

    // Empties the scratch folder (at shut-down, when audio was installed).
    void cleanUp() { load(QString()); }

    // The recording of the item with 0-based index `itemIndex`, without ".wav".
    QString recordingPath(int itemIndex) const;
    // The signal sound of Spelling items, without ".wav".
    QString signalSoundPath() const;

    QString audioFolder() const { return m_audioFolder; }
    QString scratchFolder() const;

private:
    bool extract(const QString &archive, const QString &destination);
    void message(const QString &text) const;

    QString m_audioFolder;
    QString m_workFolder;
    MessageSink m_sink;
};

} // namespace drill
