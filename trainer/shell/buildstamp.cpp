#include "trainer/shell/buildstamp.h"

#include "common/ansi.h"
#include "common/inifile.h"
#include "common/pathnames.h"
#include "common/storagesettings.h"
#include "common/wholefile.h"

#include <QFile>

namespace drill {

namespace BuildStamp {

QString stampText(const QString &build)
{
    return (build + QStringLiteral("     ")).left(5);
}

QByteArray stamped(QByteArray page, const QString &stamp)
{
    return page.replace(QByteArray(kPlaceholder), Ansi::fromText(stamp));
}

Result run(const QString &programFolder)
{
    IniFile ini(Settings::filePath(programFolder, false), QString::fromLatin1(Settings::kSection));
    if (ini.read(QString::fromLatin1(Settings::kVerFlag)) == QLatin1String("Y"))
        return Result::AlreadyDone;

    const QString stamp = stampText(ini.read(QString::fromLatin1(Settings::kBuildTrainer)));
    const QString path = PathNames::resolve(programFolder, QString::fromLatin1(kHelpPage));

    QByteArray page;
    {
        QFile in(path);
        if (in.exists()) {
            if (!in.open(QIODevice::ReadOnly))
                return Result::Failed;
            page = in.readAll();
        }
    }
    // A missing page is created empty, as opening it for writing always did. The page is
    // replaced whole or not at all: a page that cannot be replaced (a full disk, a folder
    // that may not be written) keeps its text and is stamped at a later start.
    if (!WholeFile::replace(path, stamped(page, stamp)))
        return Result::Failed;

    if (!ini.write(QString::fromLatin1(Settings::kVerFlag), QStringLiteral("Y")))
        return Result::Failed;
    return Result::Stamped;
}

} // namespace BuildStamp

} // namespace drill
