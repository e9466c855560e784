// The command line that sets where student records are stored: each storage type, the
// folders it refuses (missing, read-only, not on a mounted share), a wrong command line, and
// the settings file exactly as it is afterwards.
#include "common/storagesettings.h"
#include "common/system/mountpoint.h"
#include "rostrix/locationcommand.h"
#include "rostrix/recordstexts.h"
#include "scratchdisk.h"
#include "testfiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace drill;

namespace {

// The settings file before each command: another location, a short path that is not
// empty, and keys the command must keep.
QByteArray settingsText(const QString &type, const QString &path, const QString &shortPath)
{
    // The expected file after a command is built by this same function, so the comparison is byte
    // for byte: the command must keep the section, the key order and the unrelated keys exactly.
    return QStringLiteral("[Quorvane Software]\n"
                          "SITE=Lakeside School\n"
                          "StoreType=%1\n"
                          "StorePath=%2\n"
                          "StorePath16=%3\n"
                          "BUILDCOM=4.2\n")
        .arg(type, path, shortPath)
        .toUtf8();
}

// Written by init() before every test, and expected unchanged after any refused command.
const QByteArray kBefore = settingsText(QStringLiteral("LOCAL"), QStringLiteral("/srv/old/"), QStringLiteral("OLD~1"));

} // namespace

class TestLocationCommand : public QObject
{
    Q_OBJECT

private:
    // The temporary directory lives as long as the test object, so every row reuses it; init()
    // rewrites the settings file to keep rows independent.
    QTemporaryDir m_dir;
    QString m_program; // ".../COMMON"
    QString m_plain;   // a folder on this computer's own disk

