// The record of a finished run appended to a report on a full disk: what the student is
// told, and where the trainer goes on.
#include "drillofixture.h"
#include "scratchdisk.h"

#include "common/report.h"
#include "trainer/shell/exercisecontroller.h"
#include "trainer/shell/mainwindow.h"

#include <QLineEdit>
#include <QTest>

using namespace drill;

class TestReportAppend : public QObject
{
    Q_OBJECT

private slots:
    // Signs a student in on the scratch disk, fills the disk, then appends a record. The test
    // expects the append to fail with two warnings carrying the system's reason, the student
    // signed out and back at the password box, and the report byte for byte as before.
    void fullDiskGivesTheSystemsReason()
    {
        ScratchDisk disk;
        // A full disk can only be made on a scratch disk that mounts, so without one the test is
        // skipped rather than failed.
        if (!disk.mounted())
            QSKIP(qPrintable(disk.why()));
        DrilloFixture f;
        const QString store = disk.path() + QLatin1Char('/');
        f.setStorage(QStringLiteral("LOCAL"), store);
        const QString folder = f.addStudent(QStringLiteral("ABC"), QStringLiteral("Demo Kid"), store);
        QCOMPARE(f.start(), Drillo::Started::Running);
        Drillo &d = *f.drillo;
        auto *txt = d.window().findChild<QLineEdit *>(QStringLiteral("txt"));
        txt->setText(QStringLiteral("ABC"));
        QTest::keyClick(txt, Qt::Key_Return);
        QVERIFY(d.session().signedIn);
        // No warning yet, so the two warnings checked after the append can only come from the
        // failed write.
        QVERIFY(f.prompter.messageTexts(Prompts::Icon::Warning).isEmpty());

        const Report report(folder);
        const QByteArray before = readFile(report.filePath());
        // The report must already hold bytes, so that the comparison at the end can show that
        // nothing was cut off or half written.
        QVERIFY(!before.isEmpty());
        QVERIFY(disk.fill());

        SessionRecord record;
        record.day = 9000;
        QVERIFY(!d.exercises().appendRecord(record));
        QCOMPARE(f.prompter.messageTexts(Prompts::Icon::Warning),
                 (QStringList{QStringLiteral("Error Writing Report (No space left on device)"),
                              QStringLiteral("Perhaps Disk is Write Protected")}));
        QVERIFY(!d.session().signedIn);
        QVERIFY(txt->isVisible());
        QCOMPARE(readFile(report.filePath()), before);
    }
};

QTEST_MAIN(TestReportAppend)
#include "tst_reportappend.moc"
