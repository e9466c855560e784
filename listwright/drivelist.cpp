#include "listwright/drivelist.h"

namespace drill {

namespace DriveList {

QStringList lines(const QList<RemovableDrive> &drives)
{
    QStringList out{QString::fromLatin1(kThisComputerOnly)};
    for (const RemovableDrive &d : drives)
        out << d.name + QLatin1String("  ") + d.description;
    return out;
}

int lineOf(const QList<RemovableDrive> &drives, const QString &selectedRoot)
{
    if (selectedRoot.isEmpty())
        return 0;
    for (int i = 0; i < drives.size(); ++i)
        if (drives[i].root == selectedRoot)
            return i + 1;
    // A root that is no longer listed, such as that of a pulled drive, falls back to this computer
    // only.
    return 0;
}

} // namespace DriveList

} // namespace drill
