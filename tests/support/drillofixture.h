#pragma once
// A trainer installation in a temporary folder for the shell's tests: settings file,
// flash font and a store of student folders, with the program started on a virtual
// clock, dialogs answered by a stand-in, and its window's widgets found and typed into.
#include "common/inifile.h"
#include "trainer/engine/virtualwaiter.h"
#include "trainer/shell/drillo.h"
#include "trainer/shell/mainwindow.h"
#include "scriptedprompts.h"
#include "studentfixture.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace drill;

// The trainer's widget of that objectName, or null.
template<typename T = QWidget>
T *child(Drillo &d, const char *name)
{
    return d.window().findChild<T *>(QString::fromLatin1(name));
}

class DrilloFixture
{
public:
    DrilloFixture()
    {
        QDir root(m_dir.path());
        root.mkpath(QStringLiteral("program"));
        root.mkpath(QStringLiteral("store"));
        root.mkpath(QStringLiteral("marker"));
        setStorage(QStringLiteral("LOCAL"), storePath());
        QFile::copy(fontFile(), programFolder() + QStringLiteral("/RUREDAV.TTF"));
    }

    // A sans-serif TrueType file of the font packages the build installs.
    static QString fontFile()
    {
        for (const char *path : {"/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf",
                                 "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                                 "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"})
            if (QFile::exists(QString::fromLatin1(path)))
                return QString::fromLatin1(path);
        return QString();
    }

    QString programFolder() const { return m_dir.filePath(QStringLiteral("program")); }
    QString storePath() const { return m_dir.filePath(QStringLiteral("store")) + QLatin1Char('/'); }
    QString markerFolder() const { return m_dir.filePath(QStringLiteral("marker")); }

    void setStorage(const QString &type, const QString &path)
    {
        IniFile ini(programFolder() + QStringLiteral("/TANDORIX.INI"), QStringLiteral("Quorvane Software"));
        ini.write(QStringLiteral("StoreType"), type);
        ini.write(QStringLiteral("StorePath"), path);
    }

    // A student folder with its identification file (or without, when `name` is empty).
    QString addStudent(const QString &folder, const QString &name, const QString &under = QString())
    {
        const QString path = (under.isEmpty() ? storePath() : under) + folder;
        if (name.isEmpty())
            QDir().mkpath(path);
        else
            writeFile(path + QStringLiteral("/REPORT"), StudentFixture::identification(name.toLatin1(), QDate(2026, 12, 13)));
        return path;
    }

    // Starts the trainer through its start-up sequence; the welcome panel is skipped
    // unless `firstStart`.
    Drillo::Started start(bool firstStart = false)
    {
        if (!firstStart)
            QFile(markerFolder() + QStringLiteral("/welcome-shown")).open(QIODevice::WriteOnly);
        Drillo::Setup setup;
        setup.programFolder = programFolder();
        setup.commandLine = QStringLiteral("<NODELAY>");
        setup.markerFolder = markerFolder();
        setup.configFolders = QStringList{m_dir.filePath(QStringLiteral("config"))};
        setup.singleInstance = false;
        setup.waiter = &waiter;
        setup.prompter = &prompter;
        setup.documents = documents;
        setup.storeLimit = storeLimit;
        setup.storeProbe = storeProbe;
        drillo = std::make_unique<Drillo>(setup);
        return drillo->start();
    }

    // The started trainer's widget of that objectName, or null.
    template<typename T = QWidget>
    T *child(const char *name) const
    {
        return ::child<T>(*drillo, name);
    }

    // Types `password` into the sign-in prompt, as the student does, and presses Enter.
    void typePassword(const QString &password)
    {
        auto *txt = child<QLineEdit>("txt");
        QVERIFY(txt->isVisible());
        drillo->window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&drillo->window()));
        txt->setFocus();
        QTest::keyClicks(txt, password);
        QTest::keyClick(txt, Qt::Key_Return);
    }

    VirtualWaiter waiter;
    ScriptedPrompts prompter;
    // The system has no program for help pages: they open in the program's own viewer,
    // never in a browser of the machine running the tests.
    DocumentOpener::System documents{[](const QString &) { return false; }, [](const QUrl &) { return false; }};
    // How sign-in asks the store path: the system's probe within the program's limit,
    // unless a test sets its own.
    std::chrono::milliseconds storeLimit = Reachability::kDefaultLimit;
    Reachability::Probe storeProbe;
    std::unique_ptr<Drillo> drillo;

private:
    QTemporaryDir m_dir;
};
