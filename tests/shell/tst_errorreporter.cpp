// The error reporter: what is shown and what follows, by the text's first character.
#include "trainer/shell/errorreporter.h"

#include <QStringList>
#include <QTest>

using namespace drill;

Q_DECLARE_METATYPE(ErrorReporter::Action)

class TestErrorReporter : public QObject
{
    Q_OBJECT
private slots:
    void actions_data();
    void actions();
    void stepsRunInOrder();
};

void TestErrorReporter::actions_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("systemError");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("then");
    QTest::addRow("end the program") << "*Can't create font!" << "" << "Can't create font!" << "shutDown";
    QTest::addRow("back to sign-in") << "#Password not accepted." << "" << "Password not accepted." << "signIn";
    QTest::addRow("end the exercise") << "%No words in list!" << "" << "No words in list!" << "endExercise";
    QTest::addRow("stay") << "<Nothing more." << "" << "Nothing more." << "";
    QTest::addRow("back to the menu") << " Problem reading options!" << "" << "Problem reading options!" << "menu";
    QTest::addRow("any other character") << "XOdd text" << "" << "Odd text" << "menu";
    QTest::addRow("pending system error") << "#Error Reading Report" << "Permission denied"
                                          << "Error Reading Report (Permission denied)" << "signIn";
}

void TestErrorReporter::actions()
{
    QFETCH(QString, text);
    QFETCH(QString, systemError);
    QStringList shown;
    QStringList done;
    ErrorReporter::Actions a;
    a.showMessage = [&](const QString &m) { shown.append(m); };
    a.shutDown = [&] { done.append(QStringLiteral("shutDown")); };
    a.signInPrompt = [&] { done.append(QStringLiteral("signIn")); };
    a.endExercise = [&] { done.append(QStringLiteral("endExercise")); };
    a.backToMenu = [&] { done.append(QStringLiteral("menu")); };
    ErrorReporter reporter(a);
    reporter.report(text, systemError);
    QCOMPARE(shown.size(), 1);
    QTEST(shown.first(), "shown");
    QFETCH(QString, then);
    QCOMPARE(done, then.isEmpty() ? QStringList() : QStringList{then});
    QCOMPARE(reporter.lastText(), text);
}

void TestErrorReporter::stepsRunInOrder()
{
    QStringList steps;
    ErrorReporter::Actions a;
    a.clearSurface = [&] { steps.append(QStringLiteral("clear")); };
    a.tickingOff = [&] { steps.append(QStringLiteral("ticking off")); };
    a.showMessage = [&](const QString &) { steps.append(QStringLiteral("message")); };
    a.backToMenu = [&] { steps.append(QStringLiteral("menu")); };
    ErrorReporter(a).report(QStringLiteral(" Problem reading list!"));
    QCOMPARE(steps, (QStringList{"clear", "ticking off", "message", "menu"}));
}

QTEST_APPLESS_MAIN(TestErrorReporter)
#include "tst_errorreporter.moc"
