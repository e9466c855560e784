// Making student folders and disks: what a new folder holds, the erase question and the
// allow-erase refusal, clearing an old student disk, the checks before anything is written
// (a network share that is not mounted among them).
#include "common/studentfolder.h"
#include "common/system/mountpoint.h"
#include "rostrixfakes.h"
#include "rostrix/recordscontroller.h"
#include "rostrix/recordsstate.h"
#include "scratchdisk.h"
#include "studentfixture.h"

#include <QTemporaryDir>
#include <QTest>

using namespace drill;

// Registering the enum as a metatype is what lets QTest::addColumn and QFETCH carry
// Prompts::Answer values in the makeAgain data rows.
Q_DECLARE_METATYPE(Prompts::Answer)

class TestMaking : public QObject
{
    Q_OBJECT

private:
    // Recreated by init before every test, so each test starts with an empty store and cannot see
    // folders made by another.
    QTemporaryDir m_dir;
    // The trailing separator lets tests build paths by plain concatenation, as m_store + "ANN".
    QString m_store; // the store path, with a separator
    // A fixed clock handed to every controller, so the dates written into REPORT are always
    // "06-06-26" and the expected bytes can be spelled out.
    const QDateTime m_now{QDate(2026, 6, 6), QTime(9, 30)};

    // Local storage rooted at m_store; the options password set here is what the lock files later
    // hold, followed by CRLF.
    RecordsState folderStorage() const
    {
        RecordsState s;
        s.storeType = StoreType::Local;
        s.storePath = m_store;
        s.optionsPassword = QStringLiteral("LANTERNS");
        return s;
    }
    // Same store path and password as folderStorage; only the type changes, so the temporary store
    // is treated as the root of a floppy disk.
    RecordsState diskStorage() const
    {
        RecordsState s = folderStorage();
        s.storeType = StoreType::Floppy;
        return s;
    }
    // The lambda captures a copy of m_now, so every timestamp the controller asks for is the fixed
    // test time.
    RecordsController controller(RecordsState &state, ScriptedUi &ui, ScriptedPrompts &prompts,
                                 const FakeDrives &drives) const
    {
        const QDateTime now = m_now;
        return RecordsController(state, ui, prompts, drives, [now] { return now; });
    }

private slots:
    void init()
    {
        // remove() deletes the previous temporary directory; assigning a fresh QTemporaryDir then
        // creates a new, uniquely named one.
        m_dir.remove();
        m_dir = QTemporaryDir();
        QVERIFY(m_dir.isValid());
        m_store = m_dir.filePath(QStringLiteral("store")) + QLatin1Char('/');
        // The store folder must exist beforehand, since storePathGone shows that a missing store
        // path is reported rather than created.
        QDir().mkpath(m_store);
    }

    // A new password gives exactly the folder, a 48-byte "REPORT" and an empty "CALCDIR".
    void newFolder()
    {
        RecordsState state = folderStorage();
        ScriptedUi ui;
        ScriptedPrompts prompts;
        ui.students << ScriptedUi::entry(QStringLiteral("Ann Lee"), QStringLiteral("ANN"));
        FakeDrives drives;
        // makeStudent({}) passes no lock options. With no result choice scripted, the controller
        // reports Stay.
        QCOMPARE(controller(state, ui, prompts, drives).makeStudent({}), RecordsController::After::Stay);

        // One student dialog was shown, with both flags set under folder storage; disk storage
        // gives {true, false} instead.
        QCOMPARE(ui.studentRows, (QList<QPair<bool, bool>>{{true, true}}));
        QCOMPARE(QDir(m_store).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{QStringLiteral("ANN")});
        // snapshot maps relative paths to contents, with a directory marked by a trailing slash
        // and empty contents. REPORT is 8 bytes of date, the name padded to 16, "# ", the date
        // again and 14 spaces: 8 + 16 + 2 + 8 + 14 = 48.
        const QMap<QString, QByteArray> expected{
            {QStringLiteral("CALCDIR/"), QByteArray()},
            {QStringLiteral("REPORT"), QByteArray("06-06-26Ann Lee         # 06-06-26              ")},
        };
        QCOMPARE(snapshot(m_store + QStringLiteral("ANN")), expected);
        QCOMPARE(ui.resultTexts, QStringList{QStringLiteral("Student Folder created for Ann Lee")});
        // The folder did not exist before, so no erase question is asked.
        QVERIFY(prompts.messages().isEmpty());
        QVERIFY(!ui.busy);
    }

