/*
 * Table-driven checks of AnswerCheck. check() turns a typed response and the expected text into a
 * Verdict: right needs an exact, case-sensitive match once spaces are trimmed, and
 * onlySpacesDiffer marks answers that are wrong only in their spacing. typedCharacter() maps a
 * typed key to the character to insert for a given expected answer.
 */
#include "trainer/engine/answercheck.h"

#include <QTest>

using namespace drill;

class TestAnswerCheck : public QObject
{
    Q_OBJECT

private slots:
    void check_data();
    void check();
    void slashTypesDivision_data();
    void slashTypesDivision();
};

void TestAnswerCheck::check_data()
{
    QTest::addColumn<QString>("response");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("right");
    QTest::addColumn<bool>("onlySpaces");

    // The expected text carries U+00F7, the division sign.
    const QString twelveByFour = QStringLiteral("12 \u00F7 4");
    QTest::addRow("exact") << "New York" << "New York" << true << false;
    QTest::addRow("case differs") << "new york" << "New York" << false << false;
    QTest::addRow("space missing") << "NewYork" << "New York" << false << true;
    QTest::addRow("space doubled") << "New  York" << "New York" << false << true;
    QTest::addRow("trimmed") << "   cat  " << "cat" << true << false;
    // The tab is not trimmed, yet the verdict still counts it as a spacing difference.
    QTest::addRow("tab is not trimmed") << "cat\t" << "cat" << false << true;
    QTest::addRow("division") << twelveByFour << twelveByFour << true << false;
    // A typed slash is a different character from the sign, so this is neither right nor a
    // spacing-only miss.
    QTest::addRow("slash is not division") << "12 / 4" << twelveByFour << false << false;
    QTest::addRow("empty response") << "" << "cat" << false << false;
    // Trimming leaves nothing, which matches the empty expected answer.
    QTest::addRow("spaces only for empty") << "   " << "" << true << false;
    QTest::addRow("other word") << "dog" << "cat" << false << false;
}

void TestAnswerCheck::check()
{
    QFETCH(QString, response);
    QFETCH(QString, expected);
    QFETCH(bool, right);
    QFETCH(bool, onlySpaces);
    const AnswerCheck::Verdict verdict = AnswerCheck::check(response, expected);
    QCOMPARE(verdict.right, right);
    QCOMPARE(verdict.onlySpacesDiffer, onlySpaces);
}

void TestAnswerCheck::slashTypesDivision_data()
{
    QTest::addColumn<QChar>("typed");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QChar>("result");
    // A slash becomes the division sign only when the expected answer contains one; "1/2" keeps
    // its slash, and any other key passes through unchanged.
    const QChar div(0x00F7);
    const QString twelveByFour = QStringLiteral("12 \u00F7 4");
    QTest::addRow("slash with sign") << QChar(u'/') << twelveByFour << div;
    QTest::addRow("slash without sign") << QChar(u'/') << QStringLiteral("1/2") << QChar(u'/');
    QTest::addRow("other key") << QChar(u'4') << twelveByFour << QChar(u'4');
}

void TestAnswerCheck::slashTypesDivision()
{
    QFETCH(QChar, typed);
    QFETCH(QString, expected);
    QFETCH(QChar, result);
    QCOMPARE(AnswerCheck::typedCharacter(typed, expected), result);
}

QTEST_APPLESS_MAIN(TestAnswerCheck)
#include "tst_answercheck.moc"
