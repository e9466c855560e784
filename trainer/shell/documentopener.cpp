/*
 * Opens a document through a replaceable opener, checking the folder and then the file before
 * asking the system.
 */
#include "trainer/shell/documentopener.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>

DocumentOpener::DocumentOpener(std::function<bool(const QUrl &)> open)
    : m_open(open ? std::move(open) : [](const QUrl &url) { return QDesktopServices::openUrl(url); })
{
}

QString DocumentOpener::open(const QString &path) const
{
    const QFileInfo info(path);
    // The folder is checked first, so a missing path is reported as such rather than as a missing
    // file.
    if (!info.dir().exists())
        return QString::fromLatin1(DocumentTexts::kPathNotFound);
    if (!info.exists())
        return QString::fromLatin1(DocumentTexts::kFileNotFound);
    if (!m_open(QUrl::fromLocalFile(info.absoluteFilePath())))
        return QString::fromLatin1(DocumentTexts::kNoResources);
    return QString();
}
