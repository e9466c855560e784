#pragma once
// Where an installation keeps what its programs write. A folder installation (`cmake
// --install` into any folder) keeps everything in its program folder. A system installation
// (the Debian package, in a folder that pupils may not write) says so with the marker file
// "LAYOUT.INI" beside "TANDORIX.INI": it names the data folder where the school's places
// live (the settings file and words folder, reached through links in the program folder, and
// the records of "This Computer"), and each user's work folder moves to that user's own
// runtime or cache folder.
#include <QString>

namespace drill {

// The user's folders the system installation may write, as the environment names them.
struct UserFolders
{
    QString runtime; // $XDG_RUNTIME_DIR
    QString cache;   // $XDG_CACHE_HOME
    QString home;

    static UserFolders ofEnvironment();
};

class InstallLayout
{
public:
    static constexpr char kMarkerFile[] = "LAYOUT.INI";
    static constexpr char kSection[] = "Layout";
    static constexpr char kDataFolderKey[] = "DataFolder";
    // Inside the data folder: the student folders of "This Computer".
    static constexpr char kRecordsFolder[] = "records";
    // Inside the user's runtime or cache folder: the per-user part of the installation.
    static constexpr char kUserFolder[] = "Quorvane/Drillo";
    static constexpr char kWorkFolder[] = "DRILLOW";

    // `installationFolder` holds the settings file; `dataFolder` empty: a folder installation.
    InstallLayout(const QString &installationFolder, const QString &dataFolder);

    // Reads the marker of the installation in `installationFolder`; none: a folder installation.
    static InstallLayout read(const QString &installationFolder);

    bool isSystem() const { return !m_data.isEmpty(); }
    QString dataFolder() const { return m_data; }

    // The folder "This Computer" keeps student folders in, with a final separator: the
    // records program's own folder, or the data folder's "records".
    QString localRecords(const QString &recordsProgramFolder) const;

    // The trainer's work folder (signal sound, unpacked recordings), with a final separator:
    // "DRILLOW" of the installation, or, for a system installation, one per user under the
    // runtime folder, else the cache folder ($XDG_CACHE_HOME, else ~/.cache).
    QString workFolder(const UserFolders &user) const;

    // Makes a per-user work folder and copies into it the files of the installation's work
    // folder that it lacks (the signal sound). False when the folder cannot be made.
    bool prepareWorkFolder(const QString &workFolder) const;

private:
    QString m_installation;
    QString m_data;
};

} // namespace drill
