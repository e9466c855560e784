// Plays one classroom computer for tools/check_share.sh: runs the real trainer of a staged
// installation (its settings file, its storage settings, the system's store probe and the
// real event loop) on an off-screen display, carries out a script of steps a pupil would
// take, and prints on standard output what the pupil was shown and what the files hold, one
// line per fact, for the script to check.
//
//   sharerun <installation> <password> <step>...
//   sharerun --make-student <installation> <password> <name>
//   sharerun --inspect <student folder>
//
// Steps:
//   signin       types the password and Enter; a question whether to go on is answered Yes
//   signin-no    the same, answered No
//   new <word>   opens list selection, presses New and types one item
//   save         presses Save in the list editor, and once more when the editor stays open
//   append <tag> <count>  appends <count> report records as finished exercises do; their
//                seconds are <tag> * 1000 + 1 .. <count> so that each can be found again
//   signout      Next Student
//   wait <file>  lets the program run until <file> exists (at most 120 s)
//   touch <file> makes <file>
//
// Lines printed: "question <text>", "message <text>", "signin <ms> <signed-in|refused>
// paints <n>", "new <offered number>", "save <open|closed> <number shown>", "append <n> ok|failed",
// "inspect ..." lines of --inspect. The window is redrawn on a 50 ms timer during sign-in;
// "paints" counts the paints that reached it, so a window thread that hung shows few.
#include "common/daynumber.h"
#include "common/report.h"
#include "common/storagesettings.h"
#include "common/studentfolder.h"
#include "common/wordlist.h"
#include "trainer/shell/drillo.h"
#include "trainer/shell/exercisecontroller.h"
#include "trainer/shell/listsandoptions.h"
#include "trainer/shell/mainwindow.h"
#include "common/ui/listeditorpanel.h"
#include "trainer/ui/listpages.h"
#include "scriptedprompts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>

using namespace drill;

