/*
 * Starts the records program in one of three ways. Questions recognised by ProgramInfo are
 * answered on standard output. The class and location commands run without a window under a
 * QCoreApplication, and their exit code is returned. Otherwise the windowed program builds its
 * state, system drives, file dialogs, prompts and WidgetUi, and lets RecordsStart settle the
 * storage location, possibly through the storage form. It then reads the program settings and
 * wires window, controller and UI together before entering the event loop.
 */
#include "common/daynumber.h"
#include "common/programinfo.h"
#include "common/system/drives.h"
#include "common/ui/appearance.h"
#include "common/ui/prompts.h"
#include "rostrix/classview/classcommand.h"
#include "rostrix/folderpicker.h"
#include "rostrix/locationcommand.h"
#include "rostrix/recordscontroller.h"
#include "rostrix/recordsstate.h"
#include "rostrix/recordswindow.h"
#include "rostrix/startup.h"
#include "rostrix/widgetui.h"

#include <QApplication>
#include <QScreen>
#include <QTextStream>

using namespace drill;

int main(int argc, char *argv[])
{
    // The exports and the location setting for scripts run without a window (and without a
    // display).
    QStringList words;
    // The arguments are checked before any application object exists, so the windowless commands
    // never need a display.
    for (int i = 1; i < argc; ++i)
        words.append(QString::fromLocal8Bit(argv[i]));
    if (const ProgramInfo::Asked asked = ProgramInfo::asked(words); asked != ProgramInfo::Asked::Nothing) {
        QTextStream(stdout) << ProgramInfo::answer(ProgramInfo::Program::Rostrix, asked);
        return 0;
    }
    if (ClassCommand::wanted(words)) {
        // A core application supplies the program folder and the decoded arguments without opening
        // any display.
        QCoreApplication app(argc, argv);
        const ClassCommand::Result result =
            ClassCommand::run(app.arguments().mid(1), QCoreApplication::applicationDirPath(), DayNumber::today());
        if (result.exitCode != 0)
            QTextStream(stderr) << result.error << '\n';
        return result.exitCode;
    }
    if (LocationCommand::wanted(words)) {
        QCoreApplication app(argc, argv);
        const LocationCommand::Result result =
            LocationCommand::run(app.arguments().mid(1), QCoreApplication::applicationDirPath());
        if (result.exitCode == 0)
            QTextStream(stdout) << result.output << '\n';
        else
            QTextStream(stderr) << result.error << '\n';
        return result.exitCode;
    }
    QApplication app(argc, argv);
    Appearance::applyFromSettingsFile(QCoreApplication::applicationDirPath(), true);
    RecordsState state = RecordsStart::initialState(QCoreApplication::applicationDirPath(), app.arguments().mid(1));
    SystemDrives drives;
    DialogFolderPicker picker;
    MessageBoxPrompts prompts;
    WidgetUi ui(state, drives, picker, prompts);

    // Settling may show the storage form; when it ends the run, the program exits with 0 and no
    // main window appears.
    if (RecordsStart::settle(state, [&ui] { ui.showStorageForm(); }) == RecordsStart::Next::End)
        return 0;
    RecordsStart::readProgramSettings(state);

    RecordsWindow window(state);
    RecordsController controller(state, ui, prompts, drives);
    // The owner, the prompts' parent and the refresh action are set only now, once the window
    // exists.
    ui.setOwner(&window);
    prompts.setParent(&window);
    ui.setRefresh([&window] { window.refresh(); });
    window.setController(&controller);
    window.refresh();
    // Centres the window on its screen's available area; this is skipped when the window has no
    // screen.
    if (const QScreen *screen = window.screen())
        window.move(screen->availableGeometry().center() - window.rect().center());
    window.show();
    return app.exec();
}
