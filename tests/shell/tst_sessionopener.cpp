// Opening a student's session on real folders: which folder a password names and what a
// refusal says, a store path that does not answer or is not on a mounted share, the list
// file made ready and old leftovers of writes removed, the greeting and today's points read
// from the report, and the preferences and options files prepared with the session marker.
#include "common/sessionmarker.h"
#include "common/studentfolder.h"
#include "common/system/mountpoint.h"
#include "common/wordlist.h"
#include "trainer/shell/session.h"
#include "trainer/shell/sessionopener.h"

#include "reportbytes.h"
#include "scratchdisk.h"
#include "studentfixture.h"
#include "testfiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>

using namespace drill;

Q_DECLARE_METATYPE(drill::StoreType)

namespace {
// The day that readReport is asked about; the report records below are dated relative to it.
constexpr int kToday = 9000;

// One session record dated `day` with `tenths` points.
QByteArray recordOn(int day, int tenths)
{
    // Only the day and the points are set; every other field keeps its ReportBytes default.
    ReportBytes::Fields fields;
    fields.day = day;
    fields.pointTenths = tenths;
    return ReportBytes::record(fields);
}

// Where the store of a store check lies.
enum class Store { Plain, Missing, File, Hung, Tmpfs };

// A probe that hangs, as a stat on a network mount gone away does, until released.
struct HungMount
{
    std::mutex mutex;
    std::condition_variable released;
    bool open = false;

    // The flag is set under the mutex before notifying, so a probe that checks the predicate just
    // before waiting cannot miss the release and block for ever.
    void release()
    {
        {
            std::lock_guard lock(mutex);
            open = true;
        }
        released.notify_all();
    }
};
} // namespace

// Needed so that Store can be a QTest column and be read back with QFETCH.
Q_DECLARE_METATYPE(Store)

class TestSessionOpener : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // An absolute path inside the temporary folder.
    QString path(const QString &relative) const { return m_dir.filePath(relative); }

    // A session over the store (folder storage) or the drive (disk storage) `place`.
    Session sessionOn(StoreType type, const QString &place) const
    {
        Session session;
        // The trailing slash lets folder names be appended directly to the store path.
        session.storage = StorageSettings{type, path(place) + QLatin1Char('/'), true};
        return session;
    }

