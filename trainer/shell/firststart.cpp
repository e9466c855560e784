/*
 * Keeps the marker file's path, fixed once from the given folder or the per-user application data
 * location. present tests whether the file exists; record creates the folders and writes an empty
 * file.
 */
#include "trainer/shell/firststart.h"

#include "common/wholefile.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace drill {

FirstStartMarker::FirstStartMarker(const QString &folder)
{
    const QString base = folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) : folder;
    m_path = QDir(base).filePath(QString::fromLatin1(kFileName));
}

bool FirstStartMarker::present() const
{
    return QFileInfo::exists(m_path);
}

bool FirstStartMarker::record() const
{
    if (!QDir().mkpath(QFileInfo(m_path).absolutePath()))
        return false;
    return WholeFile::replace(m_path, QByteArray()).ok();
}

} // namespace drill