    // The command is given m_program (".../COMMON") and must edit the settings file one level
    // above it, beside that folder.
    QString iniPath() const { return m_dir.filePath(QStringLiteral("TANDORIX.INI")); }

private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
        m_program = m_dir.filePath(QStringLiteral("COMMON"));
        m_plain = m_dir.filePath(QStringLiteral("records"));
        QVERIFY(QDir().mkpath(m_program));
        QVERIFY(QDir().mkpath(m_plain));
        QVERIFY(writeFile(iniPath(), kBefore));
    }

    // Placeholders in the rows: {share} a mounted file system, {readonly} one mounted
    // read-only, {relative-share} the share's path from the current folder, {plain} a folder
    // on no share, {program} the program's folder. A refused command leaves the file as it
    // was (storeType empty).
    void run_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("storeType");
        QTest::addColumn<QString>("storePath");
        // Exit code 2 with this text marks a malformed command line, unlike code 1, which marks a
        // well-formed command whose folder is refused.
        const QString usage =
            QStringLiteral("Usage: Rostrix --set-location NETWORK <folder> | LOCAL | FLOPPY [<folder>]");
        // Prepends the "--set-location" switch, so each row lists only the words after it.
        const auto args = [](std::initializer_list<const char *> words) {
            QStringList list{QStringLiteral("--set-location")};
            for (const char *w : words)
                list << QString::fromUtf8(w);
            return list;
        };

        // The stored path and the report get a trailing slash that the argument lacked.
        QTest::addRow("network share") << args({"NETWORK", "{share}"}) << 0
                                       << QStringLiteral("Records are stored in {share}/ (NETWORK).")
                                       << QStringLiteral("NETWORK") << QStringLiteral("{share}/");
        // A path relative to the current folder is turned into the same absolute share path.
        QTest::addRow("network share, relative")
            << args({"NETWORK", "{relative-share}"}) << 0 << QStringLiteral("Records are stored in {share}/ (NETWORK).")
            << QStringLiteral("NETWORK") << QStringLiteral("{share}/");
        QTest::addRow("network, folder inside the share")
            << args({"NETWORK", "{share}/class4/"}) << 0
            << QStringLiteral("Records are stored in {share}/class4/ (NETWORK).") << QStringLiteral("NETWORK")
            << QStringLiteral("{share}/class4/");
        // The folder exists but is not on a mounted file system, so NETWORK refuses it with
        // MountPoint's own text.
        QTest::addRow("network, not mounted")
            << args({"NETWORK", "{plain}"}) << 1 << MountPoint::notMountedText(QStringLiteral("{plain}")) << QString()
            << QString();
        QTest::addRow("network, missing folder")
            << args({"NETWORK", "{plain}/gone"}) << 1 << QStringLiteral("The folder {plain}/gone does not exist.")
            << QString() << QString();
        // The message carries the system's error text for the failed write test.
        QTest::addRow("network, read-only share")
            << args({"NETWORK", "{readonly}"}) << 1
            << QStringLiteral("Cannot write in the folder {readonly}: Read-only file system") << QString() << QString();
        QTest::addRow("network without folder") << args({"NETWORK"}) << 2 << usage << QString() << QString();
        // LOCAL takes no folder; it stores in the program folder, given here as m_program with a
        // trailing slash.
        QTest::addRow("local") << args({"LOCAL"}) << 0 << QStringLiteral("Records are stored in {program}/ (LOCAL).")
                               << QStringLiteral("LOCAL") << QStringLiteral("{program}/");
        QTest::addRow("local with a folder") << args({"LOCAL", "{plain}"}) << 2 << usage << QString() << QString();
        // FLOPPY without a folder uses defaultDiskRoot() exactly as that function returns it.
        QTest::addRow("floppy") << args({"FLOPPY"}) << 0
                                << QStringLiteral("Records are stored in %1 (FLOPPY).").arg(defaultDiskRoot())
                                << QStringLiteral("FLOPPY") << defaultDiskRoot();
        // Unlike NETWORK, FLOPPY accepts a folder that is not a mount point.
        QTest::addRow("floppy, removable drive")
            << args({"FLOPPY", "{plain}"}) << 0 << QStringLiteral("Records are stored in {plain}/ (FLOPPY).")
            << QStringLiteral("FLOPPY") << QStringLiteral("{plain}/");
        QTest::addRow("floppy, missing drive")
            << args({"FLOPPY", "{plain}/gone"}) << 1 << QStringLiteral("The folder {plain}/gone does not exist.")
            << QString() << QString();
        QTest::addRow("wrong type") << args({"SERVER", "{plain}"}) << 2 << usage << QString() << QString();
        // The storage type is matched case-sensitively, so lower case is a usage error.
        QTest::addRow("type in lower case") << args({"network", "{share}"}) << 2 << usage << QString() << QString();
        QTest::addRow("no type") << args({}) << 2 << usage << QString() << QString();
        // An empty folder argument counts as a missing one and gets the usage text, not a folder
        // error.
        QTest::addRow("empty folder") << args({"NETWORK", ""}) << 2 << usage << QString() << QString();
        QTest::addRow("one word too many") << args({"NETWORK", "{share}", "x"}) << 2 << usage << QString() << QString();
    }
    void run()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        QFETCH(QString, storeType);
        QFETCH(QString, storePath);

        ScratchDisk share;
        ScratchDisk readOnly;
        const QString words = arguments.join(QLatin1Char(' '));
        // Only rows that name a share need real mounts; "share}" matches both "{share}" and
        // "{relative-share}".
        if (words.contains(QLatin1String("share}")) || words.contains(QLatin1String("{readonly}"))) {
            if (!share.mounted() || !readOnly.mounted())
                QSKIP(qPrintable(share.why()));
            // The "class4" folder is needed by the row that stores inside the share.
            QVERIFY(QDir().mkpath(share.filePath(QStringLiteral("class4"))));
            QVERIFY(readOnly.makeReadOnly());
        }
        // The not-mounted row would wrongly succeed if the temporary folder already sat under a
        // mount point of its own.
        if (message == MountPoint::notMountedText(QStringLiteral("{plain}")) && MountPoint::underMountPoint(m_plain))
            QSKIP("the temporary folder lies under a mount point of its own");

        // Used on the arguments and on the expected texts, so both sides carry the same absolute
        // paths.
        const auto fill = [&](QString text) {
            return text.replace(QLatin1String("{relative-share}"), QDir::current().relativeFilePath(share.path()))
                .replace(QLatin1String("{share}"), share.path())
                .replace(QLatin1String("{readonly}"), readOnly.path())
                .replace(QLatin1String("{plain}"), m_plain)
                .replace(QLatin1String("{program}"), m_program);
        };
        for (QString &word : arguments)
            word = fill(word);

        const LocationCommand::Result result = LocationCommand::run(arguments, m_program);
        QCOMPARE(result.exitCode, exitCode);
        // A successful run writes its report to output and leaves error empty; a failing run does
        // the reverse.
        QCOMPARE(exitCode == 0 ? result.output : result.error, fill(message));
        QCOMPARE(exitCode == 0 ? result.error : result.output, QString());
        // After a successful command only the type and path change and StorePath16 is emptied;
        // every other key stays as it was.
        const QByteArray after = storeType.isEmpty() ? kBefore : settingsText(storeType, fill(storePath), QString());
        QCOMPARE(readFile(iniPath()), after);
    }

    // A settings file that cannot be replaced is reported and keeps its content.
    void settingsFileNotWritable()
    {
        ScratchDisk disk;
        if (!disk.mounted())
            QSKIP(qPrintable(disk.why()));
        const QString program = disk.filePath(QStringLiteral("COMMON"));
        const QString ini = disk.filePath(QStringLiteral("TANDORIX.INI"));
        QVERIFY(QDir().mkpath(program));
        QVERIFY(writeFile(ini, kBefore));
        // The whole scratch disk becomes read-only after the file is written, so the command can
        // read the settings file but cannot replace it.
        QVERIFY(disk.makeReadOnly());

        const LocationCommand::Result result =
            LocationCommand::run({QStringLiteral("--set-location"), QStringLiteral("LOCAL")}, program);
        QCOMPARE(result.exitCode, 1);
        // The reported path is whatever Settings::filePath computes for this program folder.
        QCOMPARE(result.error, RecordsTexts::settingsNotWritten(Settings::filePath(program, true)));
        QCOMPARE(readFile(ini), kBefore);
    }
};

QTEST_MAIN(TestLocationCommand)
#include "tst_locationcommand.moc"
