// Every writer of whole files on a file system that is really full or really read-only:
// the old file stays byte for byte, no temporary file is left, and the caller learns the
// system's reason. Once the fault is gone the same write goes through, so each row also
// shows that the writer does write the file it is checked on.
#include "scratchdisk.h"

#include "rar4writer.h"
#include "studentfixture.h"
#include "common/inifile.h"
#include "common/studentfolder.h"
#include "common/wholefile.h"
#include "common/wordlist.h"
#include "trainer/engine/listaudio.h"
#include "trainer/engine/optionsfile.h"
#include "trainer/lists/listcopy.h"
#include "trainer/shell/buildstamp.h"
#include "trainer/shell/firststart.h"

#include <QTest>

#include <functional>

using namespace drill;
using StudentFixture::listRecord;

namespace {

enum class Fault { Full, ReadOnly };

// One writer: the files it finds on the disk, and the write itself, which gives the
// text its caller is told (empty on success).
struct Writer
{
    std::function<void(const QString &disk)> setUp;
    std::function<QString(const QString &disk)> write;
};

constexpr char kNoSpace[] = "No space left on device";
constexpr char kReadOnly[] = "Read-only file system";

QString student(const QString &disk) { return disk + QStringLiteral("/ABC/"); }

// A student's preferences as the trainer leaves them: 53 bytes.
const QByteArray kPreferences = "[Vantor Software]\r\nList Number=0.3\r\nKW2:4=51\r\nKW=1\r\n";

} // namespace

Q_DECLARE_METATYPE(Writer)
Q_DECLARE_METATYPE(Fault)

