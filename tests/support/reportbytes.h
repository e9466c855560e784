#pragma once
// Builds report files byte by byte for the report viewer's tests: the 18-byte header
// record and session records with every field given.
#include <QByteArray>
#include <QList>

#include <array>

namespace ReportBytes {

inline QByteArray header(const QByteArray &name = "Pat Smith")
{
    return name.leftJustified(16, ' ', true) + "  ";
}

struct Fields
{
    int day = 9000;
    int lesson = 0;
    int activity = 7;
    int list = 33;
    int scoreCount = 14;
    int scoreTotal = 20;
    int pointTenths = 20;
    int seconds = 125;
    std::array<int, 7> options{6, 5, 255, 2, 246, 245, 241};
};

inline QByteArray record(const Fields &f)
{
    QByteArray r;
    const auto word = [&r](int v) {
        r.append(char(v & 0xff));
        r.append(char((v >> 8) & 0xff));
    };
    word(f.day);
    word(f.lesson);
    for (int v : {f.activity, f.list, f.scoreCount, f.scoreTotal, f.pointTenths})
        r.append(char(v & 0xff));
    word(f.seconds);
    for (int v : f.options)
        r.append(char(v));
    return r;
}

// A session record of the default fields on day `day` with `pointTenths`.
inline QByteArray recordOn(int day, int pointTenths, int scoreTotal = 20, int seconds = 125)
{
    Fields f;
    f.day = day;
    f.pointTenths = pointTenths;
    f.scoreTotal = scoreTotal;
    f.seconds = seconds;
    return record(f);
}

} // namespace ReportBytes
