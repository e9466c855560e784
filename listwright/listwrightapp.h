#pragma once
// The start routine of the master list editor and the objects it owns for the run: the
// drive window first, then the main window once the lists have a place.
#include "common/system/drives.h"
#include "common/ui/documentopener.h"
#include "common/ui/prompts.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

namespace drill {

class DriveWindow;
class MasterListWindow;

class ListwrightApp : public QObject
{
    Q_OBJECT
public:
    // True when the arguments after the program name are exactly "FABRICATE".
    static bool isConstructionMode(const QStringList &arguments);

    // `documents` is how the help page reaches a program of the system (the system's own
    // when left unset).
    ListwrightApp(const QString &programFolder, bool constructionMode, const DriveProvider &drives, Prompts &prompts,
                  DocumentOpener::System documents = {});
    ~ListwrightApp() override;

    // Checks the screen and shows the drive window; false when the program must end.
    bool start();
    // Opens the help page with the system's program for it, or in the program's own help
    // viewer over the open window; shows why when it cannot.
    void showHelp();

    QString wordsFolder() const { return m_words; }
    DriveWindow *driveWindow() const { return m_drive.get(); }
    MasterListWindow *mainWindow() const { return m_main.get(); }

signals:
    void finished(int exitCode);

private:
    void openMainWindow(const QString &distributionFolder);

    QString m_programFolder;
    QString m_words;
    bool m_construction;
    const DriveProvider &m_drives;
    Prompts &m_prompts;
    DocumentOpener::System m_documents;
    std::unique_ptr<DriveWindow> m_drive;
    std::unique_ptr<MasterListWindow> m_main;
};

} // namespace drill
