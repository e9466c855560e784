#pragma once
// A trainer installation in a temporary folder for the shell's tests: settings file,
// flash font and a store of student folders, with the program started on a virtual
// clock and dialogs answered by a stand-in.
#include "common/inifile.h"
#include "trainer/engine/virtualwaiter.h"
#include "trainer/shell/drillo.h"
#include "scriptedprompts.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

using namespace drill;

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
        QDir().mkpath(path);
        if (!name.isEmpty()) {
            QFile id(path + QStringLiteral("/REPORT"));
            if (id.open(QIODevice::WriteOnly))
                id.write(QByteArray("12-13-26") + name.toLatin1().leftJustified(16, ' ')
                         + QByteArray("# 12-13-26").leftJustified(24, ' '));
        }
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
        drillo = std::make_unique<Drillo>(setup);
        return drillo->start();
    }

    VirtualWaiter waiter;
    ScriptedPrompts prompter;
    // The system has no program for help pages: they open in the program's own viewer,
    // never in a browser of the machine running the tests.
    DocumentOpener::System documents{[](const QString &) { return false; }, [](const QUrl &) { return false; }};
    std::unique_ptr<Drillo> drillo;

private:
    QTemporaryDir m_dir;
};
