// Making a student folder on a store that is full or read-only: the teacher is shown the
// system's reason, and no folder is left looking like a student's when it is not one.
#include "scratchdisk.h"

#include "rostrixfakes.h"
#include "common/studentfolder.h"
#include "rostrix/recordscontroller.h"
#include "rostrix/recordsstate.h"

#include <QTest>

using namespace drill;

class TestMakingFaults : public QObject
{
    Q_OBJECT

private slots:
    // The third row first makes the folder with an identification record and a report lock, so the
    // old student's folder has to be erased and made again on a read-only disk.
    void failureIsShownAndNothingHalfMade_data()
    {
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<bool>("existing");
        QTest::addColumn<QString>("reason");
        QTest::addRow("new folder, disk full") << false << false << "No space left on device";
        QTest::addRow("new folder, read-only") << true << false << "Read-only file system";
        QTest::addRow("made again, read-only") << true << true << "Read-only file system";
    }

    void failureIsShownAndNothingHalfMade()
    {
        QFETCH(bool, readOnly);
        QFETCH(bool, existing);
        QFETCH(QString, reason);
        ScratchDisk disk;
        if (!disk.mounted())
            QSKIP(qPrintable(disk.why()));
        const QString folder = disk.filePath(QStringLiteral("ANN"));
        if (existing) {
            QVERIFY(QDir().mkpath(folder));
            QVERIFY(StudentFolder::writeIdentification(folder, QStringLiteral("Old Ann"), QDate(2025, 9, 1)));
            QVERIFY(StudentFolder::writeLock(folder, StudentFolder::Lock::Report, QStringLiteral("OLDWORD")));
        }
        // The snapshot is taken before the fault, so the read-only rows can require the whole tree
        // to be unchanged afterwards.
        const QMap<QString, QByteArray> before = ScratchDisk::snapshot(disk.path());
        QVERIFY(readOnly ? disk.makeReadOnly() : disk.fill());

        RecordsState state;
        state.storeType = StoreType::Local;
        state.storePath = disk.path() + QLatin1Char('/');
        state.optionsPassword = QStringLiteral("LANTERNS");
        state.allowErase = true;
        ScriptedUi ui;
        ScriptedPrompts prompts;
        ui.students << ScriptedUi::entry(QStringLiteral("Ann Lee"), QStringLiteral("ANN"));
        prompts.answers << Prompts::Answer::Yes; // erase the old student's folder
        FakeDrives drives;
        // A fixed clock gives the controller the same time on every run.
        RecordsController controller(state, ui, prompts, drives,
                                     [] { return QDateTime(QDate(2026, 6, 6), QTime(9, 30)); });
        // A failed make keeps the teacher where they were, which is reported as Stay.
        QCOMPARE(controller.makeStudent(LockChoice{true, false}), RecordsController::After::Stay);

        QVERIFY(!prompts.messages().isEmpty());
        QCOMPARE(prompts.messages().last().title, QStringLiteral("ERROR!"));
        // The reason may sit in brackets inside a longer message or be the whole message; the
        // message text is printed when neither holds.
        QVERIFY2(prompts.messages().last().text.contains(QStringLiteral("(%1)").arg(reason))
                     || prompts.messages().last().text == reason,
                 qPrintable(prompts.messages().last().text));
        // No result text is shown, and the busy state is cleared again after the failure.
        QCOMPARE(ui.resultTexts, QStringList());
        QVERIFY(!ui.busy);
        // On a full disk the tree is not compared byte for byte; only the folder's standing as a
        // student folder is checked.
        if (readOnly)
            QCOMPARE(ScratchDisk::snapshot(disk.path()), before);
        else
            QVERIFY(!StudentFolder::isStudentFolder(folder)); // an empty "REPORT" would make it one
    }
};

QTEST_MAIN(TestMakingFaults)
#include "tst_making.moc"
