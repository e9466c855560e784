#include "common/ui/documentopener.h"

#include "common/ui/helpviewer.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>

namespace drill {

namespace {

#if !defined(Q_OS_WIN) && !defined(Q_OS_MACOS)
constexpr int kQueryMs = 3000;
#endif

// Whether the system has a program for files like `path`. Windows and macOS answer through
// their own shell when the file is handed over. Elsewhere documents go to xdg-open, which
// succeeds at starting even when no program is registered for the type; so the type's
// registered program is asked for first.
bool systemHasProgramFor(const QString &path)
{
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    Q_UNUSED(path);
    return true;
#else
    if (QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty())
        return false;
    const QString mimeType = QMimeDatabase().mimeTypeForFile(path).name();
    QProcess query;
    query.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), mimeType});
    if (!query.waitForFinished(kQueryMs)) {
        query.kill();
        query.waitForFinished();
        return false;
    }
    return query.exitStatus() == QProcess::NormalExit && query.exitCode() == 0
           && !query.readAllStandardOutput().trimmed().isEmpty();
#endif
}

} // namespace

DocumentOpener::DocumentOpener(System system, QWidget *owner)
    : m_system(std::move(system)), m_owner(owner)
{
    if (!m_system.hasProgramFor)
        m_system.hasProgramFor = systemHasProgramFor;
    if (!m_system.open)
        m_system.open = [](const QUrl &url) { return QDesktopServices::openUrl(url); };
}

bool DocumentOpener::isHelpPage(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1String("htm") || suffix == QLatin1String("html");
}

QString DocumentOpener::open(const QString &path) const
{
    const QFileInfo info(path);
    if (!info.dir().exists())
        return QString::fromLatin1(DocumentTexts::kPathNotFound);
    if (!info.exists())
        return QString::fromLatin1(DocumentTexts::kFileNotFound);
    const QString file = info.absoluteFilePath();
    if (m_system.hasProgramFor(file) && m_system.open(QUrl::fromLocalFile(file)))
        return QString();
    if (isHelpPage(file)) {
        HelpViewer::showPage(file, m_owner);
        return QString();
    }
    return QString::fromLatin1(DocumentTexts::kNoProgram);
}

} // namespace drill
