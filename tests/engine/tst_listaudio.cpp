/*
 * Tests ListAudio, which finds a list's RAR archive in the audio folder and unpacks its recordings
 * into TEMP under the scratch folder. init() gives each test fresh folders, and Rar4Writer builds
 * the archives in memory. The checks cover which files are left in TEMP and which messages reached
 * the sink. load() clears old files from TEMP before unpacking, recordingPath() maps a zero-based
 * index to a file stem, and cleanUp() empties TEMP again.
 */
#include "trainer/engine/listaudio.h"

#include "rar4writer.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace drill;

namespace {

// Content that differs by n: the RIFF tag plus 40 + n copies of one letter, so wave(4) and wave(5)
// can be told apart.
QByteArray wave(int n) { return "RIFF" + QByteArray(40 + n, char('a' + n % 26)); }

} // namespace

class TestListAudio : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_audio;
    QString m_work;
    QStringList m_messages;

    QString temp() const { return m_work + QStringLiteral("TEMP/"); }
    QStringList unpacked() const
    {
        QStringList files = QDir(temp()).entryList(QDir::Files | QDir::Hidden);
        files.sort();
        return files;
    }
    ListAudio audio()
    {
        ListAudio a(m_audio, m_work);
        // Each message is stored as title|text so that a test can check both in one string.
        a.setMessageSink([this](const QString &text, const QString &title) {
            m_messages << title + QLatin1Char('|') + text;
        });
        return a;
    }

