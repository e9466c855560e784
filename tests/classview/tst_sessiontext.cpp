// A session record in words: the options of each activity spelled out, the score, the
// points and the duration.
#include "rostrix/classview/sessiontext.h"

#include "reportbytes.h"

#include <QTest>

using namespace drill;

class TestSessionText : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives an activity code, seven option bytes and the sentence expected. One byte can
    // read differently by position and activity: in the recite row 254 reads "no" under Randomize
    // but "0" under Repeat. Activity 7 also adds an Answers entry that activity 6 lacks.
    void options_data()
    {
        QTest::addColumn<int>("activity");
        QTest::addColumn<QList<int>>("codes");
        QTest::addColumn<QString>("expected");

        QTest::addRow("recite") << 6 << QList<int>{6, 5, 254, 254, 255, 241, 241}
                                << "Flash speed 6, Pause 5, Randomize no, Repeat 0, Speak yes";
        QTest::addRow("spelling test, speak only")
            << 7 << QList<int>{6, 5, 255, 2, 246, 245, 241}
            << "Flash speed 6, Pause 5, Randomize yes, Repeat 2, Answers test, Speak only";
        QTest::addRow("spelling written")
            << 7 << QList<int>{10, 0, 254, 1, 254, 254, 241}
            << "Flash speed 10, Pause 0, Randomize no, Repeat 1, Answers written, Speak no";
        QTest::addRow("spelling typed") << 7 << QList<int>{3, 3, 255, 254, 255, 255, 241}
                                        << "Flash speed 3, Pause 3, Randomize yes, Repeat 0, Answers typed, Speak yes";
        // 130 and 7 together give the flash speed 263 and use up the Pause position, so Pause is
        // left out. Randomize, Repeat and Speak still read the bytes at positions 2, 3 and 4: 5,
        // 255 and 254.
        QTest::addRow("two-byte number takes the next position")
            << 6 << QList<int>{130, 7, 5, 255, 254, 241, 241} << "Flash speed 263, Randomize 5, Repeat Y, Speak no";
        // The seventh byte is 241 in the other rows and adds nothing; here 20 appends a reading
        // speed of 200 wpm.
        QTest::addRow("reading speed at the last position")
            << 7 << QList<int>{6, 5, 255, 2, 255, 254, 20}
            << "Flash speed 6, Pause 5, Randomize yes, Repeat 2, Answers typed, Speak no, Reading speed 200 wpm";
        // An activity with no wording of its own lists the bytes with commas, shows 254 and 255 as
        // N and Y, and leaves out the trailing 241s.
        QTest::addRow("other activity keeps the codes")
            << 127 << QList<int>{6, 5, 254, 254, 255, 241, 241} << "6,5,N,N,Y";
    }

    void options()
    {
        QFETCH(int, activity);
        QFETCH(QList<int>, codes);
        QFETCH(QString, expected);
        OptionsSummary summary{};
        // Exactly seven bytes are copied, so every row needs at least seven codes; each one is
        // narrowed to quint8.
        for (int i = 0; i < 7; ++i)
            summary[i] = quint8(codes[i]);
        QCOMPARE(SessionText::options(activity, summary), expected);
    }

    // scoreTotal and seconds double as markers. In scoreTotal, -3 reads "Not scored" and -1 and -2
    // give the two review outcomes. In seconds, -1 leaves the duration blank and -2 turns the
    // whole record into "Incomplete" with no points. Points are tenths with no decimal for whole
    // numbers: 20 gives "2", 5 gives "0.5" and -15 gives "-1.5". Seconds become minutes and
    // two-digit seconds, so 125 gives "2:05".
    void description_data()
    {
        QTest::addColumn<int>("scoreTotal");
        QTest::addColumn<int>("pointTenths");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QStringList>("expected"); // score, points, duration

        QTest::addRow("scored") << 20 << 20 << 125 << QStringList{"14 of 20", "2", "2:05"};
        QTest::addRow("half point") << 20 << 5 << 59 << QStringList{"14 of 20", "0.5", "0:59"};
        QTest::addRow("negative points") << 20 << -15 << 600 << QStringList{"14 of 20", "-1.5", "10:00"};
        QTest::addRow("not scored") << -3 << 0 << 30 << QStringList{"Not scored", "0", "0:30"};
        QTest::addRow("review all right") << -1 << 0 << -1 << QStringList{"Review: all right", "0", ""};
        QTest::addRow("review some wrong") << -2 << 0 << -1 << QStringList{"Review: some still wrong", "0", ""};
        QTest::addRow("incomplete") << 20 << 20 << -2 << QStringList{"Incomplete", "", ""};
    }

    void description()
    {
        QFETCH(int, scoreTotal);
        QFETCH(int, pointTenths);
        QFETCH(int, seconds);
        QFETCH(QStringList, expected);
        ReportBytes::Fields f;
        f.day = 9474; // 2025-12-09
        f.scoreTotal = scoreTotal;
        f.pointTenths = pointTenths;
        f.seconds = seconds;
        // The record passes through its byte form, so SessionRecord::fromBytes and
        // SessionDescription::of are checked together. The 14 right answers, the activity and the
        // list are the same in every row and are not set here.
        const SessionDescription d = SessionDescription::of(SessionRecord::fromBytes(ReportBytes::record(f)));
        QCOMPARE((QStringList{d.score, d.points, d.duration}), expected);
        QCOMPARE(d.date, QDate(2025, 12, 9));
        QCOMPARE(d.activity, QStringLiteral("Spelling"));
        QCOMPARE(d.list, QStringLiteral("List 3"));
    }

    // Codes map to a numbered list, a lettered list, a pair of letters or no list. A code matching
    // none of these is shown as "List code" followed by its number.
    void listNames_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("expected");
        QTest::addRow("list 12") << 42 << "List 12";
        QTest::addRow("none") << -1 << "No list";
        QTest::addRow("letter") << 1 << "List B";
        QTest::addRow("pair") << -4 << "Lists A-B";
        QTest::addRow("unknown") << -50 << "List code -50";
    }

    void listNames()
    {
        QFETCH(int, code);
        QFETCH(QString, expected);
        QCOMPARE(SessionText::listName(code), expected);
    }
};

// QTEST_GUILESS_MAIN runs the slots under a QCoreApplication, with no widgets.
QTEST_GUILESS_MAIN(TestSessionText)
#include "tst_sessiontext.moc"
