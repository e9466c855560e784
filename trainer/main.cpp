/*
 * Starts the trainer. An argument asking for --help or --version is answered on standard output
 * before any QApplication exists. Otherwise the trainer is started with its program folder and
 * command line, the help page is stamped and the event loop runs.
 */
#include "trainer/shell/buildstamp.h"
#include "trainer/shell/commandline.h"
#include "trainer/shell/drillo.h"

#include <QApplication>
#include <QTextStream>

using namespace drill;

int main(int argc, char *argv[])
{
    QStringList words;
    for (int i = 1; i < argc; ++i)
        words.append(QString::fromLocal8Bit(argv[i]));
    if (const QString information = CommandLine::informationAsked(words); !information.isEmpty()) {
        QTextStream(stdout) << information;
        return 0;
    }
    QApplication app(argc, argv);
    Drillo::nameApplication();

    Drillo::Setup setup;
    setup.programFolder = QCoreApplication::applicationDirPath();
    setup.commandLine = CommandLine::fromArguments(QCoreApplication::arguments());
    Drillo drillo(setup);
    switch (drillo.start()) {
    case Drillo::Started::Running:
        break;
    case Drillo::Started::AnotherCopyRuns:
        return 0;
    case Drillo::Started::ScreenTooSmall:
    case Drillo::Started::FontFailed:
        return 1;
    }
    // A start that already shut down returns without stamping or entering the loop.
    if (drillo.shutDownDone())
        return 0;
    BuildStamp::run(setup.programFolder);
    return app.exec();
}