namespace {

void say(const QString &line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

// Prints what the pupil is shown, as it is shown, and answers like ScriptedPrompts.
class ShownPrompts : public ScriptedPrompts
{
public:
    Answer message(const Message &m) override
    {
        say(QStringLiteral("message ") + m.text);
        return ScriptedPrompts::message(m);
    }
    bool confirm(const QString &question, QPoint at) override
    {
        say(QStringLiteral("question ") + question);
        return ScriptedPrompts::confirm(question, at);
    }
};

// Counts the paints of a widget.
class PaintCounter : public QObject
{
public:
    int paints = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// Lets the event loop run for `ms`.
void runFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

template<typename T = QWidget>
T *child(Drillo &d, const char *name)
{
    return d.window().findChild<T *>(QString::fromLatin1(name));
}

bool click(Drillo &d, const char *name)
{
    auto *button = child<QAbstractButton>(d, name);
    if (!button || !button->isEnabled())
        return false;
    button->click();
    return true;
}

int makeStudent(const QString &installation, const QString &password, const QString &name)
{
    IniFile settings;
    const StorageSettings storage = readStorageSettings(settings, installation, false);
    if (!storage.complete) {
        say(QStringLiteral("no storage settings in ") + settings.fileName());
        return 1;
    }
    const QString folder = StudentFolder::locate(storage, password);
    if (StudentFolder::isStudentFolder(folder)) {
        say(QStringLiteral("student kept ") + folder);
        return 0;
    }
    if (!QDir().mkpath(folder) || !StudentFolder::clearOldFiles(folder) || !StudentFolder::prepareCalcFolder(folder)
        || !StudentFolder::writeIdentification(folder, name, QDate::currentDate())) {
        say(QStringLiteral("cannot make the student folder ") + folder);
        return 1;
    }
    StudentFolder::removeLock(folder, StudentFolder::Lock::Options);
    StudentFolder::removeLock(folder, StudentFolder::Lock::Report);
    if (!Report(folder).open().outcome) {
        say(QStringLiteral("cannot start the report in ") + folder);
        return 1;
    }
    say(QStringLiteral("student made ") + folder);
    return 0;
}

int inspect(const QString &folder)
{
    QFile file(Report(folder).filePath());
    if (!file.open(QIODevice::ReadOnly)) {
        say(QStringLiteral("inspect report missing ") + file.fileName());
        return 1;
    }
    const QByteArray bytes = file.readAll();
    const ReportContent content = parseReport(bytes);
    // The header is one record long; everything after it whole records.
    const qint64 body = bytes.size() - SessionRecord::kSize;
    say(QStringLiteral("inspect report bytes %1 records %2 whole %3 name %4")
            .arg(bytes.size())
            .arg(content.records.size())
            .arg(body >= 0 && body % SessionRecord::kSize == 0 ? QStringLiteral("yes") : QStringLiteral("no"))
            .arg(QString::fromLatin1(content.headerName).trimmed()));
    QStringList seconds;
    for (const SessionRecord &r : content.records)
        seconds << QString::number(r.seconds);
    say(QStringLiteral("inspect seconds ") + seconds.join(u' '));
    const QString lists = WordList::studentListFilePath(folder);
    const WordList::RecordsRead read = WordList::readRecords(lists, 1);
    for (int n = 0; n < read.records.size(); ++n) {
        const QByteArray record = read.records.at(n).trimmed();
        if (!record.isEmpty())
            say(QStringLiteral("inspect list %1 %2").arg(n + 1).arg(QString::fromLatin1(record.left(40)).simplified()));
    }
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    say(QStringLiteral("inspect files ") + names.join(u' '));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Drillo::nameApplication();
    const QStringList args = app.arguments();
    if (args.size() == 5 && args.at(1) == QLatin1String("--make-student"))
        return makeStudent(args.at(2), args.at(3), args.at(4));
    if (args.size() == 3 && args.at(1) == QLatin1String("--inspect"))
        return inspect(args.at(2));
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: sharerun <installation> <password> <step>...\n");
        return 2;
    }

    QTemporaryDir own;
    QFile(own.filePath(QStringLiteral("welcome-shown"))).open(QIODevice::WriteOnly);
    ShownPrompts prompter;
    Drillo::Setup setup;
    setup.programFolder = QDir(args.at(1)).absolutePath();
    setup.commandLine = QStringLiteral("<NODELAY>");
    setup.markerFolder = own.path();
    setup.configFolders = QStringList{own.filePath(QStringLiteral("config"))};
    setup.singleInstance = false;
    setup.prompter = &prompter;
    setup.documents = DocumentOpener::System{[](const QString &) { return false; }, [](const QUrl &) { return false; }};
    Drillo d(setup);
    if (d.start() != Drillo::Started::Running) {
        say(QStringLiteral("start failed"));
        return 1;
    }
    d.window().show();
    const QString password = args.at(2);

    for (int i = 3; i < args.size(); ++i) {
        const QString step = args.at(i);
        const QString arg = i + 1 < args.size() ? args.at(i + 1) : QString();
        if (step == QLatin1String("signin") || step == QLatin1String("signin-no")) {
            prompter.answers = {step == QLatin1String("signin") ? Prompts::Answer::Yes : Prompts::Answer::No};
            auto *txt = child<QLineEdit>(d, "txt");
            if (!txt || !txt->isVisible()) {
                say(QStringLiteral("signin no prompt"));
                return 1;
            }
            PaintCounter counter;
            d.window().installEventFilter(&counter);
            QTimer redraw;
            QObject::connect(&redraw, &QTimer::timeout, &d.window(), [&] { d.window().repaint(); });
            redraw.start(50);
            txt->setText(password);
            QElapsedTimer clock;
            clock.start();
            QTest::keyClick(txt, Qt::Key_Return);
            const qint64 ms = clock.elapsed();
            redraw.stop();
            d.window().removeEventFilter(&counter);
            say(QStringLiteral("signin %1 %2 paints %3")
                    .arg(ms)
                    .arg(d.session().signedIn ? QStringLiteral("signed-in") : QStringLiteral("refused"))
                    .arg(counter.paints));
        } else if (step == QLatin1String("new")) {
            ++i;
            d.lists().showListSelection();
            if (!click(d, "cmdNewList")) {
                say(QStringLiteral("new unavailable"));
                continue;
            }
            ListPages &pages = d.lists().listPages();
            pages.editor()->itemBox()->setPlainText(arg);
            auto *numbers = child<QComboBox>(d, "cboListNo");
            say(QStringLiteral("new ") + (numbers ? numbers->currentText() : QStringLiteral("?")));
        } else if (step == QLatin1String("save")) {
            if (!click(d, "cmdEditSave")) {
                say(QStringLiteral("save unavailable"));
                continue;
            }
            // A save that was refused keeps the editor open with a free number offered:
            // the pupil presses Save once more.
            auto *numbers = child<QComboBox>(d, "cboListNo");
            for (int attempt = 0; attempt < 2; ++attempt) {
                const bool open = d.lists().listPages().editor()->itemBox()->isVisible();
                say(QStringLiteral("save %1 %2")
                        .arg(open ? QStringLiteral("open") : QStringLiteral("closed"))
                        .arg(numbers ? numbers->currentText() : QStringLiteral("?")));
                if (!open || attempt == 1 || !click(d, "cmdEditSave"))
                    break;
            }
        } else if (step == QLatin1String("append")) {
            const int tag = arg.toInt();
            const int count = i + 2 < args.size() ? args.at(i + 2).toInt() : 0;
            i += 2;
            int done = 0;
            for (int n = 1; n <= count && d.session().signedIn; ++n) {
                SessionRecord record;
                record.day = qint16(DayNumber::today());
                record.activity = 6;
                record.list = 31;
                record.scoreCount = 10;
                record.scoreTotal = 10;
                record.pointTenths = 10;
                record.seconds = qint16(tag * 1000 + n);
                if (!d.exercises().appendRecord(record))
                    break;
                ++done;
                runFor(5);
            }
            say(QStringLiteral("append %1 %2").arg(done).arg(done == count ? QStringLiteral("ok") : QStringLiteral("failed")));
        } else if (step == QLatin1String("signout")) {
            d.window().nextStudent();
            say(QStringLiteral("signout"));
        } else if (step == QLatin1String("wait")) {
            ++i;
            QElapsedTimer clock;
            clock.start();
            while (!QFile::exists(arg) && clock.elapsed() < 120000)
                runFor(50);
        } else if (step == QLatin1String("touch")) {
            ++i;
            QFile(arg).open(QIODevice::WriteOnly);
        } else {
            std::fprintf(stderr, "unknown step %s\n", qPrintable(step));
            return 2;
        }
    }
    d.window().nextStudent();
    return 0;
}
