#pragma once
// Chooses a folder of the file system, or a file to write; tests give their own.
#include <QString>

class QWidget;

namespace drill {

class FolderPicker
{
public:
    virtual ~FolderPicker() = default;
    // The chosen folder, or the empty text when the user cancels.
    virtual QString pickFolder(QWidget *owner, const QString &title) = 0;
    // A file to write, starting at `suggested`; `filter` as the file dialog takes it
    // ("CSV files (*.csv)"). The empty text when the user cancels.
    virtual QString pickSaveFile(QWidget *owner, const QString &title, const QString &suggested,
                                 const QString &filter) = 0;
};

// The system's file dialogs; the folder dialog shows folders only.
class DialogFolderPicker : public FolderPicker
{
public:
    QString pickFolder(QWidget *owner, const QString &title) override;
    QString pickSaveFile(QWidget *owner, const QString &title, const QString &suggested,
                         const QString &filter) override;
};

} // namespace drill
