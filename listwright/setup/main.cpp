// The list installer on a distribution drive. Run from the drive on another computer, it
// installs the drive's lists (the "WORDS" folder beside it) into that computer's
// installation: the folder given as the first argument, or the place the package is
// installed to.
#include "listwright/setup/listinstaller.h"

#include "common/pathnames.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QTextStream>

#include <memory>

using namespace drill;

namespace {

bool hasDisplay()
{
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    return true;
#else
    return qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
#endif
}

} // namespace

int main(int argc, char *argv[])
{
    const bool console = !hasDisplay() || (argc > 1 && qstrcmp(argv[1], "--console") == 0);
    std::unique_ptr<QCoreApplication> app;
    if (console)
        app = std::make_unique<QCoreApplication>(argc, argv);
    else
        app = std::make_unique<QApplication>(argc, argv);

    QStringList args = QCoreApplication::arguments().mid(1);
    args.removeAll(QStringLiteral("--console"));
    const QString title = QStringLiteral("List Setup");
    const QString installation =
        ListInstaller::findInstallation(args.value(0), {QStringLiteral(DRILL_INSTALL_PREFIX)});

    QString text;
    bool ok = false;
    if (installation.isEmpty()) {
        text = QStringLiteral("No installation of the package was found at %1.\n"
                              "Run SETUP again with the installation folder as its argument.")
                   .arg(QStringLiteral(DRILL_INSTALL_PREFIX));
    } else {
        const QString source = PathNames::resolve(QCoreApplication::applicationDirPath(),
                                                  QString::fromLatin1(ListInstaller::kWordsFolder));
        const ListInstaller::Report report = ListInstaller::install(source, installation);
        text = report.text(installation);
        ok = report.ok();
    }

    QTextStream(ok ? stdout : stderr) << text << '\n';
    if (!console) {
        if (ok)
            QMessageBox::information(nullptr, title, text);
        else
            QMessageBox::warning(nullptr, title, text);
    }
    return ok ? 0 : 1;
}
