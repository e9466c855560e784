// The student information dialog's checks and keys and the result dialog.
#include "rostrix/dialogs.h"
#include "rostrix/studententry.h"
#include "rostrixfakes.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace drill;

// Exercises three layers: the pure rules in StudentEntryRules, the StudentEntryDialog driven by
// real key and mouse events with ScriptedPrompts collecting any messages, and the buttons of
// MakeResultDialog.
class TestDialogs : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives the raw inputs, which rows the dialog shows, the expected error, and the
    // values stored when the error is empty; an empty error string means the entry is accepted.
    void checks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("nameRow");
        QTest::addColumn<bool>("passwordRow");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("storedName");
        QTest::addColumn<QString>("storedPassword");
        const QString lettersOnly = QStringLiteral("Only letters are allowed in password!");
        // Surrounding spaces are trimmed from both fields while the inner space of the name is
        // kept, and the password is then upper-cased, so " ann " is stored as "ANN".
        QTest::addRow("lower case password") << QStringLiteral("  Ann Lee ") << QStringLiteral(" ann ") << true << true
                                             << QString() << QStringLiteral("Ann Lee") << QStringLiteral("ANN");
        // The letters-only rule is applied after trimming, so a digit or a space between letters
        // is refused with the same message.
        QTest::addRow("digit") << QStringLiteral("Ann") << QStringLiteral("ANN2") << true << true << lettersOnly
                               << QString() << QString();
        QTest::addRow("inner space") << QStringLiteral("Ann") << QStringLiteral("AN N") << true << true << lettersOnly
                                     << QString() << QString();
        // An accented capital is refused like a digit, so a Unicode letter is not enough to pass
        // the password check.
        QTest::addRow("accented letter") << QStringLiteral("Ann") << QStringLiteral("JOS\u00c9") << true << true
                                         << lettersOnly << QString() << QString();
        // A name made only of spaces is blank once trimmed, so it counts as missing and gets the
        // name error rather than being stored empty.
        QTest::addRow("no name") << QStringLiteral("   ") << QStringLiteral("ANN") << true << true
                                 << QStringLiteral("You must enter a student name.") << QString() << QString();
        QTest::addRow("no password") << QStringLiteral("Ann") << QStringLiteral("  ") << true << true
                                     << QStringLiteral("You must enter a password.") << QString() << QString();
        // With the password row hidden an empty password passes and stays empty; with the name row
        // hidden an empty name passes, and a lower-case password is still upper-cased.
        QTest::addRow("password row hidden") << QStringLiteral("Ann") << QString() << true << false << QString()
                                             << QStringLiteral("Ann") << QString();
        QTest::addRow("name row hidden") << QString() << QStringLiteral("bo") << false << true << QString()
                                         << QString() << QStringLiteral("BO");
        // Characters the storage code page can hold, such as the accented letter and the fraction
        // sign, are stored unchanged.
        QTest::addRow("code page name") << QStringLiteral("Zo\u00eb \u00bd") << QStringLiteral("ZOE") << true << true
                                        << QString() << QStringLiteral("Zo\u00eb \u00bd") << QStringLiteral("ZOE");
        // A name character the storage code page cannot hold is quoted in the error, and nothing
        // is stored.
        QTest::addRow("name outside the code page")
            << QStringLiteral("\u0141ukasz") << QStringLiteral("LUK") << true << true
            << QStringLiteral("The student name contains the character \"\u0141\", which cannot be stored. Please use "
                              "other characters.")
            << QString() << QString();
    }
    void checks()
    {
        QFETCH(QString, name);
        QFETCH(QString, password);
        QFETCH(bool, nameRow);
        QFETCH(bool, passwordRow);
        QFETCH(QString, error);
        const StudentEntryRules::Checked c = StudentEntryRules::check(name, password, nameRow, passwordRow);
        QCOMPARE(c.error, error);
        // On refused rows the stored fields are not compared, so these rows pin down only the
        // message.
        if (error.isEmpty()) {
            QTEST(c.name, "storedName");
            QTEST(c.password, "storedPassword");
        }
    }

    void instruction_data()
    {
        QTest::addColumn<bool>("nameRow");
        QTest::addColumn<bool>("passwordRow");
        QTest::addColumn<QString>("text");
        // The instruction follows which rows are shown; when only the name is asked, the text also
        // tells the user to insert a disk first.
        QTest::addRow("both") << true << true
                              << QStringLiteral("Enter the Student Name and press Enter. Then enter the student's password and press Enter.");
        QTest::addRow("password") << false << true << QStringLiteral("Enter the student's password and press Enter.");
        QTest::addRow("name") << true << false
                              << QStringLiteral("Insert a disk, then type the Student Name and press Enter.");
    }
    void instruction()
    {
        QFETCH(bool, nameRow);
        QFETCH(bool, passwordRow);
        QTEST(StudentEntryRules::instruction(nameRow, passwordRow), "text");
    }

    // Enter moves from the name to the password; a refused entry keeps the dialog open.
    void inputNameKeys()
    {
        ScriptedPrompts prompts;
        StudentEntryDialog dialog(prompts);
        dialog.prepare(true, true);
        dialog.show();
        // Focus checks only mean something once the window is active; without this wait hasFocus()
        // would be false even on the right field.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        auto *name = dialog.findChild<QLineEdit *>(QStringLiteral("Text1"));
        auto *password = dialog.findChild<QLineEdit *>(QStringLiteral("Text2"));
        QVERIFY(name->hasFocus());
        QTest::keyClicks(name, QStringLiteral("Ann"));
        // While the password row is shown, Return on the name field moves focus on instead of
        // accepting.
        QTest::keyClick(name, Qt::Key_Return);
        QVERIFY(password->hasFocus());
        QTest::keyClicks(password, QStringLiteral("a1"));
        // "a1" breaks the letters-only rule, so the error goes through the prompts object and the
        // dialog stays open for a correction.
        QTest::keyClick(password, Qt::Key_Return);
        QVERIFY(dialog.isVisible());
        QCOMPARE(prompts.messages().size(), 1);
        QCOMPARE(prompts.messages()[0].title, QStringLiteral("Error"));
        QCOMPARE(prompts.messages()[0].text, QStringLiteral("Only letters are allowed in password!"));
        // setText() sends no key events; the following Return runs the checks again on the new
        // text.
        password->setText(QStringLiteral("ann"));
        QTest::keyClick(password, Qt::Key_Return);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result().cancelled, false);
        // The lower-case "ann" was upper-cased on acceptance, matching the rule test.
        QCOMPARE(dialog.result().password, QStringLiteral("ANN"));
        QCOMPARE(dialog.result().name, QStringLiteral("Ann"));
    }

    void inputNameNameOnlyEnterIsOk()
    {
        ScriptedPrompts prompts;
        StudentEntryDialog dialog(prompts);
        // With only the name row shown, the first Return already accepts, so no focus move is
        // expected.
        dialog.prepare(true, false);
        dialog.show();
        QVERIFY(!dialog.findChild<QLineEdit *>(QStringLiteral("Text2"))->isVisible());
        auto *name = dialog.findChild<QLineEdit *>(QStringLiteral("Text1"));
        QTest::keyClicks(name, QStringLiteral("Bo"));
        QTest::keyClick(name, Qt::Key_Return);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result().name, QStringLiteral("Bo"));
    }

    void inputNameCancel()
    {
        ScriptedPrompts prompts;
        StudentEntryDialog dialog(prompts);
        dialog.prepare(true, true);
        dialog.show();
        dialog.findChild<QLineEdit *>(QStringLiteral("Text1"))->setText(QStringLiteral("Ann"));
        // Cancel marks the result as cancelled even though a valid name was typed.
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("cmdCancel")), Qt::LeftButton);
        QVERIFY(dialog.result().cancelled);
    }

    void resultDialog_data()
    {
        // The row value serves both as the suffix of the button's objectName and as the integer
        // value of the choice.
        QTest::addColumn<int>("button");
        QTest::addRow("Make More") << 0;
        QTest::addRow("Exit") << 1;
        QTest::addRow("Main Window") << 2;
    }
    void resultDialog()
    {
        QFETCH(int, button);
        MakeResultDialog dialog;
        dialog.setMessage(QStringLiteral("Student Folder created for Ann"));
        dialog.show();
        QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("lblMsg"))->text(),
                 QStringLiteral("Student Folder created for Ann"));
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("Command1_%1").arg(button)), Qt::LeftButton);
        // This comparison holds only while the choice values 0, 1 and 2 stay in the order Make
        // More, Exit, Main Window.
        QCOMPARE(int(dialog.choice()), button);
        // Each of the three buttons closes the dialog after recording its choice.
        QVERIFY(!dialog.isVisible());
    }
};

QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