    // The password names the existing folder whatever its letter case.
    void existingFolderOfOtherCase()
    {
        // The old folder is spelled in lower case while the new password is upper case.
        StudentFixture::student(m_store + QStringLiteral("ann"), "Old Ann");
        RecordsState state = folderStorage();
        // Allow Erase must be on, or the Yes below would only bring the refusal seen in makeAgain.
        state.allowErase = true;
        ScriptedUi ui;
        ScriptedPrompts prompts;
        ui.students << ScriptedUi::entry(QStringLiteral("New Ann"), QStringLiteral("ANN"));
        prompts.answers << Prompts::Answer::Yes;
        FakeDrives drives;
        controller(state, ui, prompts, drives).makeStudent({});
        // No second "ANN" folder appears; the existing "ann" is reused under its own spelling.
        QCOMPARE(QDir(m_store).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{QStringLiteral("ann")});
        // Bytes 8 to 23 of REPORT hold the padded name, so the new student replaced the old one in
        // place.
        QCOMPARE(readFile(m_store + QStringLiteral("ann/REPORT")).mid(8, 16), QByteArray("New Ann         "));
    }

    void makeAgain_data()
    {
        QTest::addColumn<bool>("allowErase");
        QTest::addColumn<Prompts::Answer>("answer");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<QStringList>("messages");
        const QString question =
            QStringLiteral("You are about to erase the Student Folder for Old Ann. Do you wish to continue?");
        const QString refusal = QStringLiteral("You are not allowed to erase a student folder unless you first choose "
                                               "Allow Erase from the Settings menu.");
        // With Allow Erase off, Yes brings the refusal as a second message and nothing changes. No
        // stops after the question. Only Allow Erase plus Yes rebuilds the folder.
        QTest::addRow("allow erase off, Yes")
            << false << Prompts::Answer::Yes << false << QStringList{question, refusal};
        QTest::addRow("No") << true << Prompts::Answer::No << false << QStringList{question};
        QTest::addRow("allow erase on, Yes") << true << Prompts::Answer::Yes << true << QStringList{question};
    }
    void makeAgain()
    {
        QFETCH(bool, allowErase);
        QFETCH(Prompts::Answer, answer);
        QFETCH(bool, changed);
        // Here the folder is upper case and the password typed below is lower case, the reverse of
        // existingFolderOfOtherCase.
        const QString folder = m_store + QStringLiteral("ANN");
        StudentFixture::student(folder, "Old Ann",
                                {{QStringLiteral("REPORT.000"), QByteArray("Old Ann           ")},
                                 {QStringLiteral("KLXW.DAT"), QByteArray(16, 'k')},
                                 {QStringLiteral("CALCDIR/A.PRG"), QByteArray("x")}});
        // Taken before the call, so the unchanged rows can prove that not a byte was touched.
        const QMap<QString, QByteArray> before = snapshot(folder);

        RecordsState state = folderStorage();
        state.allowErase = allowErase;
        ScriptedUi ui;
        ScriptedPrompts prompts;
        ui.students << ScriptedUi::entry(QStringLiteral("New Ann"), QStringLiteral("ann"));
        prompts.answers << answer;
        FakeDrives drives;
        controller(state, ui, prompts, drives).makeStudent({});

        QTEST(prompts.messageTexts(), "messages");
        // The question's title is a single space.
        QCOMPARE(prompts.messages().first().title, QStringLiteral(" "));
        // Enter right after the student dialog must not erase: No is the default.
        QCOMPARE(prompts.messages().first().defaultAnswer, std::optional<Prompts::Answer>(Prompts::Answer::No));
        QVERIFY(!ui.busy);
        if (!changed) {
            QCOMPARE(snapshot(folder), before);
            QVERIFY(ui.resultTexts.isEmpty());
            return;
        }
        // After an allowed erase, REPORT.000 and CALCDIR's contents are gone and a fresh REPORT is
        // written, while KLXW.DAT is kept.
        const QMap<QString, QByteArray> expected{
            {QStringLiteral("CALCDIR/"), QByteArray()},
            {QStringLiteral("KLXW.DAT"), QByteArray(16, 'k')},
            {QStringLiteral("REPORT"), QByteArray("06-06-26New Ann         # 06-06-26              ")},
        };
        QCOMPARE(snapshot(folder), expected);
    }

