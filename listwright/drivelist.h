#pragma once
// The lines of the "List Distribution" window's drive list: this computer only, then one
// line per removable drive.
#include "common/system/drives.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace drill {

namespace DriveList {

inline constexpr char kThisComputerOnly[] = "< This Computer Only >";

// The lines of the drive list: "< This Computer Only >" and then one line per drive,
// its name, two spaces and its description.
QStringList lines(const QList<RemovableDrive> &drives);

// The line to select after a refresh: the line of the drive whose root was selected
// before, or line 0.
int lineOf(const QList<RemovableDrive> &drives, const QString &selectedRoot);

} // namespace DriveList

} // namespace drill
