// The storage location form: which choice a stored setting selects, what "OK" writes for
// each choice, and the drive list, folder picker and messages on the way.
#include "common/system/mountpoint.h"
#include "rostrix/recordscontroller.h"
#include "rostrix/recordsstate.h"
#include "rostrix/storagechoice.h"
#include "rostrix/storagewindow.h"
#include "rostrixfakes.h"
#include "scratchdisk.h"
#include "testfiles.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

using namespace drill;

// Registers StoreType with Qt's meta-type system, so the data-driven tests can use it as a QTest
// column through addColumn and QFETCH.
Q_DECLARE_METATYPE(StoreType)

namespace {

// Builds a drive entry from a root folder only: the name comes from driveNameOf and the third
// field stays empty, which is all the tests vary.
RemovableDrive drive(const QString &root)
{
    return RemovableDrive{root, driveNameOf(root), QString()};
}

// Both roots end in a separator. mediaEntries shows them without it ("/media/teacher/USBE"), while
// accept and the settings file keep it.
const QString kUsbE = QStringLiteral("/media/teacher/USBE/");
const QString kUsbF = QStringLiteral("/media/teacher/USBF/");

} // namespace

// Each test builds a StorageWindow over fakes for drives, folder picker and prompts, then checks
// the form's widgets, the prompts shown, the RecordsState it was given and the TANDORIX.INI left
// in m_dir.
class TestStorage : public QObject
{
    Q_OBJECT

private:
    // One temporary folder serves the whole run. init removes its settings file before each test,
    // so every test starts with nothing stored unless it writes the file itself.
    QTemporaryDir m_dir;
    // The settings file lies in m_dir, the folder that contains this one, not inside m_program.
    QString m_program; // ".../COMMON"

    // Builds the state the form receives: program folder and command line, then type and path as
    // readStorageSettings reads them. A test that writes TANDORIX.INI first sees those values
    // here. With no file, the type is Floppy, as cancelWritesNothing checks.
    RecordsState stateWith(const QString &commandLine = QString())
    {
        RecordsState s;
        s.programFolder = m_program;
        s.commandLine = commandLine;
        const StorageSettings stored = readStorageSettings(s.settings, m_program, true);
        s.storeType = stored.type;
        s.storePath = stored.path;
        return s;
    }
    QString iniPath() const { return m_dir.filePath(QStringLiteral("TANDORIX.INI")); }
    // A wrong widget name aborts the whole run through qFatal rather than failing one test on a
    // null pointer.
    template <class T> static T *find(QWidget &form, const QString &name)
    {
        T *w = form.findChild<T *>(name);
        if (!w)
            qFatal("no widget %s", qPrintable(name));
        return w;
    }

private slots:
    // Runs before every test.
    void init()
    {
        QVERIFY(m_dir.isValid());
        // QFile::remove simply fails when there is no file, so this is harmless on the first run
        // and clears what an earlier test wrote.
        QFile::remove(iniPath());
        m_program = m_dir.filePath(QStringLiteral("COMMON"));
        // mkpath also succeeds when the folder is left from an earlier test.
        QDir().mkpath(m_program);
    }

    // The list offers the removable drives between "(Select)" and "(Not Listed)", without the
    // first disk drive (a choice of its own) and without the system's root.
    void mediaListHasSelectDrivesAndNotListed()
    {
        // Of the three drives, only the USB one may stay. The default disk root and "/" are
        // dropped, so the list is exactly three rows with the drive at index 1.
        const QList<RemovableDrive> drives{drive(defaultDiskRoot()), drive(QStringLiteral("/")), drive(kUsbE)};
        QCOMPARE(StorageChoice::mediaEntries(StorageChoice::listedDrives(drives)),
                 (QStringList{QStringLiteral("(Select)"), QStringLiteral("/media/teacher/USBE"),
                              QStringLiteral("(Not Listed)")}));
    }

