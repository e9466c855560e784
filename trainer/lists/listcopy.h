#pragma once
// Copying chosen lists of one student's list file into other students' list files, list n
// to list n. On entering copy mode the giving student's "KLXW.DAT" is copied to the work
// file "TEMPWORDS.DAT"; every copy then takes the ticked lists from that work file, so
// copies go on from the same lists after the giver has left.
#include "common/outcome.h"
#include "common/storagesettings.h"
#include "common/usermessage.h"

#include <QList>
#include <QString>

namespace drill {

class ListCopier
{
public:
    static constexpr char kWorkFileName[] = "TEMPWORDS.DAT";
    static constexpr char kNoListsSelected[] = "No lists selected to copy.";
    static constexpr char kIncorrectPassword[] = "Incorrect password. Please try again.";
    static constexpr char kErrorCopying[] = "Error copying lists: ";

    explicit ListCopier(const QString &workFolder);

    QString workFilePath() const;

    struct Taken
    {
        bool ok = false;
        QString errorText; // the system's description when !ok
    };
    // Replaces the work file with a copy of the giving student's list file.
    Taken takeLists(const QString &giverFolder) const;

    struct Result
    {
        enum class Status {
            Copied,
            NoneSelected,
            IncorrectPassword, // folder storage: the password names no student folder
            NotStudentDisk,    // disk storage: the disk in the drive is no student disk; no message
            ReceiverFailed,    // the receiver's list file or report failed; see message and errors
            CopyFailed,
        };
        using Icon = MessageIcon;

        Status status = Status::Copied;
        // The receiving folder as computed from the password or the drive; it becomes the
        // trainer's current student folder. Empty when the password names no folder.
        QString receivingFolder;
        bool folderComputed = false;
        Icon icon = Icon::None;
        QString message; // a message box titled "Attention"
        Outcome errors;  // texts for the trainer's error reporter
    };
    // Copies the lists `lists` (in that order) to the student the password or the disk in
    // the drive names. A failure part way names the lists already copied; each list is
    // written as one whole record.
    Result copy(const StorageSettings &storage, const QString &password, const QList<int> &lists) const;

private:
    QString m_workFolder;
};

} // namespace drill
