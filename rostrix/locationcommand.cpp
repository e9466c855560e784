/*
 * Turns the command line's type word and optional folder into the same choice the storage form
 * makes, and lets StorageChoice::accept judge it against the installation's local records folder.
 * Only an accepted decision is stored, into the settings file reached through readStorageSettings.
 * A refusal returns exit code 1 with one error line. A malformed command line returns 2 with the
 * usage text.
 */
#include "rostrix/locationcommand.h"

#include "common/installlayout.h"
#include "common/storagesettings.h"
#include "common/wholefile.h"
#include "rostrix/storagechoice.h"

#include <QDir>
#include <QFileInfo>

namespace drill {

namespace LocationCommand {

namespace {

const QString kUsage = QStringLiteral("Usage: Rostrix --set-location NETWORK <folder> | LOCAL | FLOPPY [<folder>]");

// Refusals default to code 1; command-line mistakes pass 2 explicitly.
Result failed(const QString &error, int code = 1) { return Result{code, QString(), error}; }

// A relative path counts from the current folder, and '.', '..' and doubled separators are
// removed, e.g. 'recs/../data' run in C:/x becomes C:/x/data.
QString absoluteFolder(const QString &path) { return QDir::cleanPath(QFileInfo(path).absoluteFilePath()); }

// Why `folder` cannot hold records, or the empty text.
QString missingFolder(const QString &folder)
{
    if (QFileInfo(folder).isDir())
        return QString();
    return QStringLiteral("The folder %1 does not exist.").arg(QDir::toNativeSeparators(folder));
}

} // namespace

bool wanted(const QStringList &arguments)
{
    return !arguments.isEmpty() && arguments.first() == QLatin1String(kSetLocation);
}

Result run(const QStringList &arguments, const QString &programFolder)
{
    // Only the flag with a type, or the flag with a type and a folder, is accepted; anything else
    // is a usage error.
    if (!wanted(arguments) || arguments.size() < 2 || arguments.size() > 3)
        return failed(kUsage, 2);
    const QString type = arguments[1];
    const bool withFolder = arguments.size() == 3;
    // An empty folder argument is a usage error rather than a path to resolve.
    if (withFolder && arguments[2].isEmpty())
        return failed(kUsage, 2);
    const QString folder = withFolder ? absoluteFolder(arguments[2]) : QString();

    // The same choices the storage form offers, so that "OK" and this write the same.
    int choice = StorageChoice::NoChoice;
    int mediaIndex = -1;
    QList<RemovableDrive> drives;
    QString networkFolder;
    // NETWORK needs a folder that exists, can be written, and lies on a mounted share; the checks
    // run in that order and the first failure is the one reported.
    if (type == storeTypeText(StoreType::Network)) {
        if (!withFolder)
            return failed(kUsage, 2);
        if (const QString missing = missingFolder(folder); !missing.isEmpty())
            return failed(missing);
        if (const Outcome probe = WholeFile::probeFolder(folder); !probe)
            return failed(QStringLiteral("Cannot write in the folder %1: %2")
                              .arg(QDir::toNativeSeparators(folder), probe.systemError()));
        if (const QString refusal = StorageChoice::notOnShare(folder); !refusal.isEmpty())
            return failed(refusal);
        choice = StorageChoice::NetworkFolder;
        networkFolder = folder;
    } else if (type == storeTypeText(StoreType::Local)) {
        if (withFolder)
            return failed(kUsage, 2);
        choice = StorageChoice::ThisComputer;
    } else if (type == storeTypeText(StoreType::Floppy)) {
        // Without a folder FLOPPY means the default disk drive; with one, a one-entry drive list
        // is built for the folder, named by driveNameOf.
        if (!withFolder) {
            choice = StorageChoice::FloppyDrive;
        } else {
            if (const QString missing = missingFolder(folder); !missing.isEmpty())
                return failed(missing);
            // The drive mounted at the folder, as the form's drive list would offer it.
            choice = StorageChoice::RemovableDrive;
            drives.append(RemovableDrive{folder, driveNameOf(folder), QString()});
            mediaIndex = 1;
        }
    } else {
        return failed(kUsage, 2);
    }

    // The local records folder comes from the installation layout read one folder above the
    // program.
    const StorageChoice::Decision decision =
        StorageChoice::accept(choice, mediaIndex, drives, networkFolder,
                              InstallLayout::read(programFolder + QStringLiteral("/..")).localRecords(programFolder));
    if (!decision.accepted)
        return failed(decision.refusal);
    IniFile settings;
    // Settings are read only after acceptance, so a refused choice never reaches the file.
    readStorageSettings(settings, programFolder, true); // points `settings` at the file
    if (const QString failure = StorageChoice::store(settings, decision); !failure.isEmpty())
        return failed(failure);
    // Success names the decided path with native separators and its type word, e.g. on Windows
    // 'Records are stored in C:\recs (NETWORK).'
    return Result{0,
                  QStringLiteral("Records are stored in %1 (%2).")
                      .arg(QDir::toNativeSeparators(decision.path), storeTypeText(decision.type)),
                  QString()};
}

} // namespace LocationCommand

} // namespace drill