private slots:
    void init()
    {
        // Destroying the member and rebuilding it in place gives every test a new, empty folder,
        // and the old one goes with it.
        m_dir.~QTemporaryDir();
        new (&m_dir) QTemporaryDir();
        m_audio = m_dir.path() + QStringLiteral("/audio/");
        m_work = m_dir.path() + QStringLiteral("/scratch/");
        QDir().mkpath(m_audio);
        QDir().mkpath(temp());
        m_messages.clear();
    }

    void goodArchiveIsUnpackedAfterOldFilesGo()
    {
        writeFile(temp() + QStringLiteral("99.wav"), "old");
        Rar4Writer rar;
        for (int i = 1; i <= 8; ++i)
            if (i != 7) // a missing recording is no failure
                rar.add(QByteArray::number(i) + ".wav", wave(i));
        // The archive name differs in case from the list name, yet load("cities") finds it.
        writeFile(m_audio + QStringLiteral("Cities.RAR"), rar.archive());

        ListAudio a = audio();
        QVERIFY(a.load(QStringLiteral("cities")));
        QCOMPARE(m_messages, QStringList());
        QCOMPARE(unpacked(), QStringList({"1.wav", "2.wav", "3.wav", "4.wav", "5.wav", "6.wav", "8.wav"}));
        // recordingPath takes a zero-based index: index 4 is the stem of 5.wav.
        QCOMPARE(readFile(a.recordingPath(4) + QStringLiteral(".wav")), wave(5));
        // Index 6 names 7.wav, which the archive did not hold.
        QVERIFY(!QFile::exists(a.recordingPath(6) + QStringLiteral(".wav")));

        a.cleanUp();
        QCOMPARE(unpacked(), QStringList());
    }

    void nothingToUnpack_data()
    {
        QTest::addColumn<QString>("audioFolder");
        QTest::addColumn<QString>("name");
        QTest::addRow("no audio folder") << QString() << QStringLiteral("cities");
        QTest::addRow("no name") << QStringLiteral("audio") << QString();
        QTest::addRow("no archive") << QStringLiteral("audio") << QStringLiteral("missing");
        // A name that reaches outside the audio folder is refused.
        QTest::addRow("name with a path") << QStringLiteral("audio") << QStringLiteral("../audio/cities");
    }
    void nothingToUnpack()
    {
        QFETCH(QString, audioFolder);
        QFETCH(QString, name);
        // Every row has the archive and an old file in place, so only the row's own change can
        // make load fail.
        writeFile(m_audio + QStringLiteral("cities.rar"), Rar4Writer().add("1.wav", wave(1)).archive());
        writeFile(temp() + QStringLiteral("5.wav"), "old");
        ListAudio a(audioFolder.isEmpty() ? QString() : m_audio, m_work);
        QVERIFY(!a.load(name));
        // Without an audio folder the scratch folder is not touched at all.
        QCOMPARE(unpacked(), audioFolder.isEmpty() ? QStringList({"5.wav"}) : QStringList());
    }

    void damagedArchives_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("left");

        const QByteArray good = Rar4Writer().add("1.wav", wave(1)).add("2.wav", wave(2)).archive();
        QTest::addRow("not rar") << QByteArray("just some text, not an archive") << QStringLiteral(" is not RAR archive")
                                 << QStringList();
        QByteArray mainHeader = good;
        mainHeader[9] = char(mainHeader[9] ^ 0x01); // a flag bit of the archive header, CRC no longer matches
        QTest::addRow("archive header") << mainHeader << QStringLiteral(": archive header broken") << QStringList();
        QByteArray secondHeader = good;
        // Offset of the second file header, which follows the first header and wave(1)'s data.
        const int second = Rar4Writer::kFirstFileHeader + 32 + 5 + wave(1).size();
        secondHeader[second + 8] = char(secondHeader[second + 8] ^ 0x01);
        // A broken second header still leaves the first file, already unpacked in full.
        QTest::addRow("file header") << secondHeader << QStringLiteral("File header broken")
                                     << QStringList({"1.wav"});
        // The cut falls inside the first file's data, so nothing may remain.
        QTest::addRow("truncated") << good.left(Rar4Writer::kFirstFileHeader + 32 + 5 + 10)
                                   << QStringLiteral("Read error") << QStringList();
    }
    void damagedArchives()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QFETCH(QStringList, left);
        writeFile(m_audio + QStringLiteral("cities.rar"), bytes);
        QVERIFY(!audio().load(QStringLiteral("cities")));
        QCOMPARE(m_messages.size(), 1);
        // Every failure gives one message titled Error, whose text begins "Error loading sounds: "
        // and ends with the row's reason.
        QVERIFY2(m_messages[0].startsWith(QLatin1String("Error|Error loading sounds: ")), qPrintable(m_messages[0]));
        QVERIFY2(m_messages[0].endsWith(text), qPrintable(m_messages[0]));
        // Never half a recording under its own name, nor a temporary file left behind.
        QCOMPARE(unpacked(), left);
    }

    void entriesOutsideTheFolderAreSkipped()
    {
        // Entries with parent steps, absolute paths, folders, files in subfolders and a Unix link
        // are skipped without a message; only 1.wav is unpacked, and load still succeeds.
        const QByteArray rar = Rar4Writer()
                                   .add("..\\escaped.wav", "evil")
                                   .add("../escaped2.wav", "evil")
                                   .add("/tmp/absolute.wav", "evil")
                                   .add("sub", QByteArray(), Rar4Writer::Kind::Folder)
                                   .add("sub\\3.wav", "deep")
                                   .add("2.wav", "../../link-target", Rar4Writer::Kind::UnixLink)
                                   .add("1.wav", wave(1))
                                   .archive();
        writeFile(m_audio + QStringLiteral("cities.rar"), rar);
        QVERIFY(audio().load(QStringLiteral("cities")));
        QCOMPARE(m_messages, QStringList());
        QCOMPARE(unpacked(), QStringList({"1.wav"}));
        QVERIFY(!QFile::exists(m_work + QStringLiteral("escaped.wav")));
        QVERIFY(!QFile::exists(m_work + QStringLiteral("escaped2.wav")));
        // Not even the folder entry sub is created.
        QVERIFY(!QDir(temp() + QStringLiteral("sub")).exists());
    }
};

QTEST_GUILESS_MAIN(TestListAudio)
#include "tst_listaudio.moc"
