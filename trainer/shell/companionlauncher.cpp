/*
 * Finds and starts the companion programs by path. start checks the file before launching it
 * detached, with the program's own folder as its working directory, and reports any problem as
 * text.
 */
#include "trainer/shell/companionlauncher.h"

#include "common/pathnames.h"

#include <QFileInfo>
#include <QProcess>

namespace drill {

namespace Companion {

QString recordsProgram(const QString &programFolder)
{
#ifdef Q_OS_WIN
    // The records program sits in a COMMON subfolder and is found with resolvePath; the editor
    // sits in the program folder itself and uses resolve.
    return PathNames::resolvePath(programFolder, QStringLiteral("COMMON/ROSTRIX.EXE"));
#else
    return PathNames::resolvePath(programFolder, QStringLiteral("COMMON/Rostrix"));
#endif
}

QString editorProgram(const QString &programFolder)
{
#ifdef Q_OS_WIN
    return PathNames::resolve(programFolder, QStringLiteral("Listwright.exe"));
#else
    return PathNames::resolve(programFolder, QStringLiteral("Listwright"));
#endif
}

QString start(const QString &program)
{
    const QFileInfo info(program);
    // These checks come before the launch so the message can name the path.
    if (!info.exists())
        return QStringLiteral("The program file was not found (%1).").arg(program);
    if (!info.isExecutable())
        return QStringLiteral("The program file is not executable (%1).").arg(program);
    QProcess process;
    process.setProgram(program);
    process.setWorkingDirectory(info.absolutePath());
    if (!process.startDetached()) {
        const QString reason = process.errorString();
        // errorString can be empty, hence the general text.
        return reason.isEmpty() ? QStringLiteral("The program could not be started.") : reason;
    }
    return QString();
}

} // namespace Companion

} // namespace drill
