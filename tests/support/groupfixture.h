#pragma once
// Builds group files for the tests: a name and list records, each padded to 1024 bytes.
#include "testfiles.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace GroupFixture {

inline QByteArray record(const QByteArray &text)
{
    return text + QByteArray(1024 - text.size(), ' ');
}

inline QByteArray file(const QByteArray &name, const QList<QByteArray> &lists)
{
    QByteArray bytes = record(name);
    for (const QByteArray &l : lists)
        bytes += record(l);
    return bytes;
}

// Record n of a file's bytes, trailing spaces removed.
inline QByteArray recordText(const QByteArray &bytes, int n)
{
    QByteArray r = bytes.mid((n - 1) * 1024, 1024);
    while (r.endsWith(' '))
        r.chop(1);
    return r;
}

} // namespace GroupFixture