    // Under disk storage Yes is enough: the old identification file and every report file
    // go before the new "REPORT" is written; the trainer's other files stay.
    void diskStorageClearsOldStudent()
    {
        // The disk's root is the student itself, not a folder inside it.
        const QString disk = m_store;
        // Of these extra files only REPORT.ABCD and kwopts.dat remain in the expected map.
        // REPORT.000, report.001 and REPORT.ABC are removed whatever their case, as are
        // PREFSET.BIN, WORDS and ERRAT.QZ2, while a four-letter extension after REPORT survives.
        StudentFixture::student(disk, "Old Kid",
                                {{QStringLiteral("REPORT.000"), QByteArray(36, 'r')},
                                 {QStringLiteral("report.001"), QByteArray(18, 'r')},
                                 {QStringLiteral("REPORT.ABC"), QByteArray(18, 'r')},
                                 {QStringLiteral("REPORT.ABCD"), QByteArray(18, 'r')},
                                 {QStringLiteral("PREFSET.BIN"), QByteArray("p")},
                                 {QStringLiteral("WORDS"), QByteArray("w")},
                                 {QStringLiteral("ERRAT.QZ2"), QByteArray("e")},
                                 {QStringLiteral("kwopts.dat"), QByteArray("o")},
                                 {QStringLiteral("CALCDIR/A.PRG"), QByteArray("x")}});
        RecordsState state = diskStorage();
        ScriptedUi ui;
        ScriptedPrompts prompts;
        // No password is given; under disk storage the student entry carries only a name.
        ui.students << ScriptedUi::entry(QStringLiteral("New Kid"));
        prompts.answers << Prompts::Answer::Yes;
        FakeDrives drives;
        // A free-space figure for the disk path is what makes a disk count as present;
        // noDiskInDrive leaves it out.
        drives.free.insert(disk, 500'000'000);
        // With {false, true} only LOCKREP.TXT is written, while {true, true} in makeMoreThenExit
        // also gives LOCKINFO.TXT.
        controller(state, ui, prompts, drives).makeStudent({false, true});

        QCOMPARE(ui.studentRows, (QList<QPair<bool, bool>>{{true, false}}));
        // The question names a Student Disk. No Allow Erase refusal follows, although allowErase
        // is left at its default here.
        QCOMPARE(prompts.messageTexts(),
                 QStringList{
                     QStringLiteral("You are about to erase the Student Disk for Old Kid. Do you wish to continue?")});
        const QMap<QString, QByteArray> expected{
            {QStringLiteral("CALCDIR/"), QByteArray()},
            {QStringLiteral("LOCKREP.TXT"), QByteArray("LANTERNS\r\n")},
            {QStringLiteral("REPORT"), QByteArray("06-06-26New Kid         # 06-06-26              ")},
            {QStringLiteral("REPORT.ABCD"), QByteArray(18, 'r')},
            {QStringLiteral("kwopts.dat"), QByteArray("o")},
        };
        QCOMPARE(snapshot(disk), expected);
        QCOMPARE(ui.resultTexts, QStringList{QStringLiteral("Student Disk created for New Kid")});
    }

    void noDiskInDrive()
    {
        RecordsState state = diskStorage();
        ScriptedUi ui;
        ScriptedPrompts prompts;
        ui.students << ScriptedUi::entry(QStringLiteral("New Kid"));
        // With no free-space entry, the drive reads as empty.
        FakeDrives drives; // no disk anywhere
        controller(state, ui, prompts, drives).makeStudent({});
        QCOMPARE(prompts.messages().size(), 1);
        QCOMPARE(prompts.messages()[0].title, QStringLiteral("Error"));
        QCOMPARE(prompts.messages()[0].text,
                 QStringLiteral("Either no disk is in the drive, or the disk needs to be formatted."));
        // The check comes before anything is written, so the store stays empty.
        QVERIFY(snapshot(m_store).isEmpty());
        QVERIFY(!ui.busy);
    }

    // A store path that is gone is reported, and no folder is made in its place.
    void storePathGone()
    {
        RecordsState state = folderStorage();
        // This path under the temporary folder is never created.
        state.storePath = m_dir.filePath(QStringLiteral("gone/"));
        ScriptedUi ui;
        ScriptedPrompts prompts;
        ui.students << ScriptedUi::entry(QStringLiteral("Ann"), QStringLiteral("ANN"));
        FakeDrives drives;
        controller(state, ui, prompts, drives).makeStudent({});
        QCOMPARE(prompts.messages().size(), 1);
        // The title is "ERROR!", unlike the "Error" used for a missing disk.
        QCOMPARE(prompts.messages()[0].title, QStringLiteral("ERROR!"));
        // The message names the path without its trailing separator.
        QVERIFY(prompts.messages()[0].text.contains(m_dir.filePath(QStringLiteral("gone"))));
        // The controller reports the missing path and does not create it.
        QVERIFY(!QFileInfo::exists(state.storePath));
        QVERIFY(ui.resultTexts.isEmpty());
    }

