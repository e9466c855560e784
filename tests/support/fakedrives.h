#pragma once
// Removable drives for the tests: the drives listed, a second listing for a refresh, and
// the free space and size of each disk.
#include "common/system/drives.h"

#include <QList>
#include <QMap>

using namespace drill;

class FakeDrives : public DriveProvider
{
public:
    QList<RemovableDrive> drives;
    QList<RemovableDrive> afterRefresh; // given from the second listing on, when set
    QMap<QString, qint64> free;         // by root; missing means no disk
    QMap<QString, qint64> total;
    mutable int listings = 0;

    QList<RemovableDrive> removableDrives() const override
    {
        return (listings++ > 0 && !afterRefresh.isEmpty()) ? afterRefresh : drives;
    }
    qint64 freeBytes(const QString &root) const override { return free.value(root, -1); }
    qint64 totalBytes(const QString &root) const override { return total.value(root, -1); }
};