private slots:
    // Runs before every row, so files left by one row never show up in the next row's snapshot.
    void init()
    {
        QVERIFY(m_dir.isValid());
        // removeRecursively deletes the folder itself as well, so it is made again at once.
        QDir(m_dir.path()).removeRecursively();
        QVERIFY(QDir().mkpath(m_dir.path()));
    }

    // An empty folder column means that no folder is found. The error is compared as errors.text()
    // returns it, with its leading '#'. The notice column is a prefix only, because the conversion
    // notice ends with a reason.
    void findStudent_data()
    {
        QTest::addColumn<StoreType>("type");
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("folder"); // found, relative to the temporary folder
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("notice"); // its beginning

        // A null string stands in the columns where nothing is expected.
        const QString none;
        const QString refused = QStringLiteral("#Password not accepted.");
        QTest::addRow("no password") << StoreType::Local << "store" << "" << none
                                     << "#No password was entered - try again." << none;
        QTest::addRow("folder without REPORT") << StoreType::Local << "store" << "EMPTY" << none << refused << none;
        QTest::addRow("no such folder") << StoreType::Local << "store" << "NOBODY" << none << refused << none;
        // A password that climbs out of the store is refused with the same words as a missing
        // folder, so it does not reveal that the outside folder exists.
        QTest::addRow("leaves the store") << StoreType::Local << "store" << "../OUT" << none << refused << none;
        QTest::addRow("dot-dot") << StoreType::Local << "store" << ".." << none << refused << none;
        QTest::addRow("lower case finds the upper-case folder")
            << StoreType::Local << "store" << "abc" << "store/ABC/" << none << none;
        // With disk storage the drive itself is the student folder: no password is read, and the
        // drive needs a student's files.
        QTest::addRow("no student disk") << StoreType::Floppy << "blank" << "" << none << "#Not a Student Disk." << none;
        QTest::addRow("student disk, whatever was typed")
            << StoreType::Floppy << "drive" << "" << "drive/" << none << none;
        // The folder is found and reported in found.folder, yet the list file cannot be made
        // there, so an error comes with it.
        QTest::addRow("list file cannot be made") << StoreType::Local << "store" << "LOCKED" << "store/LOCKED/"
                                                  << "#Problem saving lists!" << none;
        // The folder is found and there is no error, but a notice tells why the older list could
        // not be converted.
        QTest::addRow("old list file cannot be converted")
            << StoreType::Local << "store" << "OLD" << "store/OLD/" << none
            << "An error occurred while processing your word list: ";
    }

    void findStudent()
    {
        QFETCH(StoreType, type);
        QFETCH(QString, place);
        QFETCH(QString, password);
        QFETCH(QString, folder);
        QFETCH(QString, error);
        QFETCH(QString, notice);
        // Every row builds the same tree, so each password meets the same neighbours.
        QVERIFY(StudentFixture::makeStudent(path(QStringLiteral("store/ABC")), "Demo Kid"));
        QVERIFY(QDir().mkpath(path(QStringLiteral("store/EMPTY"))));
        // A student folder beside the store, which a password must not reach.
        QVERIFY(StudentFixture::makeStudent(path(QStringLiteral("OUT")), "Outsider"));
        // A folder holds the list file's name: the file cannot be made.
        QVERIFY(StudentFixture::makeStudent(path(QStringLiteral("store/LOCKED")), "Locked Out"));
        // A folder with something inside takes the list file's name, so no file can be created
        // under it.
        QVERIFY(QDir().mkpath(path(QStringLiteral("store/LOCKED/KLXW.DAT/inside"))));
        // An older list file whose conversion cannot write its temporary file.
        QVERIFY(StudentFixture::makeStudent(path(QStringLiteral("store/OLD")), "Old Hand"));
        // An older list file is present, and a folder named like the conversion's temporary file
        // makes that conversion fail.
        QVERIFY(writeFile(path(QStringLiteral("store/OLD/WORDS")), QByteArray(900, 'x')));
        QVERIFY(QDir().mkpath(path(QStringLiteral("store/OLD/TEMP.dat"))));
        QVERIFY(StudentFixture::makeStudent(path(QStringLiteral("drive")), "Disk Kid"));
        QVERIFY(QDir().mkpath(path(QStringLiteral("blank"))));
        // Taken before the call, so that any file written or left behind shows up in the
        // comparison at the end.
        const QMap<QString, QByteArray> before = snapshot(m_dir.path());

        Session session = sessionOn(type, place);
        // Preset so the test can tell that a failed lookup leaves studentFolder alone. It stays
        // "before/" when nothing is found and becomes the found absolute path otherwise.
        session.studentFolder = QStringLiteral("before/");
        const SessionOpener::Found found = SessionOpener(session).findStudent(password);

        // The table holds paths relative to the temporary folder; the opener returns absolute
        // ones.
        const QString expected = folder.isEmpty() ? QString() : path(folder);
        QCOMPARE(found.folder, expected);
        QCOMPARE(session.studentFolder, folder.isEmpty() ? QStringLiteral("before/") : expected);
        QCOMPARE(found.errors.text(), error);
        // The list-file failure must also carry the system's own reason.
        if (error == QLatin1String("#Problem saving lists!"))
            QVERIFY(!found.errors.errors().first().systemError.isEmpty());
        // startsWith("") is true for any notice, so the second condition is what checks that a
        // notice appears exactly when one is expected.
        QVERIFY2(found.notice.startsWith(notice) && found.notice.isEmpty() == notice.isEmpty(), qPrintable(found.notice));
        // ok() is true only when there is neither an error nor a notice. The OLD row, for example,
        // finds its folder and still is not ok().
        QCOMPARE(found.ok(), error.isEmpty() && notice.isEmpty());

        QMap<QString, QByteArray> after = snapshot(m_dir.path());
        // On success the one new file is the list file, holding kStudentListCount blank records.
        // take() removes it from the snapshot, so the comparison below checks that nothing else
        // changed.
        if (found.ok()) {
            // The student's 50 lists, blank.
            const QString lists = QDir(m_dir.path()).relativeFilePath(expected + QStringLiteral("KLXW.DAT"));
            QCOMPARE(after.take(lists), WordList::blankRecord().repeated(WordList::kStudentListCount));
        }
        // Nothing else was written, nor left behind by a failure.
        QCOMPARE(after, before);
    }

    // An empty error means the store answered and the sign-in went on.
    void storeCheck_data()
    {
        QTest::addColumn<StoreType>("type");
        QTest::addColumn<Store>("store");
        QTest::addColumn<QString>("error");
        const QString unreachable = QStringLiteral("#The student records folder cannot be reached. Ask your teacher.");
        QTest::addRow("local store") << StoreType::Local << Store::Plain << "";
        QTest::addRow("store missing") << StoreType::Local << Store::Missing << unreachable;
        // A file where the store should be fails reachability before the mount check is reached.
        QTest::addRow("store is a file") << StoreType::Network << Store::File << unreachable;
        QTest::addRow("no answer in time") << StoreType::Network << Store::Hung << unreachable;
        QTest::addRow("network share mounted") << StoreType::Network << Store::Tmpfs << "";
        // An existing folder that is not under a mount point passes reachability but fails the
        // network mount check.
        QTest::addRow("network store not mounted")
            << StoreType::Network << Store::Plain
            << "#The student records folder is not on a mounted network share. Ask your teacher.";
    }

    void storeCheck()
    {
        QFETCH(StoreType, type);
        QFETCH(Store, store);
        QFETCH(QString, error);
        // Only the Tmpfs row needs the scratch disk, so the other rows do not depend on mounting
        // one.
        std::optional<ScratchDisk> disk;
        QString root = m_dir.path();
        if (store == Store::Tmpfs) {
            disk.emplace();
            if (!disk->mounted())
                QSKIP(qPrintable(disk->why()));
            root = disk->path();
        } else if (type == StoreType::Network && MountPoint::underMountPoint(root)) {
            QSKIP("the temporary folder lies on a mounted file system of its own");
        }
        QVERIFY(StudentFixture::makeStudent(root + QStringLiteral("/store/ABC"), "Demo Kid"));
        if (store == Store::File)
            QVERIFY(writeFile(root + QStringLiteral("/file"), "not a folder"));
        // Missing and File are placed at the root, beside the store, which is still made, so only
        // the store path differs between rows.
        const QString place = store == Store::Missing ? QStringLiteral("/gone/")
                              : store == Store::File  ? QStringLiteral("/file/")
                                                      : QStringLiteral("/store/");
        const QMap<QString, QByteArray> before = snapshot(root);

        Session session;
        session.storage = StorageSettings{type, root + place, true};
        // The time the probe is given to answer. On the virtual clock below this is exactly how
        // far the clock moves in the Hung row.
        session.storeLimit = std::chrono::milliseconds(400);
        // Made for every row, so that release() below can be called without checking which row
        // runs.
        auto hung = std::make_shared<HungMount>();
        if (store == Store::Hung) {
            // Blocks until released and only then says reachable, which is after the limit has run
            // out.
            session.storeProbe = [hung](const QString &) {
                std::unique_lock lock(hung->mutex);
                hung->released.wait(lock, [&] { return hung->open; });
                return Reachability::Result::reachable();
            };
        }
        // The window's clock, virtual: waiting costs no real time.
        qint64 clock = 0;
        // The first function reads the clock and the second waits by moving it ahead, so a 400 ms
        // limit takes no real time.
        const Reachability::Waiting waiting{[&] { return clock; }, [&](int ms) {
                                                clock += ms;
                                                return true;
                                            }};
        const SessionOpener::Found found = SessionOpener(session).findStudent(QStringLiteral("ABC"), waiting);
        // Wakes the probe still blocked in the Hung row. The shared_ptr it captured keeps the
        // mutex and flag alive until it returns.
        hung->release();

        QCOMPARE(found.errors.text(), error);
        QCOMPARE(found.folder.isEmpty(), !error.isEmpty());
        // No answer: the limit passed on the window's clock, and no more.
        QCOMPARE(clock >= 400, store == Store::Hung);
        QVERIFY(clock <= 400);
        // A refused store is refused before any password lookup, so studentFolder stays empty and
        // no file changes.
        if (!error.isEmpty()) {
            // Nothing was looked up, so nothing was made.
            QCOMPARE(session.studentFolder, QString());
            QCOMPARE(snapshot(root), before);
        }
    }

    // Leftovers are files named after a student file plus a suffix. The test expects the hour-old
    // list leftover to be removed, the report leftover to be kept because it is only 10 seconds
    // old, and a suffixed file of another name to be kept whatever its age.
    void findStudentRemovesOldWriteLeftovers()
    {
        const QString folder = path(QStringLiteral("store/ABC/"));
        QVERIFY(StudentFixture::makeStudent(folder, "Demo Kid"));
        const QDateTime now = QDateTime::currentDateTimeUtc();
        QVERIFY(writeFile(folder + QStringLiteral("KLXW.DAT.Ab12Cd"), "cut off", now.addSecs(-3600)));
        QVERIFY(writeFile(folder + QStringLiteral("REPORT.000.Xy34Zw"), "being written", now.addSecs(-10)));
        QVERIFY(writeFile(folder + QStringLiteral("notes.txt.Ab12Cd"), "the teacher's", now.addSecs(-3600)));

        Session session = sessionOn(StoreType::Local, QStringLiteral("store"));
        QVERIFY(SessionOpener(session).findStudent(QStringLiteral("ABC")).ok());

        QVERIFY(!QFile::exists(folder + QStringLiteral("KLXW.DAT.Ab12Cd")));
        QVERIFY(QFile::exists(folder + QStringLiteral("REPORT.000.Xy34Zw")));
        QVERIFY(QFile::exists(folder + QStringLiteral("notes.txt.Ab12Cd")));
    }

    void greeting_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("greeting");
        QTest::addRow("student") << "Ann" << "Welcome, Ann.";
        // The name NOSAVE greets with the saving-off text instead of a welcome.
        QTest::addRow("saving off") << "NOSAVE" << "< Saving OFF >";
    }

    void greeting()
    {
        QFETCH(QString, name);
        QTEST(greetingText(name), "greeting");
    }

    void readReport_data()
    {
        // The records are appended after a header with the student's name. The value "folder"
        // instead puts a folder where the report should be.
        QTest::addColumn<QByteArray>("records"); // after the header; "folder": the report is a folder
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("lastSession");
        QTest::addColumn<int>("points");
        QTest::addColumn<QString>("error");

        // No report is written beforehand. readReport starts one with just the header, as checked
        // at the end, and the points are 0.
        QTest::addRow("first session") << QByteArray() << "Demo Kid" << "Last session was today." << 0 << "";
        // Today: -1.5 and +0.5 points; yesterday's 5 points do not count.
        QTest::addRow("points today below zero")
            << recordOn(kToday - 1, 50) + recordOn(kToday, -15) + recordOn(kToday, 5) << "Demo Kid"
            << "Last session was today." << -10 << "";
        // The newest record is three days before kToday: the text counts the days, and since
        // nothing is from today the points are 0.
        QTest::addRow("last session days ago") << recordOn(kToday - 3, 20) << "Demo Kid"
                                               << "Last session was 3 days ago." << 0 << "";
        // A report that cannot be read leaves the name and text empty and keeps the preset 7
        // points, so the failure changes nothing in the session.
        QTest::addRow("report cannot be read") << QByteArray("folder") << "" << "" << 7
                                               << "#Student Report Not Found";
    }

    void readReport()
    {
        QFETCH(QByteArray, records);
        QFETCH(QString, error);
        const QString folder = path(QStringLiteral("store/ABC/"));
        QVERIFY(StudentFixture::makeStudent(folder, "Demo Kid", false));
        if (records == "folder")
            QVERIFY(QDir().mkpath(folder + QStringLiteral("REPORT.000/inside")));
        else if (!records.isEmpty())
            QVERIFY(writeFile(folder + QStringLiteral("REPORT.000"), ReportBytes::header("Demo Kid") + records));

        Session session = sessionOn(StoreType::Local, QStringLiteral("store"));
        session.studentFolder = folder;
        // Preset to a value no row computes, so the error row can show that readReport did not
        // overwrite it.
        session.pointsTodayTenths = 7;
        const SessionOpener::Greeting greeting = SessionOpener(session).readReport(kToday);

        QCOMPARE(greeting.errors.text(), error);
        QCOMPARE(greeting.ok(), error.isEmpty());
        QTEST(greeting.lastSession, "lastSession");
        QTEST(session.studentName, "name");
        QTEST(session.pointsTodayTenths, "points");
        if (records.isEmpty()) // a first session starts the report
            QCOMPARE(readFile(folder + QStringLiteral("REPORT.000")), ReportBytes::header("Demo Kid"));
    }

    void prepareFiles_data()
    {
        // A folder takes the options file's name, so the options file cannot be made.
        QTest::addColumn<bool>("blocked"); // a folder holds the options file's name
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("opened");
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("marked"); // this program's session marker written
        QTest::addRow("new student") << false << "Demo Kid" << true << "" << true;
        QTest::addRow("options file cannot be made") << true << "Demo Kid" << false << "#Problem reading disk." << false;
        // Under the name NOSAVE the files are opened but no session marker is written.
        QTest::addRow("saving off") << false << "NOSAVE" << true << "" << false;
    }

    void prepareFiles()
    {
        QFETCH(bool, blocked);
        QFETCH(QString, name);
        QFETCH(QString, error);
        QFETCH(bool, marked);
        const QString folder = path(QStringLiteral("store/ABC/"));
        QVERIFY(StudentFixture::makeStudent(folder, name.toLatin1()));
        if (blocked)
            QVERIFY(QDir().mkpath(folder + QStringLiteral("kwopts.dat/inside")));

        Session session = sessionOn(StoreType::Local, QStringLiteral("store"));
        session.studentFolder = folder;
        // prepareFiles works on the preferences object already held in the session, as after a
        // sign-in.
        session.studentIni = StudentFolder::preferences(folder); // as found at sign-in
        session.studentName = name;
        // Set away from the default, so the check below shows that prepareFiles resets the options
        // to their defaults.
        session.options.setValue(OptionTable::ReciteFlashSpeed, 2);
        const SessionOpener::Prepared prepared = SessionOpener(session).prepareFiles();

        QTEST(prepared.opened, "opened");
        QCOMPARE(prepared.errors.text(), error);
        if (!error.isEmpty())
            QVERIFY(!prepared.errors.errors().first().systemError.isEmpty());
        // The options are on their defaults, whatever the student before had set.
        QCOMPARE(session.options.value(OptionTable::ReciteFlashSpeed), 6);
        // The options file object is set even when the file could not be made on disk.
        QVERIFY(session.optionsFile);
        // KWCONVERT1 is written as "True" only when the options file was made; in the blocked row
        // the key stays unread.
        QCOMPARE(session.studentIni.read(QStringLiteral("KWCONVERT1")), blocked ? QString() : QStringLiteral("True"));
        QCOMPARE(QFileInfo(folder + QStringLiteral("kwopts.dat")).isFile(), !blocked);
        if (!blocked)
            QCOMPARE(readFile(folder + QStringLiteral("kwopts.dat")), QByteArray(50 * 16, '\0'));
        // Ours means the marker in the folder names this session's `self`. Free means no marker
        // blocks the folder, both in the blocked row and in the saving-off row.
        QCOMPARE(SessionMarker::standing(SessionMarker::read(folder), session.self, QDateTime::currentDateTimeUtc()),
                 marked ? SessionMarker::Standing::Ours : SessionMarker::Standing::Free);
        // markedFolder is set only when the marker was written, so a later sign-out knows which
        // folder to clear.
        QCOMPARE(session.markedFolder, marked ? folder : QString());
    }
};

// Nothing in these tests makes a widget, so no QApplication is created.
QTEST_APPLESS_MAIN(TestSessionOpener)
#include "tst_sessionopener.moc"
