#pragma once
// The storage location form: the teacher picks where student records live, and "OK"
// writes the choice to the shared settings file.
#include "common/storagesettings.h"
#include "common/system/drives.h"

#include <QDialog>
#include <QList>

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
namespace drill {

class FolderPicker;
class Prompts;
struct RecordsState;

// "Cancel" (or closing the form) leaves the storage type and path as they were before it
// opened, so that nothing is made where the settings file does not point.
class StorageWindow : public QDialog
{
    Q_OBJECT
public:
    StorageWindow(RecordsState &state, const DriveProvider &drives, FolderPicker &picker, Prompts &prompts,
               QWidget *parent = nullptr);

    static constexpr char kFolderPickerTitle[] = "Please select a Server folder.";

private:
    void rebuildMedia();
    void choiceClicked(int index);
    void mediaActivated(int index);
    bool browseForFolder();
    void okClicked();
    int selectedChoice() const;
    void selectChoice(int index);

    RecordsState &m_state;
    const DriveProvider &m_drives;
    FolderPicker &m_picker;
    Prompts &m_prompts;
    QList<RemovableDrive> m_driveList;
    QList<QRadioButton *> m_options;
    QComboBox *m_media = nullptr;
    QLabel *m_path = nullptr;
    QFrame *m_hint = nullptr;
    QPushButton *m_cancel = nullptr;
    bool m_loading = true;
    StoreType m_savedType;
    QString m_savedPath;
};

} // namespace drill
