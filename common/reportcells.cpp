/*
 * Turns session record fields into the texts of the report viewer's cells, one function per column
 * plus a day's point total. The table builder calls them with plain field values, and an empty
 * result leaves the cell blank.
 */
#include "common/reportcells.h"

#include "common/daynumber.h"

#include <QLocale>

namespace drill {

namespace ReportCells {

QString numberText(int n)
{
    // Widening to qint64 before negating keeps the lowest int from overflowing; -5 gives "5".
    return QString::number(n < 0 ? -qint64(n) : qint64(n));
}

QString dateText(int dayNumber, QChar separator)
{
    const QDate d = DayNumber::date(dayNumber);
    // The year is cut to two digits the same way, so 2024 reads "24" and March "03".
    const auto two = [](int v) { return QStringLiteral("%1").arg(v % 100, 2, 10, QLatin1Char('0')); };
    return two(d.month()) + separator + two(d.day()) + separator + two(d.year());
}

QChar systemDateSeparator()
{
    const QString format = QLocale::system().dateFormat(QLocale::ShortFormat);
    if (format.contains(QLatin1String("MMM"))) // month by name: no numeric separator
        return QLatin1Char('/');
    // The first character that is neither a letter nor an apostrophe is the separator;
    // "dd.MM.yyyy" gives '.'. Apostrophes are skipped because Qt formats use them to quote literal
    // text.
    for (QChar c : format)
        if (!c.isLetter() && c != QLatin1Char('\''))
            return c;
    return QLatin1Char('/');
}

QString lessonText(int lessonCode)
{
    // The higher threshold is tested first: 1003 gives "Test 3", 333 gives "Prep 3".
    if (lessonCode >= 1001)
        return QStringLiteral("Test ") + QString::number(lessonCode - 1000);
    if (lessonCode >= 331)
        return QStringLiteral("Prep ") + QString::number(lessonCode - 330);
    return numberText(lessonCode);
}

QString programText(int activityCode)
{
    switch (activityCode) {
    case 6: return QStringLiteral("Rec");
    case 7: return QStringLiteral("Spl");
    case 127: return QStringLiteral("Extra");
    default: return QString();
    }
}

QString listText(int listCode)
{
    switch (listCode) {
    case -7: return QStringLiteral("C-D");
    case -6: return QStringLiteral("B-C");
    case -5: return QStringLiteral("B-D");
    case -4: return QStringLiteral("A-B");
    case -3: return QStringLiteral("A-C");
    case -2: return QStringLiteral("A-D");
    default: break;
    }
    // This test comes before the letter case, or codes 30 and up would read as letters: 35 gives
    // "#5", 2 gives "C".
    if (listCode >= 30)
        return QLatin1Char('#') + numberText(listCode - 30);
    if (listCode >= 0)
        return QString(QChar(char16_t(u'A' + listCode)));
    return QString();
}

QString scoreText(int scoreCount, int scoreTotal)
{
    switch (scoreTotal) {
    case -3: return QString();
    case -2: return QStringLiteral("?");
    case -1: return QStringLiteral("*");
    // Totals below -3 also land here and print without their sign; 7 and 10 give "7/10".
    default: return numberText(scoreCount) + QLatin1Char('/') + numberText(scoreTotal);
    }
}

QString pointsText(int pointTenths)
{
    if (pointTenths == 0)
        return QString();
    const int magnitude = pointTenths < 0 ? -pointTenths : pointTenths;
    // For -15 the magnitude is 15, giving "1" plus ".5" and then the sign, so "-1.5".
    QString text = QString::number(magnitude / 10);
    if (magnitude % 10)
        text += QLatin1Char('.') + QString::number(magnitude % 10);
    return pointTenths < 0 ? QLatin1Char('-') + text : text;
}

QString timeText(int seconds)
{
    return numberText(seconds / 60) + QLatin1Char(':')
        + QStringLiteral("%1").arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QString totalText(int sumTenths)
{
    const bool negative = sumTenths < 0;
    const int magnitude = negative ? -sumTenths : sumTenths;
    const int whole = magnitude / 10;
    // Tenths 5 to 9 show as a half and fewer are dropped: 27 gives " 2½", 23 gives " 2", -7 gives
    // "-½" and -3 gives " 0". A positive half alone has no leading space, so 5 gives "½".
    const bool half = magnitude % 10 >= 5;
    // Less than half a point below zero shows as nothing earned, without a sign.
    const QString sign = negative && (whole > 0 || half) ? QStringLiteral("-") : QStringLiteral(" ");
    if (!half)
        return sign + QString::number(whole);
    const QString halfSign(QChar(0x00BD));
    if (whole == 0)
        return negative ? sign + halfSign : halfSign;
    return sign + QString::number(whole) + halfSign;
}

} // namespace ReportCells

} // namespace drill