class TestWholeFiles : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_audio; // the audio folder lies on a healthy disk

    void addRows(const char *name, const Writer &writer, const QString &whenFull = QString::fromLatin1(kNoSpace),
                 const QString &whenReadOnly = QString::fromLatin1(kReadOnly))
    {
        if (!whenFull.isEmpty())
            QTest::addRow("%s, disk full", name) << writer << Fault::Full << whenFull;
        QTest::addRow("%s, read-only", name) << writer << Fault::ReadOnly << whenReadOnly;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_audio.isValid());
        writeFile(m_audio.filePath(QStringLiteral("cities.rar")),
                  Rar4Writer().add("1.wav", QByteArray(3000, 'w')).add("2.wav", QByteArray(5000, 'v')).archive());
    }

    void oldFileStaysWhole_data()
    {
        QTest::addColumn<Writer>("writer");
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QString>("told");

        addRows("helper",
                {[](const QString &disk) { writeFile(disk + QStringLiteral("/plain.dat"), QByteArray(900, 'o')); },
                 [](const QString &disk) { return WholeFile::replace(disk + QStringLiteral("/plain.dat"), QByteArray(700, 'n')).systemError(); }});
        addRows("settings file",
                {[](const QString &disk) {
                     writeFile(disk + QStringLiteral("/TANDORIX.INI"),
                               "[Quorvane Software]\r\nStoreType=LOCAL\r\nStorePath=/srv/drill/\r\nBUILD000B=1.0.1\r\n");
                 },
                 [](const QString &disk) {
                     IniFile ini(disk + QStringLiteral("/TANDORIX.INI"), QStringLiteral("Quorvane Software"));
                     return ini.store(QStringLiteral("StorePath"), QStringLiteral("/srv/other/")).systemError();
                 }});
        addRows("Student.ini",
                {[](const QString &disk) { writeFile(student(disk) + QStringLiteral("Student.ini"), kPreferences); },
                 [](const QString &disk) {
                     return StudentFolder::preferences(student(disk)).store(QStringLiteral("List Number"), QStringLiteral("2.7")).systemError();
                 }});
        // A new options file: neither it nor "Student.ini" may be left half made.
        addRows("options file",
                {[](const QString &disk) { writeFile(student(disk) + QStringLiteral("Student.ini"), kPreferences); },
                 [](const QString &disk) {
                     OptionsFile options(student(disk), StudentFolder::preferences(student(disk)));
                     return options.prepare();
                 }});
        // An older options file gets its index keys and its mark in "Student.ini".
        addRows("older options file",
                {[](const QString &disk) {
                     QByteArray records(60 * OptionsFile::kRecordSize, '\0');
                     records[54 * OptionsFile::kRecordSize] = '\1'; // record 55: list 5 of group 1
                     writeFile(student(disk) + QStringLiteral("kwopts.dat"), records);
                     writeFile(student(disk) + QStringLiteral("Student.ini"), kPreferences);
                 },
                 [](const QString &disk) {
                     OptionsFile options(student(disk), StudentFolder::preferences(student(disk)));
                     return options.prepare();
                 }});
        addRows("identification file",
                {[](const QString &disk) {
                     writeFile(student(disk) + QStringLiteral("REPORT"), StudentFolder::identificationRecord(QStringLiteral("Old Name"), QDate(2025, 9, 1)));
                 },
                 [](const QString &disk) {
                     return StudentFolder::writeIdentification(student(disk), QStringLiteral("New Name"), QDate(2026, 6, 6)).systemError();
                 }});
        addRows("lock file",
                {[](const QString &disk) { writeFile(student(disk) + QStringLiteral("LOCKINFO.TXT"), "OLDWORD\r\n"); },
                 [](const QString &disk) {
                     return StudentFolder::writeLock(student(disk), StudentFolder::Lock::Options, QStringLiteral("LANTERNS")).systemError();
                 }});
        addRows("word-list file",
                {[](const QString &disk) {
                     writeFile(student(disk) + QStringLiteral("KLXW.DAT"), listRecord("~Old\tcat\tdog") + listRecord(""));
                 },
                 [](const QString &disk) {
                     return WordList::writeFile(student(disk) + QStringLiteral("KLXW.DAT"),
                                                {listRecord("~New\tant\tbee"), listRecord("~Two\towl")})
                         .errorText;
                 }});
        addRows("new student list file", {[](const QString &disk) { QDir().mkpath(student(disk)); },
                                          [](const QString &disk) {
                                              return WordList::ensureStudentListFile(student(disk)).errorText;
                                          }});
        addRows("list copy",
                {[](const QString &disk) {
                     writeFile(disk + QStringLiteral("/GIVER/KLXW.DAT"), listRecord("~Given\tsun"));
                     writeFile(disk + QStringLiteral("/DRILLOW/TEMPWORDS.DAT"), listRecord("~Earlier\tmoon"));
                 },
                 [](const QString &disk) {
                     return ListCopier(disk + QStringLiteral("/DRILLOW")).takeLists(disk + QStringLiteral("/GIVER/")).errorText;
                 }});
        // The build stamp tells only that it failed; it is tried again at the next start.
        addRows("build stamp",
                {[](const QString &disk) {
                     writeFile(disk + QStringLiteral("/TANDORIX.INI"), "[Quorvane Software]\r\nBUILD000B=7.2\r\n");
                     writeFile(disk + QStringLiteral("/DrilloIndex.htm"), "<p>Build XXXXX</p>");
                 },
                 [](const QString &disk) {
                     return BuildStamp::run(disk) == BuildStamp::Result::Failed ? QStringLiteral("failed") : QString();
                 }},
                QStringLiteral("failed"), QStringLiteral("failed"));
        // An empty marker needs no room, so only a read-only disk refuses it.
        addRows("first-start marker",
                {[](const QString &disk) { QDir().mkpath(disk + QStringLiteral("/marker")); },
                 [](const QString &disk) {
                     return FirstStartMarker(disk + QStringLiteral("/marker")).record() ? QString() : QStringLiteral("not recorded");
                 }},
                QString(), QStringLiteral("not recorded"));
        // Recordings are unpacked piece by piece; the messages are the archive reader's.
        const QString audio = m_audio.path();
        addRows("list audio", {[](const QString &disk) { QDir().mkpath(disk + QStringLiteral("/DRILLOW/TEMP")); },
                               [audio](const QString &disk) {
                                   ListAudio sounds(audio, disk + QStringLiteral("/DRILLOW"));
                                   QString told;
                                   sounds.setMessageSink([&told](const QString &text, const QString &) { told = text; });
                                   sounds.load(QStringLiteral("cities"));
                                   return told;
                               }},
                QStringLiteral("Error loading sounds: Write error"), QStringLiteral("Error loading sounds: File create error"));
    }

    void oldFileStaysWhole()
    {
        QFETCH(Writer, writer);
        QFETCH(Fault, fault);
        ScratchDisk disk;
        if (!disk.mounted())
            QSKIP(qPrintable(disk.why()));
        writer.setUp(disk.path());
        const QMap<QString, QByteArray> before = ScratchDisk::snapshot(disk.path());

        QVERIFY(fault == Fault::Full ? disk.fill() : disk.makeReadOnly());
        const QString told = writer.write(disk.path());
        QTEST(told, "told");
        QCOMPARE(ScratchDisk::snapshot(disk.path()), before);

        // With the fault gone the same write goes through and changes the disk.
        QVERIFY(fault == Fault::Full ? disk.release() : disk.makeWritable());
        QCOMPARE(writer.write(disk.path()), QString());
        QVERIFY(ScratchDisk::snapshot(disk.path()) != before);
    }

    // A folder that cannot be written is found out before anything is written there.
    void probeGivesTheReason_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QString>("reason");
        QTest::addRow("disk full") << Fault::Full << QString::fromLatin1(kNoSpace);
        QTest::addRow("read-only") << Fault::ReadOnly << QString::fromLatin1(kReadOnly);
    }

    void probeGivesTheReason()
    {
        QFETCH(Fault, fault);
        ScratchDisk disk;
        if (!disk.mounted())
            QSKIP(qPrintable(disk.why()));
        writeFile(disk.filePath(QStringLiteral("kept")), "kept");
        QVERIFY(WholeFile::probeFolder(disk.path()).ok());
        const QMap<QString, QByteArray> before = ScratchDisk::snapshot(disk.path());
        QVERIFY(fault == Fault::Full ? disk.fill() : disk.makeReadOnly());

        const Outcome probed = WholeFile::probeFolder(disk.path());
        QVERIFY(!probed.ok());
        QTEST(probed.systemError(), "reason");
        QCOMPARE(ScratchDisk::snapshot(disk.path()), before);
    }
};

QTEST_MAIN(TestWholeFiles)
#include "tst_wholefiles.moc"
