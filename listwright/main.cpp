// Listwright, the teacher's master list editor.
#include "common/system/drives.h"
#include "common/ui/prompts.h"
#include "listwright/listwrightapp.h"
#include "listwright/programtexts.h"

#include <QApplication>

using namespace drill;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(ProgramTexts::kProgramTitle));
    QApplication::setQuitOnLastWindowClosed(true);

    SystemDrives drives;
    MessageBoxPrompts prompts;
    ListwrightApp listwright(QCoreApplication::applicationDirPath(),
                             ListwrightApp::isConstructionMode(QCoreApplication::arguments()), drives, prompts);
    QObject::connect(&listwright, &ListwrightApp::finished, &app, [](int code) { QCoreApplication::exit(code); });
    if (!listwright.start())
        return 1;
    return app.exec();
}