    // Under network storage a folder is made on a mounted share only: a share that is not
    // mounted (an empty folder on this computer's disk) is refused before the student is
    // asked for, and nothing is made.
    void networkStorage_data()
    {
        QTest::addColumn<bool>("mounted");
        QTest::addRow("mounted share") << true;
        QTest::addRow("not mounted") << false;
    }
    void networkStorage()
    {
        QFETCH(bool, mounted);
        ScratchDisk share;
        // A share that cannot be mounted here skips only the mounted row, with why() as the
        // reason.
        if (mounted && !share.mounted())
            QSKIP(qPrintable(share.why()));
        // If m_store were itself under a mount point it would pass the mount check, so the refusal
        // could not be shown.
        if (!mounted && MountPoint::underMountPoint(m_store))
            QSKIP("the temporary folder lies under a mount point of its own");
        const QString store = mounted ? share.path() + QLatin1Char('/') : m_store;
        RecordsState state = folderStorage();
        state.storeType = StoreType::Network;
        state.storePath = store;
        ScriptedUi ui;
        ScriptedPrompts prompts;
        ui.students << ScriptedUi::entry(QStringLiteral("Ann Lee"), QStringLiteral("ANN"));
        FakeDrives drives;
        controller(state, ui, prompts, drives).makeStudent({});
        QVERIFY(!ui.busy);
        if (mounted) {
            QVERIFY(prompts.messages().isEmpty());
            QCOMPARE(ui.resultTexts, QStringList{QStringLiteral("Student Folder created for Ann Lee")});
            QVERIFY(StudentFolder::isStudentFolder(store + QStringLiteral("ANN")));
            return;
        }
        // The refusal text comes from MountPoint::notMountedText, given the store path without its
        // trailing separator.
        QCOMPARE(prompts.messageTexts(),
                 QStringList{MountPoint::notMountedText(m_dir.filePath(QStringLiteral("store")))});
        QCOMPARE(prompts.messages().first().title, QStringLiteral("Attention"));
        // No student dialog appears, so the refusal comes before the student is asked for.
        QVERIFY(ui.studentRows.isEmpty());
        QVERIFY(snapshot(m_store).isEmpty());
        QVERIFY(ui.resultTexts.isEmpty());
    }

    // "Make More" asks for the next student; "Exit" ends the program; the lock boxes give
    // each folder its lock files.
    void makeMoreThenExit()
    {
        RecordsState state = folderStorage();
        ScriptedUi ui;
        ScriptedPrompts prompts;
        ui.students << ScriptedUi::entry(QStringLiteral("Ann"), QStringLiteral("ANN"))
                    << ScriptedUi::entry(QStringLiteral("Bo"), QStringLiteral("BO"));
        // Choices are consumed in order: MakeMore after Ann brings the second dialog, and Exit
        // after Bo makes makeStudent return Quit.
        ui.results << Ui::ResultChoice::MakeMore << Ui::ResultChoice::Exit;
        FakeDrives drives;
        QCOMPARE(controller(state, ui, prompts, drives).makeStudent({true, true}), RecordsController::After::Quit);
        QCOMPARE(ui.resultTexts, (QStringList{QStringLiteral("Student Folder created for Ann"),
                                              QStringLiteral("Student Folder created for Bo")}));
        for (const QString &folder : {QStringLiteral("ANN/"), QStringLiteral("BO/")}) {
            // Both lock files hold the options password from folderStorage followed by CRLF.
            QCOMPARE(readFile(m_store + folder + QStringLiteral("LOCKINFO.TXT")), QByteArray("LANTERNS\r\n"));
            QCOMPARE(readFile(m_store + folder + QStringLiteral("LOCKREP.TXT")), QByteArray("LANTERNS\r\n"));
        }
    }

    void cancelledMakesNothing()
    {
        RecordsState state = folderStorage();
        ScriptedUi ui;
        ScriptedPrompts prompts;
        // A default-constructed entry stands for a cancelled dialog: nothing is made, nothing is
        // asked, and the result is Stay.
        ui.students << Ui::StudentEntry{};
        FakeDrives drives;
        QCOMPARE(controller(state, ui, prompts, drives).makeStudent({}), RecordsController::After::Stay);
        QVERIFY(snapshot(m_store).isEmpty());
        QVERIFY(prompts.messages().isEmpty() && ui.resultTexts.isEmpty());
    }
};

// QTEST_MAIN supplies main(); the moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(TestMaking)
#include "tst_making.moc"
