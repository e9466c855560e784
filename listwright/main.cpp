// Listwright, the teacher's master list editor.
#include "common/programinfo.h"
#include "common/system/drives.h"
#include "common/ui/appearance.h"
#include "common/ui/prompts.h"
#include "listwright/listwrightapp.h"
#include "listwright/masterlistwindow.h"
#include "listwright/programtexts.h"
#include "listwright/transfercommand.h"

#include <QApplication>
#include <QGuiApplication>
#include <QTextStream>

using namespace drill;

int main(int argc, char *argv[])
{
    QStringList words;
    // The program name is left out, and arguments are decoded with the local 8-bit codec, because
    // the info and transfer checks below run before any application object exists.
    for (int i = 1; i < argc; ++i)
        words.append(QString::fromLocal8Bit(argv[i]));
    // An information request prints its answer and exits with 0, without creating any application
    // object or window.
    if (const ProgramInfo::Asked asked = ProgramInfo::asked(words); asked != ProgramInfo::Asked::Nothing) {
        QTextStream(stdout) << ProgramInfo::answer(ProgramInfo::Program::Listwright, asked);
        return 0;
    }
    if (TransferCommand::wanted(words)) {
        // No window: fonts measure items for the flash-width rule, on the screen's platform
        // where there is one and off-screen otherwise.
        if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
            && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        // Only a QGuiApplication is created: font measuring needs a platform, but no widgets are
        // shown.
        QGuiApplication app(argc, argv);
        // Items are measured with the main window's static rule and no paint device, the same
        // width rule the editor applies when it saves a list.
        const TransferCommand::Result result =
            TransferCommand::run(app.arguments().mid(1), QCoreApplication::applicationDirPath(),
                                 [](const QString &item) { return MasterListWindow::measureItem(item); });
        QTextStream err(stderr);
        // Problems go to stderr and the summary goes to stdout; the exit code comes from the
        // transfer result.
        for (const QString &problem : result.problems)
            err << problem << '\n';
        if (!result.done.isEmpty())
            QTextStream(stdout) << result.done << '\n';
        return result.exitCode;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(ProgramTexts::kProgramTitle));
    QApplication::setQuitOnLastWindowClosed(true);
    Appearance::applyFromSettingsFile(QCoreApplication::applicationDirPath(), false);

    SystemDrives drives;
    MessageBoxPrompts prompts;
    ListwrightApp listwright(QCoreApplication::applicationDirPath(),
                             ListwrightApp::isConstructionMode(QCoreApplication::arguments()), drives, prompts);
    // Every exit path in ListwrightApp arrives here, and its code ends the event loop; a failed
    // start returns 1 before the loop runs.
    QObject::connect(&listwright, &ListwrightApp::finished, &app, [](int code) { QCoreApplication::exit(code); });
    if (!listwright.start())
        return 1;
    return app.exec();
}
