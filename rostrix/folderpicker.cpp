/*
 * Wraps the system's modal file dialogs, so each call waits until the user chooses or cancels.
 */
#include "rostrix/folderpicker.h"

#include <QFileDialog>

namespace drill {

QString DialogFolderPicker::pickFolder(QWidget *owner, const QString &title)
{
    // No starting folder is passed, so the dialog opens at its own default place.
    return QFileDialog::getExistingDirectory(owner, title, QString(), QFileDialog::ShowDirsOnly);
}

QString DialogFolderPicker::pickSaveFile(QWidget *owner, const QString &title, const QString &suggested,
                                         const QString &filter)
{
    return QFileDialog::getSaveFileName(owner, title, suggested, filter);
}

} // namespace drill
