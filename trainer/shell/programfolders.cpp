/*
 * Builds the trainer's folder set from the installation's program and audio folders. The program
 * folder is normalised once here, and the work and words folders come either from the development
 * tree or from the program folder. Each stored work and words path gets its trailing separator
 * added.
 */
#include "trainer/shell/programfolders.h"

#include "common/pathnames.h"
#include "trainer/shell/buildstamp.h"

#include <QDir>

namespace drill {

QString ProgramFolders::developmentRoot()
{
#ifdef Q_OS_WIN
    return QStringLiteral("I:\\ZAZEDEZEZURID\\Drillo\\");
#else
    return PathNames::withSeparator(QDir::homePath() + QStringLiteral("/ZAZEDEZEZURID/Drillo"));
#endif
}

ProgramFolders ProgramFolders::of(const QString &programFolder, const QString &audioFolder, bool development)
{
    ProgramFolders f;
    // cleanPath drops a trailing separator, which keeps the "no trailing separator" rule:
    // "C:/Apps/Trainer/" becomes "C:\Apps\Trainer" on Windows.
    f.program = QDir::toNativeSeparators(QDir::cleanPath(programFolder));
    f.audio = audioFolder;
    if (development) {
        const QString root = developmentRoot();
        // The development root already ends with a separator, so plain concatenation is enough.
        f.work = PathNames::withSeparator(root + QStringLiteral("Drillo"));
        f.words = PathNames::withSeparator(root + QStringLiteral("WORDS"));
    } else {
        f.work = PathNames::withSeparator(PathNames::resolve(f.program, QStringLiteral("DRILLOW")));
        f.words = PathNames::withSeparator(PathNames::resolve(f.program, QStringLiteral("WORDS")));
    }
    return f;
}

QString ProgramFolders::helpPage() const
{
    return PathNames::resolve(program, QString::fromLatin1(BuildStamp::kHelpPage));
}

} // namespace drill
