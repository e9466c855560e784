#include "rostrix/folderpicker.h"

#include <QFileDialog>

namespace drill {

QString DialogFolderPicker::pickFolder(QWidget *owner, const QString &title)
{
    return QFileDialog::getExistingDirectory(owner, title, QString(), QFileDialog::ShowDirsOnly);
}

} // namespace drill
