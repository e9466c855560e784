#pragma once
// Chooses a folder of the file system; tests give their own.
#include <QString>

class QWidget;

namespace drill {

class FolderPicker
{
public:
    virtual ~FolderPicker() = default;
    // The chosen folder, or the empty text when the user cancels.
    virtual QString pickFolder(QWidget *owner, const QString &title) = 0;
};

// The system's folder dialog, showing folders only.
class DialogFolderPicker : public FolderPicker
{
public:
    QString pickFolder(QWidget *owner, const QString &title) override;
};

} // namespace drill