    // Each row maps a stored type and path to a radio choice (0 this computer, 1 floppy, 2
    // removable drive, 3 network), a combo index (-1 for none) and the path label.
    void initialSelection_data()
    {
        QTest::addColumn<StoreType>("type");
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("choice");
        QTest::addColumn<int>("mediaIndex");
        QTest::addColumn<QString>("pathLabel");
        QTest::addRow("local") << StoreType::Local << QStringLiteral("/opt/drill/COMMON/") << 0 << -1 << QString();
        QTest::addRow("floppy") << StoreType::Floppy << defaultDiskRoot() << 1 << -1 << QString();
        // The drives given are USBE then USBF. After "(Select)" at 0 and USBE at 1, USBF lands at
        // index 2.
        QTest::addRow("listed drive") << StoreType::Floppy << kUsbF << 2 << 2 << QString();
        // A Floppy path that is neither the default disk root nor a listed drive still selects the
        // drive choice, but the combo falls back to index 0, "(Select)".
        QTest::addRow("unlisted drive") << StoreType::Floppy << QStringLiteral("/media/teacher/USBG/") << 2 << 0
                                        << QString();
        // Only the network row shows its path in the label.
        QTest::addRow("network") << StoreType::Network << QStringLiteral("/srv/class/") << 3 << -1
                                 << QStringLiteral("/srv/class/");
    }
    void initialSelection()
    {
        QFETCH(StoreType, type);
        QFETCH(QString, path);
        const StorageChoice::Selection s = StorageChoice::initial(type, path, {drive(kUsbE), drive(kUsbF)});
        QTEST(s.choice, "choice");
        QTEST(s.mediaIndex, "mediaIndex");
        QTEST(s.pathLabel, "pathLabel");
    }

    // accept sees one drive, so the combo is "(Select)"=0, USBE=1, "(Not Listed)"=2. A non-empty
    // refusal marks a row as not accepted.
    void accepted_data()
    {
        QTest::addColumn<int>("choice");
        QTest::addColumn<int>("mediaIndex");
        QTest::addColumn<QString>("pathLabel");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("path");
        const QString noDrive = QStringLiteral("Please select a removable media drive.");
        // Choice -1 means no radio button is checked.
        QTest::addRow("none") << -1 << -1 << QString() << QStringLiteral("You must select a storage location.")
                              << QString() << QString();
        // This Computer stores the program folder passed to accept with a separator added:
        // "/opt/drill/COMMON" becomes "/opt/drill/COMMON/".
        QTest::addRow("this computer") << 0 << -1 << QString() << QString() << QStringLiteral("LOCAL")
                                       << QStringLiteral("/opt/drill/COMMON/");
        QTest::addRow("floppy") << 1 << -1 << QString() << QString() << QStringLiteral("FLOPPY") << defaultDiskRoot();
        QTest::addRow("drive") << 2 << 1 << QString() << QString() << QStringLiteral("FLOPPY") << kUsbE;
        // "(Select)", "(Not Listed)" and no current entry (-1) all refuse with the same drive
        // message.
        QTest::addRow("(Select)") << 2 << 0 << QString() << noDrive << QString() << QString();
        QTest::addRow("(Not Listed)") << 2 << 2 << QString() << noDrive << QString() << QString();
        QTest::addRow("no entry") << 2 << -1 << QString() << noDrive << QString() << QString();
        QTest::addRow("network folder gets a separator")
            << 3 << -1 << QStringLiteral("/srv/class") << QString() << QStringLiteral("NETWORK")
            << QStringLiteral("/srv/class/");
    }
    void accepted()
    {
        QFETCH(int, choice);
        QFETCH(int, mediaIndex);
        QFETCH(QString, pathLabel);
        QFETCH(QString, refusal);
        const StorageChoice::Decision out =
            StorageChoice::accept(choice, mediaIndex, {drive(kUsbE)}, pathLabel, QStringLiteral("/opt/drill/COMMON"));
        QCOMPARE(out.refusal, refusal);
        // Acceptance must match an empty refusal exactly, so no row can both refuse and decide.
        QCOMPARE(out.accepted, refusal.isEmpty());
        if (out.accepted) {
            // The type is compared as its settings-file word through storeTypeText. Refused rows
            // leave type and path unchecked.
            QTEST(storeTypeText(out.type), "type");
            QTEST(out.path, "path");
        }
    }

