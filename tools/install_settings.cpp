// Writes the installation's keys into the shared settings file "TANDORIX.INI" of a program
// folder, keeping everything else in it, so that installing again updates the build texts
// without losing the storage settings and passwords that Rostrix wrote.
//
// Usage: install_settings <TANDORIX.INI> <build text> <copyright text> [--stamped]
//
// The build and copyright texts are always written. "SITE" and "COMPUTER" are written only
// while they are empty (no site line), and the settings passwords of Rostrix and the
// switch that has lists without recordings spoken (Yes) only while they are empty, so a
// site's own values survive. "KWVERFLAG" is
// removed because the installation has just put a fresh help page with the build
// placeholder in place, which Drillo stamps at its next start. With "--stamped" (the
// Debian package, whose help page was stamped when the package was made and may not be
// written by the programs) "KWVERFLAG" is set to "Y" instead, so no pupil's start tries it.
#include "common/inifile.h"
#include "common/speechsettings.h"
#include "common/storagesettings.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

using namespace drill;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const bool stamped = args.size() == 5 && args[4] == QLatin1String("--stamped");
    if (args.size() != 4 && !stamped) {
        std::fprintf(stderr, "usage: install_settings <TANDORIX.INI> <build text> <copyright text> [--stamped]\n");
        return 2;
    }
    IniFile ini(args[1], QLatin1String(Settings::kSection));
    const QString &build = args[2];
    bool ok = ini.write(QLatin1String(Settings::kBuildTrainer), build)
              && ini.write(QLatin1String(Settings::kBuildEditor), build)
              && ini.write(QLatin1String(Settings::kBuildRecords), build)
              && ini.write(QLatin1String(Settings::kCopyright), args[3]);
    if (ok && ini.read(QLatin1String(Settings::kSite)).isEmpty())
        ok = ini.write(QLatin1String(Settings::kSite), QString());
    if (ok && ini.read(QLatin1String(Settings::kSettingsPasswords)).isEmpty())
        ok = ini.write(QLatin1String(Settings::kSettingsPasswords), QLatin1String(Settings::kDefaultSettingsPasswords));
    if (ok && ini.read(QLatin1String(Settings::kSpeakWithoutRecordings)).isEmpty())
        ok = ini.write(QLatin1String(Settings::kSpeakWithoutRecordings), SpeechSettings::switchText(true));
    if (ok && ini.read(QLatin1String(Settings::kComputer)).isEmpty())
        ok = ini.write(QLatin1String(Settings::kComputer), QStringLiteral("0"));
    if (ok)
        ok = stamped ? ini.write(QLatin1String(Settings::kVerFlag), QStringLiteral("Y"))
                     : ini.remove(QLatin1String(Settings::kVerFlag));
    if (!ok) {
        std::fprintf(stderr, "install_settings: cannot write %s\n", qPrintable(args[1]));
        return 1;
    }
    return 0;
}
