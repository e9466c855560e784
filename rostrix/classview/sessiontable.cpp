/*
 * Turns session records into rows of text. readableRow gives the seven columns of the readable
 * view from a SessionDescription. exportRows starts with a heading row; each row after it puts a
 * record number before the readable columns and adds the record's kind and every stored field
 * after them. readableRow must keep the column order of readableHeadings, because the header's
 * Points and Time indices (4 and 5) refer to that order.
 */
#include "rostrix/classview/sessiontable.h"

#include "rostrix/classview/sessiontext.h"

namespace drill {

namespace SessionTable {

QStringList readableHeadings()
{
    // This order must match readableRow's and the header's kPointsColumn and kTimeColumn.
    return {QStringLiteral("Date"),   QStringLiteral("Activity"), QStringLiteral("List"),   QStringLiteral("Score"),
            QStringLiteral("Points"), QStringLiteral("Time"),     QStringLiteral("Options")};
}

QStringList readableRow(const SessionRecord &record)
{
    const SessionDescription d = SessionDescription::of(record);
    // The date is in ISO form. For an incomplete record, the points, time and options come out
    // empty from SessionDescription::of.
    return {d.date.toString(Qt::ISODate), d.activity, d.list, d.score, d.points, d.duration, d.options};
}

QList<QStringList> exportRows(const QList<SessionRecord> &records)
{
    QList<QStringList> rows;
    rows.append({QStringLiteral("Record"), QStringLiteral("Date"), QStringLiteral("Activity"), QStringLiteral("List"),
                 QStringLiteral("Score"), QStringLiteral("Points"), QStringLiteral("Time"), QStringLiteral("Options"),
                 QStringLiteral("Kind"), QStringLiteral("Day number"), QStringLiteral("Lesson code"),
                 QStringLiteral("Activity code"), QStringLiteral("List code"), QStringLiteral("Score count"),
                 QStringLiteral("Score total"), QStringLiteral("Point tenths"), QStringLiteral("Seconds"),
                 QStringLiteral("Option codes")});
    // Numbers follow record positions in the file, so the first session record is 2.
    int number = 2; // record 1 is the header
    for (const SessionRecord &r : records) {
        QStringList codes;
        // Every stored option byte is listed as a decimal number, including the ones the readable
        // Options column leaves out.
        for (quint8 code : r.options)
            codes.append(QString::number(code));
        // Eighteen columns in every row: the number, the seven readable columns, then ten columns
        // that match the heading row.
        rows.append(QStringList{QString::number(number++)} + readableRow(r)
                    + QStringList{SessionText::kind(r), QString::number(r.day), QString::number(r.lesson),
                                  QString::number(r.activity), QString::number(r.list), QString::number(r.scoreCount),
                                  QString::number(r.scoreTotal), QString::number(r.pointTenths),
                                  QString::number(r.seconds), codes.join(QLatin1Char(' '))});
    }
    return rows;
}

} // namespace SessionTable

} // namespace drill
