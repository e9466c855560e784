#include "listwright/filechooser.h"

#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

namespace drill {

namespace {

// Files a teacher keeps are looked for, and put, in the documents folder (the home folder
// where there is none).
QString documents()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(folder).exists() ? folder : QDir::homePath();
}

} // namespace

QString DialogFileChooser::openFile(QWidget *owner, const QString &title, const QString &filter)
{
    return QFileDialog::getOpenFileName(owner, title, documents(), filter);
}

QString DialogFileChooser::saveFile(QWidget *owner, const QString &title, const QString &suggested,
                                    const QString &filter)
{
    return QFileDialog::getSaveFileName(owner, title, QDir(documents()).filePath(suggested), filter);
}

} // namespace drill
