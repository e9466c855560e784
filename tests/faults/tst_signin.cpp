// Signing in to a student folder on a disk that is full or read-only: nothing is lost,
// the student's options are still read, and a folder that cannot be written is said
// before any exercise.
#include "scratchdisk.h"

#include "drillofixture.h"
#include "common/report.h"
#include "trainer/shell/mainwindow.h"
#include "trainer/shell/session.h"

#include <QLineEdit>
#include <QTest>

using namespace drill;

namespace {

enum class Fault { Full, ReadOnly };

// The files a student has after earlier sessions: report, own lists (list 1 remembered),
// preferences and, when `options` is not empty, an options file whose record 1 holds it.
// Gives the folder, or the empty text when a file could not be written (which also
// fails the running test).
QString returningStudent(DrilloFixture &f, const QString &store, const QString &name, const QByteArray &options)
{
    const QString folder = f.addStudent(QStringLiteral("ABC"), name, store) + QLatin1Char('/');
    const QByteArray preferences = options.isEmpty()
                                       ? "[Vantor Software]\r\nList Number=0.1\r\nKW2:4=51\r\n"
                                       : "[Vantor Software]\r\nList Number=0.1\r\nKWCONVERT1=True\r\n";
    QByteArray records(OptionsFile::kInitialRecords * OptionsFile::kRecordSize, '\0');
    records[0] = '\1';
    records.replace(1, options.size(), options);
    const bool written =
        writeFile(folder + QStringLiteral("REPORT.000"), name.toLatin1().leftJustified(SessionRecord::kSize, ' '))
        && writeFile(folder + QStringLiteral("KLXW.DAT"),
                     StudentFixture::listRecord("~Mine\tcat\tdog") + QByteArray(49 * 1024, ' '))
        && writeFile(folder + QStringLiteral("Student.ini"), preferences)
        && (options.isEmpty() || writeFile(folder + QStringLiteral("kwopts.dat"), records));
    return written ? folder : QString();
}

void signIn(Drillo &d, const QString &password)
{
    auto *txt = d.window().findChild<QLineEdit *>(QStringLiteral("txt"));
    QVERIFY(txt && txt->isVisible());
    txt->setText(password);
    QTest::keyClick(txt, Qt::Key_Return);
}

} // namespace

Q_DECLARE_METATYPE(Fault)

class TestSignInFaults : public QObject
{
    Q_OBJECT

private slots:
    // The options file is made at sign-in: on a full disk it is not made, "Student.ini"
    // keeps every byte, and the student is sent back to sign in.
    void fullDiskLeavesTheFolderAsItWas()
    {
        ScratchDisk disk;
        if (!disk.mounted())
            QSKIP(qPrintable(disk.why()));
        DrilloFixture f;
        f.setStorage(QStringLiteral("LOCAL"), disk.path() + QLatin1Char('/'));
        const QString folder = returningStudent(f, disk.path() + QLatin1Char('/'), QStringLiteral("Demo Kid"), QByteArray());
        QVERIFY(!folder.isEmpty());
        const QMap<QString, QByteArray> before = ScratchDisk::snapshot(disk.path());
        QVERIFY(disk.fill());
        QCOMPARE(f.start(), Drillo::Started::Running);
        Drillo &d = *f.drillo;

        signIn(d, QStringLiteral("ABC"));
        QCOMPARE(f.prompter.messageTexts(Prompts::Icon::Warning),
                 QStringList{"Problem reading disk. (No space left on device)"});
        QVERIFY(!d.session().signedIn);
        QVERIFY(d.window().findChild<QLineEdit *>(QStringLiteral("txt"))->isVisible());
        QCOMPARE(ScratchDisk::snapshot(disk.path()), before);
        QVERIFY(!QFile::exists(folder + QStringLiteral("kwopts.dat")));
    }

    // A folder that can be read but not written: the student's saved options apply, and
    // the student hears at sign-in, not after an exercise, that nothing will be saved.
    void unwritableFolderIsSaidAtSignIn_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("warnings");
        QTest::addRow("read-only") << Fault::ReadOnly << "Demo Kid"
                                   << QStringList{"The student folder cannot be written: Read-only file system. "
                                                  "Nothing you do will be saved."};
        QTest::addRow("disk full") << Fault::Full << "Demo Kid"
                                   << QStringList{"The student folder cannot be written: No space left on device. "
                                                  "Nothing you do will be saved."};
        // The greeting already says that this student's work is not saved.
        QTest::addRow("saving off") << Fault::ReadOnly << "NOSAVE" << QStringList();
    }

    void unwritableFolderIsSaidAtSignIn()
    {
        QFETCH(Fault, fault);
        QFETCH(QString, name);
        ScratchDisk disk;
        if (!disk.mounted())
            QSKIP(qPrintable(disk.why()));
        DrilloFixture f;
        f.setStorage(QStringLiteral("LOCAL"), disk.path() + QLatin1Char('/'));
        OptionTable saved;
        saved.setDefaults();
        saved.setValue(OptionTable::ReciteFlashSpeed, 3);
        saved.setValue(OptionTable::ReciteRepeat, 2);
        QVERIFY(!returningStudent(f, disk.path() + QLatin1Char('/'), name, saved.toBytes()).isEmpty());
        const QMap<QString, QByteArray> before = ScratchDisk::snapshot(disk.path());
        QVERIFY(fault == Fault::Full ? disk.fill() : disk.makeReadOnly());
        QCOMPARE(f.start(), Drillo::Started::Running);
        Drillo &d = *f.drillo;

        signIn(d, QStringLiteral("ABC"));
        QTEST(f.prompter.messageTexts(Prompts::Icon::Warning), "warnings");
        QVERIFY(d.session().signedIn);
        QCOMPARE(d.session().activityCode, 6);
        QCOMPARE(d.session().options.value(OptionTable::ReciteFlashSpeed), 3);
        QCOMPARE(d.session().options.value(OptionTable::ReciteRepeat), 2);
        QCOMPARE(ScratchDisk::snapshot(disk.path()), before);
    }
};

QTEST_MAIN(TestSignInFaults)
#include "tst_signin.moc"
