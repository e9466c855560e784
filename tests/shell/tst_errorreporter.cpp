// The error reporter: what is shown and what follows, by the text's first character.
#include "trainer/shell/errorreporter.h"

#include <QStringList>
#include <QTest>

using namespace drill;

Q_DECLARE_METATYPE(ErrorReporter::Action)

namespace {
// Notes each step the reporter takes, the message with what it showed.
class RecordedActions : public ErrorReporter::Actions
{
public:
    void clearSurface() override { steps.append(QStringLiteral("clear")); }
    void tickingOff() override { steps.append(QStringLiteral("ticking off")); }
    // Keeps the text apart from the step, so actions() can check exactly what was shown while
    // stepsRunInOrder() checks only the order of the calls.
    void showMessage(const QString &message) override
    {
        steps.append(QStringLiteral("message"));
        shown.append(message);
    }
    void shutDown() override { steps.append(QStringLiteral("shutDown")); }
    void signInPrompt() override { steps.append(QStringLiteral("signIn")); }
    void endExercise() override { steps.append(QStringLiteral("endExercise")); }
    void backToMenu() override { steps.append(QStringLiteral("menu")); }

    // One entry per call, in call order. Each report starts with "clear", "ticking off" and
    // "message", so whatever comes after the first three entries is the follow-up.
    QStringList steps;
    // The texts passed to showMessage, one per call.
    QStringList shown;
};
} // namespace

class TestErrorReporter : public QObject
{
    Q_OBJECT
private slots:
    void actions_data();
    void actions();
    void stepsRunInOrder();
};

// The first character picks the follow-up and is never shown. For example "#Password not
// accepted." shows "Password not accepted." and then asks for sign-in. A pending system error is
// added in parentheses after the text.
void TestErrorReporter::actions_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("systemError");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("then");
    QTest::addRow("end the program") << "*Can't create font!" << "" << "Can't create font!" << "shutDown";
    QTest::addRow("back to sign-in") << "#Password not accepted." << "" << "Password not accepted." << "signIn";
    QTest::addRow("end the exercise") << "%No words in list!" << "" << "No words in list!" << "endExercise";
    // "<" adds nothing after the message, so "then" is empty.
    QTest::addRow("stay") << "<Nothing more." << "" << "Nothing more." << "";
    QTest::addRow("back to the menu") << " Problem reading options!" << "" << "Problem reading options!" << "menu";
    // A leading character that is not one of the others is still removed, and it leads back to the
    // menu just as a space does.
    QTest::addRow("any other character") << "XOdd text" << "" << "Odd text" << "menu";
    QTest::addRow("pending system error") << "#Error Reading Report" << "Permission denied"
                                          << "Error Reading Report (Permission denied)" << "signIn";
}

void TestErrorReporter::actions()
{
    QFETCH(QString, text);
    QFETCH(QString, systemError);
    RecordedActions a;
    ErrorReporter reporter(a);
    reporter.report(text, systemError);
    QCOMPARE(a.shown.size(), 1);
    QTEST(a.shown.first(), "shown");
    QFETCH(QString, then);
    // Skips the three fixed steps and leaves the follow-up. An empty "then" means no further step
    // was taken.
    QCOMPARE(a.steps.mid(3), then.isEmpty() ? QStringList() : QStringList{then});
    // lastText keeps the text as it was given, lead character included.
    QCOMPARE(reporter.lastText(), text);
}

void TestErrorReporter::stepsRunInOrder()
{
    RecordedActions a;
    // Calls report with no system error, on a temporary reporter.
    ErrorReporter(a).report(QStringLiteral(" Problem reading list!"));
    QCOMPARE(a.steps, (QStringList{"clear", "ticking off", "message", "menu"}));
}

QTEST_APPLESS_MAIN(TestErrorReporter)
#include "tst_errorreporter.moc"