    // Exactly half of 2,004,999 would be 1,002,499.5, which is more than the free 1,001,000. The
    // row still expects room, so the test requires the decision to use the size after rounding,
    // not the exact byte count.
    void floppyRoom_data()
    {
        QTest::addColumn<qint64>("freeBytes");
        QTest::addColumn<qint64>("totalBytes");
        QTest::addColumn<bool>("room");
        QTest::addRow("nearly empty") << qint64(1'400'000) << qint64(1'457'664) << true;
        // Half of 1,457,664 is 728,832, and 700,000 free falls below it.
        QTest::addRow("less than half free") << qint64(700'000) << qint64(1'457'664) << false;
        QTest::addRow("size rounded to two decimals") << qint64(1'001'000) << qint64(2'004'999) << true;
        // A negative total, an unreadable size, gives no room even with plenty free.
        QTest::addRow("size unreadable") << qint64(1'400'000) << qint64(-1) << false;
    }
    void floppyRoom()
    {
        QFETCH(qint64, freeBytes);
        QFETCH(qint64, totalBytes);
        QTEST(floppyHasRoom(freeBytes, totalBytes), "room");
    }

    void locationText_data()
    {
        QTest::addColumn<StoreType>("type");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("text");
        QTest::addRow("local") << StoreType::Local << QStringLiteral("/x/") << QStringLiteral("Records are stored on this computer.");
        QTest::addRow("network") << StoreType::Network << QStringLiteral("/srv/class/")
                                 << QStringLiteral("Records are stored in network folder '/srv/class/'.");
        // The default disk root is described as "floppy disk A", not by its path. A removable
        // drive is described by its root without the final separator.
        QTest::addRow("floppy") << StoreType::Floppy << defaultDiskRoot()
                                << QStringLiteral("Records are stored on floppy disk A.");
        QTest::addRow("drive") << StoreType::Floppy << kUsbE
                               << QStringLiteral("Records are stored on removable media drive /media/teacher/USBE.");
    }
    void locationText()
    {
        QFETCH(StoreType, type);
        QFETCH(QString, path);
        QTEST(StorageChoice::locationText(type, path), "text");
    }

    // "OK" on "This Computer" writes the three keys one folder above the program.
    void okWritesLocalSettings()
    {
        RecordsState state = stateWith();
        FakeDrives drives;
        FakePicker picker;
        ScriptedPrompts prompts;
        StorageWindow form(state, drives, picker, prompts);
        form.show();
        // With nothing stored, the floppy choice (optStorage_1) is preselected.
        QVERIFY(find<QRadioButton>(form, QStringLiteral("optStorage_1"))->isChecked());
        QTest::mouseClick(find<QRadioButton>(form, QStringLiteral("optStorage_0")), Qt::LeftButton);
        QTest::mouseClick(find<QPushButton>(form, QStringLiteral("cmdOK")), Qt::LeftButton);
        QCOMPARE(form.result(), int(QDialog::Accepted));
        // No prompt may appear on the way to acceptance.
        QVERIFY(prompts.messages().isEmpty());

        IniFile ini(iniPath(), QStringLiteral("Quorvane Software"));
        QCOMPARE(ini.read(QStringLiteral("StoreType")), QStringLiteral("LOCAL"));
        // StorePath is the program folder with a final separator.
        QCOMPARE(ini.read(QStringLiteral("StorePath")), m_program + QLatin1Char('/'));
        // The third key is checked in the raw bytes, because it must be present with an empty
        // value, which ini.read could not tell apart from a missing key.
        QVERIFY(readFile(iniPath()).contains("StorePath16=\n"));
        // Accepting also updates the state the form was given, not just the file.
        QCOMPARE(state.storeType, StoreType::Local);
    }

    // Choosing a network folder asks the picker at once; the folder gets a final separator.
    // "OK" writes it when it is a mounted share (a file system of the test's own).
    void networkFolderFromPicker()
    {
        ScratchDisk share;
        // ScratchDisk provides a mounted file system where the environment allows. Otherwise the
        // temporary folder serves, which is enough for the picker steps but not for "OK".
        const QString folder = share.mounted() ? share.path() : m_dir.path();
        RecordsState state = stateWith();
        FakeDrives drives;
        FakePicker picker;
        // The picker's answers are used in order: an empty string, a cancelled pick, for the radio
        // click, then the folder for "Change Folder".
        picker.folders << QString() << folder;
        ScriptedPrompts prompts;
        StorageWindow form(state, drives, picker, prompts);
        form.show();
        auto *network = find<QRadioButton>(form, QStringLiteral("optStorage_3"));
        QTest::mouseClick(network, Qt::LeftButton); // cancelled: nothing chosen
        QCOMPARE(find<QLabel>(form, QStringLiteral("lblPath"))->text(), QString());
        QTest::mouseClick(find<QPushButton>(form, QStringLiteral("cmdChangeFolder")), Qt::LeftButton);
        // The title of the latest picker call must name a server folder.
        QCOMPARE(picker.titles.last(), QStringLiteral("Please select a Server folder."));
        QCOMPARE(find<QLabel>(form, QStringLiteral("lblPath"))->text(), folder + QLatin1Char('/'));
        // The cancelled first pick still left the network choice checked.
        QVERIFY(network->isChecked());
        // The picked folder goes into the state before "OK". cancelWritesNothing checks that
        // "Cancel" puts the old path back.
        QCOMPARE(state.storePath, folder + QLatin1Char('/'));
        // The skip comes only after the picker checks, since "OK" refuses a folder that is not
        // mounted.
        if (!share.mounted())
            QSKIP(qPrintable(share.why()));
        QTest::mouseClick(find<QPushButton>(form, QStringLiteral("cmdOK")), Qt::LeftButton);
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QVERIFY(prompts.messages().isEmpty());
        IniFile ini(iniPath(), QStringLiteral("Quorvane Software"));
        QCOMPARE(ini.read(QStringLiteral("StoreType")), QStringLiteral("NETWORK"));
        QCOMPARE(ini.read(QStringLiteral("StorePath")), folder + QLatin1Char('/'));
    }

    // A network folder that is no mounted share (an empty mount point on this computer's
    // disk) is refused on "OK": the form stays open and the settings file keeps its content.
    void networkFolderNotMountedIsRefused()
    {
        // A temporary folder under a mount point of its own would count as a mounted share, and
        // "OK" would accept it.
        if (MountPoint::underMountPoint(m_dir.path()))
            QSKIP("the temporary folder lies under a mount point of its own");
        IniFile ini(iniPath(), QStringLiteral("Quorvane Software"));
        QVERIFY(ini.write(QStringLiteral("StoreType"), QStringLiteral("LOCAL")));
        QVERIFY(ini.write(QStringLiteral("StorePath"), m_program + QLatin1Char('/')));
        // Raw bytes are kept so the refusal can be checked to leave the file byte for byte as it
        // was.
        const QByteArray before = readFile(iniPath());
        RecordsState state = stateWith();
        FakeDrives drives;
        FakePicker picker;
        picker.folders << m_dir.path();
        ScriptedPrompts prompts;
        StorageWindow form(state, drives, picker, prompts);
        form.show();
        QTest::mouseClick(find<QRadioButton>(form, QStringLiteral("optStorage_3")), Qt::LeftButton);
        QTest::mouseClick(find<QPushButton>(form, QStringLiteral("cmdOK")), Qt::LeftButton);

        // Exactly one message, with the text MountPoint builds for that path.
        QCOMPARE(prompts.messageTexts(), QStringList{MountPoint::notMountedText(m_dir.path())});
        QCOMPARE(prompts.messages().first().title, QStringLiteral("Attention"));
        QVERIFY(form.isVisible());
        // QDialog::result stays Rejected until the dialog is done, so a form that is still open
        // reads Rejected.
        QCOMPARE(form.result(), int(QDialog::Rejected));
        QCOMPARE(readFile(iniPath()), before);
    }

    // "OK" on the network choice without a folder asks again; cancelling keeps the form open.
    void networkWithoutFolderStaysOpen()
    {
        IniFile ini(iniPath(), QStringLiteral("Quorvane Software"));
        // Only StoreType is written, and its return value is not checked.
        ini.write(QStringLiteral("StoreType"), QStringLiteral("NETWORK"));
        RecordsState state = stateWith();
        // Clearing the path gives a network type with no folder, whatever readStorageSettings
        // produced for the missing key.
        state.storePath.clear();
        FakeDrives drives;
        // No answers are queued. The test expects the form to stay open after the picker's one
        // call.
        FakePicker picker;
        ScriptedPrompts prompts;
        StorageWindow form(state, drives, picker, prompts);
        form.show();
        QTest::mouseClick(find<QPushButton>(form, QStringLiteral("cmdOK")), Qt::LeftButton);
        // Exactly one picker call, made by "OK". Opening the form with network preselected does
        // not ask.
        QCOMPARE(picker.titles.size(), 1);
        QVERIFY(form.isVisible());
        // No path reached the file.
        QCOMPARE(ini.read(QStringLiteral("StorePath")), QString());
    }

    // "(Not Listed)" asks for the media and lists the drives again; with no drive picked
    // "OK" refuses.
    void notListedRefreshesDrives()
    {
        RecordsState state = stateWith();
        FakeDrives drives;
        drives.drives = {drive(kUsbE)};
        // The refresh adds USBF to the list.
        drives.afterRefresh = {drive(kUsbE), drive(kUsbF)};
        FakePicker picker;
        ScriptedPrompts prompts;
        StorageWindow form(state, drives, picker, prompts);
        form.show();
        auto *media = find<QComboBox>(form, QStringLiteral("cboMedia"));
        // The three entries are "(Select)", USBE and "(Not Listed)". None is current, because the
        // stored Floppy location is the default disk root.
        QCOMPARE(media->count(), 3);
        QCOMPARE(media->currentIndex(), -1);
        media->setCurrentIndex(2);
        // setCurrentIndex does not emit activated, so the test emits it to act as a user's pick of
        // "(Not Listed)".
        emit media->activated(2);
        QCOMPARE(prompts.messageTexts(),
                 QStringList{QStringLiteral("Please insert the removable media, then click OK.")});
        QVERIFY(find<QRadioButton>(form, QStringLiteral("optStorage_2"))->isChecked());
        // USBF is added, and "(Not Listed)" moves from index 2 to 3.
        QCOMPARE(media->count(), 4);
        QTest::mouseClick(find<QPushButton>(form, QStringLiteral("cmdOK")), Qt::LeftButton);
        // The refresh leaves no drive picked, so "OK" refuses and the form stays open.
        QCOMPARE(prompts.messages().last().text, QStringLiteral("Please select a removable media drive."));
        QVERIFY(form.isVisible());

        // Index 2 is now USBF, so the index that meant "(Not Listed)" before selects the new
        // drive.
        media->setCurrentIndex(2);
        emit media->activated(2);
        QTest::mouseClick(find<QPushButton>(form, QStringLiteral("cmdOK")), Qt::LeftButton);
        QCOMPARE(form.result(), int(QDialog::Accepted));
        IniFile ini(iniPath(), QStringLiteral("Quorvane Software"));
        // A removable drive is stored as FLOPPY, with its root including the separator.
        QCOMPARE(ini.read(QStringLiteral("StoreType")), QStringLiteral("FLOPPY"));
        QCOMPARE(ini.read(QStringLiteral("StorePath")), kUsbF);
    }

    // The setup line hides "Cancel". The exact upper-case word hides "Cancel", shows the hint
    // frame Frame1 and preselects This Computer. The same word in lower case acts like no command
    // line.
    void commandLines_data()
    {
        QTest::addColumn<QString>("commandLine");
        QTest::addColumn<bool>("cancelShown");
        QTest::addColumn<bool>("hintShown");
        QTest::addColumn<int>("choice");
        QTest::addRow("none") << QString() << true << false << 1;
        QTest::addRow("installer") << QStringLiteral("SETUP /quiet") << false << false << 1;
        QTest::addRow("home use") << QStringLiteral("ZORODARIVAV") << false << true << 0;
        QTest::addRow("home use, other case") << QStringLiteral("zorodarivav") << true << false << 1;
    }
    void commandLines()
    {
        QFETCH(QString, commandLine);
        QFETCH(int, choice);
        RecordsState state = stateWith(commandLine);
        FakeDrives drives;
        FakePicker picker;
        ScriptedPrompts prompts;
        StorageWindow form(state, drives, picker, prompts);
        form.show();
        QTEST(find<QPushButton>(form, QStringLiteral("cmdCancel"))->isVisible(), "cancelShown");
        QTEST(find<QFrame>(form, QStringLiteral("Frame1"))->isVisible(), "hintShown");
        // The radio button's name is built from the choice column.
        QVERIFY(find<QRadioButton>(form, QStringLiteral("optStorage_%1").arg(choice))->isChecked());
    }

    // "Cancel" writes nothing and keeps the location the program had, also after a folder
    // was picked.
    void cancelWritesNothing()
    {
        RecordsState state = stateWith();
        // The path read from the stored settings, to compare after cancelling.
        const QString before = state.storePath;
        FakeDrives drives;
        FakePicker picker;
        picker.folders << m_dir.path();
        ScriptedPrompts prompts;
        StorageWindow form(state, drives, picker, prompts);
        form.show();
        QTest::mouseClick(find<QRadioButton>(form, QStringLiteral("optStorage_3")), Qt::LeftButton);
        // The pick changes the state at once, so the cancel has something to undo.
        QCOMPARE(state.storePath, m_dir.path() + QLatin1Char('/'));
        QTest::mouseClick(find<QPushButton>(form, QStringLiteral("cmdCancel")), Qt::LeftButton);
        QCOMPARE(form.result(), int(QDialog::Rejected));
        QVERIFY(!QFile::exists(iniPath()));
        // The type goes back to Floppy, what stateWith reads with no settings file.
        QCOMPARE(state.storeType, StoreType::Floppy);
        QCOMPARE(state.storePath, before);
    }
};

// QTEST_MAIN creates the QApplication the widgets need.
QTEST_MAIN(TestStorage)
#include "tst_storage.moc"
