/*
 * Puts a session record's stored codes into words: activity and list names, score, points, time,
 * kind and a spelled-out line of options. For options, itemsOf first splits the seven-byte summary
 * into items, joining two-byte numbers. Each item is then labelled by its position from a table of
 * the activity's labels. Each label brings a reader that turns some codes into special words and
 * falls back to plainText. SessionDescription::of gathers all of these, and it leaves points,
 * options and time empty for an incomplete record.
 */
#include "rostrix/classview/sessiontext.h"

#include "common/daynumber.h"

#include <QList>
#include <QStringList>

namespace drill {

namespace SessionText {

namespace {

// kNothing lies inside the two-byte range 128 to 244, but itemsOf leaves it out, so an empty
// position never takes the next one with it. The other four codes lie above that range and are
// always single items.
constexpr quint8 kNothing = 241;
constexpr quint8 kYes = 255;
constexpr quint8 kNo = 254;
constexpr quint8 kOnly = 245;
constexpr quint8 kTest = 246;

// One item of a summary: the position it starts at, its code and, for a two-byte number,
// the number.
struct Item
{
    int position = 0;
    quint8 code = 0;
    int number = -1; // the value of a two-byte number, -1 otherwise
};

// The summary read position by position: a two-byte number takes the next position too,
// and the last position reached on its own is a reading speed.
QList<Item> itemsOf(const OptionsSummary &options)
{
    QList<Item> items;
    // There are seven positions, 0 to 6.
    for (int i = 0; i < 7; ++i) {
        const quint8 code = options[i];
        // Because of i < 6, a two-byte number never reads past position 6, and a code from 128 to
        // 244 at position 6 stays a single item. For example, bytes 130 and 5 give (130 - 128) *
        // 128 + 5 = 261.
        if (i < 6 && code >= 128 && code <= 244 && code != kNothing) {
            items.append(Item{i, code, (code - 128) * 128 + options[i + 1]});
            // Skips the second byte, which is already part of the number.
            ++i;
        } else if (code != kNothing) {
            items.append(Item{i, code, -1});
        }
    }
    return items;
}

QString plainText(const Item &item)
{
    if (item.number >= 0)
        return QString::number(item.number);
    // Only a single item at position 6 is a reading speed, given in tens: code 18 gives "180 wpm".
    if (item.position == 6)
        return QString::number(item.code * 10) + QStringLiteral(" wpm");
    return optionCodeText(item.code);
}

QString yesNoText(const Item &item)
{
    // The special words apply only to single codes; a two-byte number is printed as a number.
    if (item.number < 0) {
        switch (item.code) {
        case kYes: return QStringLiteral("yes");
        case kNo: return QStringLiteral("no");
        case kOnly: return QStringLiteral("only");
        default: break;
        }
    }
    return plainText(item);
}

QString repeatText(const Item &item)
{
    // For Repeat, the "no" code reads as a count of 0.
    return item.number < 0 && item.code == kNo ? QStringLiteral("0") : plainText(item);
}

QString answersText(const Item &item)
{
    if (item.number < 0) {
        switch (item.code) {
        case kYes: return QStringLiteral("typed");
        case kNo: return QStringLiteral("written");
        case kTest: return QStringLiteral("test");
        default: break;
        }
    }
    return plainText(item);
}

using Reader = QString (*)(const Item &);
// One position's label and the reader that puts that position's item into words.
struct Label
{
    const char *name;
    Reader read;
};

} // namespace

QString activityName(int activityCode)
{
    switch (activityCode) {
    case 0: return QStringLiteral("None");
    case 6: return QStringLiteral("Recite");
    case 7: return QStringLiteral("Spelling");
    case 127: return QStringLiteral("Extra");
    default: return QStringLiteral("Activity ") + QString::number(activityCode);
    }
}

QString listName(int listCode)
{
    // Codes from 30 count lists from 0: code 42 gives "List 12".
    if (listCode >= 30)
        return QStringLiteral("List ") + QString::number(listCode - 30);
    // Letter codes count from A: code 2 gives "List C".
    if (listCode >= 0)
        return QStringLiteral("List ") + QChar(u'A' + listCode);
    switch (listCode) {
    case -1:
    case -99: return QStringLiteral("No list");
    case -2: return QStringLiteral("Lists A-D");
    case -3: return QStringLiteral("Lists A-C");
    case -4: return QStringLiteral("Lists A-B");
    case -5: return QStringLiteral("Lists B-D");
    case -6: return QStringLiteral("Lists B-C");
    case -7: return QStringLiteral("Lists C-D");
    default: return QStringLiteral("List code ") + QString::number(listCode);
    }
}

QString score(const SessionRecord &record)
{
    // Seconds below -1 mark an incomplete record, and this is checked before the score total. -1
    // means only that no time was stored.
    if (record.seconds < -1)
        return QStringLiteral("Incomplete");
    switch (record.scoreTotal) {
    case -3: return QStringLiteral("Not scored");
    case -2: return QStringLiteral("Review: some still wrong");
    case -1: return QStringLiteral("Review: all right");
    // A count of 14 and a total of 20 give "14 of 20".
    default: return QString::number(record.scoreCount) + QStringLiteral(" of ") + QString::number(record.scoreTotal);
    }
}

QString points(int pointTenths)
{
    // Taking the absolute value first and adding the sign afterwards makes -15 give "-1.5". 20
    // gives "2" with no fraction, and 5 gives "0.5".
    const QString whole = QString::number(std::abs(pointTenths) / 10);
    const int tenth = std::abs(pointTenths) % 10;
    return (pointTenths < 0 ? QStringLiteral("-") : QString()) + whole
        + (tenth ? QLatin1Char('.') + QString::number(tenth) : QString());
}

QString duration(int seconds)
{
    if (seconds < 0)
        return QString();
    // The seconds are padded to two digits: 125 gives "2:05".
    return QString::number(seconds / 60) + QLatin1Char(':')
        + QStringLiteral("%1").arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QString options(int activityCode, const OptionsSummary &summary)
{
    // Index i of a table labels summary position i. Recite has five labels, so its position 5 is
    // printed without a label.
    static const Label recite[] = {{"Flash speed", plainText},
                                   {"Pause", plainText},
                                   {"Randomize", yesNoText},
                                   {"Repeat", repeatText},
                                   {"Speak", yesNoText}};
    static const Label spelling[] = {{"Flash speed", plainText}, {"Pause", plainText},     {"Randomize", yesNoText},
                                     {"Repeat", repeatText},     {"Answers", answersText}, {"Speak", yesNoText}};
    const Label *labels = nullptr;
    int labelCount = 0;
    // Only activities 6 and 7 have label tables; any other activity gets the grid's own summary
    // text.
    if (activityCode == 6) {
        labels = recite;
        labelCount = std::size(recite);
    } else if (activityCode == 7) {
        labels = spelling;
        labelCount = std::size(spelling);
    } else {
        return optionsSummaryText(summary);
    }
    QStringList parts;
    for (const Item &item : itemsOf(summary)) {
        // A two-byte item is labelled by the position it starts at.
        if (item.position < labelCount) {
            const Label &label = labels[item.position];
            parts.append(QString::fromLatin1(label.name) + QLatin1Char(' ') + label.read(item));
        } else if (item.position == 6 && item.number < 0) {
            parts.append(QStringLiteral("Reading speed ") + plainText(item));
        } else {
            parts.append(plainText(item));
        }
    }
    return parts.join(QStringLiteral(", "));
}

QString kind(const SessionRecord &record)
{
    // The incomplete check comes first, as in score, so an incomplete review reads as
    // "incomplete".
    if (record.seconds < -1)
        return QStringLiteral("incomplete");
    if (record.scoreTotal == -1 || record.scoreTotal == -2)
        return QStringLiteral("review");
    return QStringLiteral("complete");
}

QDate date(const SessionRecord &record) { return DayNumber::date(record.day); }

} // namespace SessionText

SessionDescription SessionDescription::of(const SessionRecord &record)
{
    SessionDescription d;
    d.date = SessionText::date(record);
    d.activity = SessionText::activityName(record.activity);
    d.list = SessionText::listName(record.list);
    d.score = SessionText::score(record);
    // An incomplete record still gets its date, activity, list and score.
    const bool incomplete = record.seconds < -1;
    if (!incomplete) {
        d.points = SessionText::points(recordPoints(record));
        d.options = SessionText::options(record.activity, record.options);
        d.duration = SessionText::duration(record.seconds);
    }
    return d;
}

} // namespace drill
