#pragma once
// The "List Distribution" window: explains the program and lets the teacher choose the
// removable drive that carries the lists to other computers, or this computer only.
// "Edit Lists" prepares the chosen drive and hands its words folder on.
#include <QList>
#include <QString>
#include <QWidget>

#include "listwright/drivelist.h"

class QLabel;
class QListWidget;
class QPushButton;
class QTimer;

namespace drill {

class Prompts;

class DriveWindow : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kRefreshMs = 5000;

    DriveWindow(const DriveProvider &drives, Prompts &prompts, const QString &programFolder, const QString &wordsFolder,
                bool constructionMode, QWidget *parent = nullptr);

    // Sets the title from the build text of the settings file.
    void GET_BUILDINFO();
    // Lists "< This Computer Only >" and the removable drives, keeping the selected drive.
    void refreshDrives();
    // Empty for this computer only, else the chosen drive's root.
    QString distributionFolder() const { return m_distribution; }

    // The explanation, its pieces joined as the window shows them.
    static QString explanation();

public slots:
    void editLists();

signals:
    // The drive is prepared (or none was chosen): `distributionFolder` is the drive's
    // words folder, empty for this computer only.
    void listsChosen(const QString &distributionFolder);
    void helpRequested();
    void cancelled();

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // Takes the line's drive as the distribution folder. A drive whose files cannot be
    // reached leaves "Edit Lists" off; `report` says so to the teacher, which only a line
    // the teacher picked does: the refresh picks the line again every few seconds.
    void driveClicked(int row, bool report);

    const DriveProvider &m_drives;
    Prompts &m_prompts;
    QString m_programFolder;
    QString m_wordsFolder;
    bool m_construction;
    QList<RemovableDrive> m_listed;
    QString m_distribution;
    bool m_chosen = false;

    QLabel *m_explanation = nullptr;
    QListWidget *m_list = nullptr;
    QPushButton *m_edit = nullptr;
    QTimer *m_timer = nullptr;
};

} // namespace drill
