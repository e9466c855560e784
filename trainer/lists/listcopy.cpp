/*
 * Copies chosen lists between student list files through a work file in the work folder. takeLists
 * must run first: it copies the giver's list file to the work file, and every later copy reads
 * records from that file, not from the giver. copy checks the receiver in turn (folder, list file,
 * report, student name) and stops at the first failure. It returns a Result whose status, icon,
 * message and errors tell the caller what to show.
 */
#include "trainer/lists/listcopy.h"

#include "common/pathnames.h"
#include "common/report.h"
#include "common/studentfolder.h"
#include "common/wholefile.h"
#include "common/wordlist.h"

#include <QDir>
#include <QFile>
#include <QStringList>

namespace drill {

ListCopier::ListCopier(const QString &workFolder) : m_workFolder(workFolder) {}

QString ListCopier::workFilePath() const
{
    return PathNames::resolve(m_workFolder, QString::fromLatin1(kWorkFileName));
}

ListCopier::Taken ListCopier::takeLists(const QString &giverFolder) const
{
    Taken taken;
    QFile source(WordList::studentListFilePath(giverFolder));
    if (!source.open(QIODevice::ReadOnly)) {
        taken.errorText = source.errorString();
        return taken;
    }
    // An open that succeeds does not prove the read did, so the device error is checked after
    // readAll.
    const QByteArray bytes = source.readAll();
    if (source.error() != QFileDevice::NoError) {
        taken.errorText = source.errorString();
        return taken;
    }
    source.close();
    // The mkpath result is not checked; a folder that cannot be made shows up as the replace
    // failure below.
    QDir().mkpath(m_workFolder);
    if (const Outcome written = WholeFile::replace(workFilePath(), bytes); !written) {
        taken.errorText = written.systemError();
        return taken;
    }
    taken.ok = true;
    return taken;
}

namespace {

QString copiedNote(const QList<int> &copied)
{
    // Empty when the very first list failed.
    if (copied.isEmpty())
        return QStringLiteral("No lists were copied.");
    QStringList numbers;
    for (int n : copied)
        numbers << QString::number(n);
    // E.g. copied 3 and 7 give "Lists already copied: 3, 7.".
    return QStringLiteral("Lists already copied: ") + numbers.join(QStringLiteral(", ")) + QLatin1Char('.');
}

} // namespace

ListCopier::Result ListCopier::copy(const StorageSettings &storage, const QString &password,
                                    const QList<int> &lists) const
{
    using Status = Result::Status;
    Result result;
    // Returns before the folder is located, so folderComputed stays false and receivingFolder
    // empty.
    if (lists.isEmpty()) {
        result.status = Status::NoneSelected;
        result.icon = Result::Icon::Information;
        result.message = QString::fromLatin1(kNoListsSelected);
        return result;
    }

    // The receiving folder; a password that is no plain folder name names none.
    const bool disk = storage.type == StoreType::Floppy;
    // folderComputed is set even when the located folder turns out to be empty or no student
    // folder.
    result.receivingFolder = StudentFolder::locate(storage, password.trimmed());
    result.folderComputed = true;
    if (!StudentFolder::isStudentFolder(result.receivingFolder)) {
        // Disk storage leaves icon and message unset.
        if (disk) {
            result.status = Status::NotStudentDisk;
        } else {
            result.status = Status::IncorrectPassword;
            result.icon = Result::Icon::Information;
            result.message = QString::fromLatin1(kIncorrectPassword);
        }
        return result;
    }
    const QString folder = result.receivingFolder;

    // Only a conversion failure becomes a message box; other failures of the receiver's list file
    // go to the error reporter.
    const WordList::EnsureResult listFile = WordList::ensureStudentListFile(folder);
    if (!listFile.ok()) {
        result.status = Status::ReceiverFailed;
        if (listFile.status == WordList::EnsureResult::Status::ConversionFailed) {
            result.icon = Result::Icon::Warning;
            result.message = listFile.message;
        } else {
            result.errors = Outcome::failure(listFile.message, listFile.errorText);
        }
        return result;
    }
    const Report report(folder);
    const Report::Opened opened = report.open();
    if (!opened.outcome.ok()) {
        result.status = Status::ReceiverFailed;
        result.errors = opened.outcome;
        return result;
    }
    const Report::NameResult name = report.readStudentName();
    // An empty name fails too, even with an ok outcome, which is then what errors holds.
    if (!name.outcome.ok() || name.name.isEmpty()) {
        result.status = Status::ReceiverFailed;
        result.errors = name.outcome;
        return result;
    }

    const QString work = workFilePath();
    const QString receiving = WordList::studentListFilePath(folder);
    QList<int> copied;
    // Lists go in the order given, one record each: list n of the work file to list n of the
    // receiver.
    for (int n : lists) {
        const WordList::RecordRead read = WordList::readRecord(work, n);
        const WordList::WriteResult written =
            read.ok ? WordList::writeRecord(receiving, n, read.record) : WordList::WriteResult{};
        if (!written.ok) {
            result.status = Status::CopyFailed;
            result.icon = Result::Icon::Warning;
            // E.g. a failure after lists 2 and 5 ends with "Lists already copied: 2, 5.".
            result.message = QString::fromLatin1(kErrorCopying) + (read.ok ? written.errorText : read.errorText)
                + QLatin1Char('\n') + copiedNote(copied);
            return result;
        }
        copied.append(n);
    }

    // status keeps its default, Copied.
    result.icon = Result::Icon::Information;
    result.message = QStringLiteral("Lists copied to ") + (disk ? QStringLiteral("disk") : QStringLiteral("student folder"))
        + QStringLiteral(" for ") + name.name + QLatin1Char('.');
    return result;
}

} // namespace drill
