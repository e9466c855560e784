// The student information dialog's checks and keys, the message boxes' default button and
// the result dialog.
#include "rostrixfakes.h"
#include "rostrix/dialogs.h"
#include "rostrix/studententry.h"
#include "rostrix/widgetui.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace drill;

Q_DECLARE_METATYPE(Ui::Answer)
Q_DECLARE_METATYPE(std::optional<Ui::Answer>)

class TestDialogs : public QObject
{
    Q_OBJECT

private slots:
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
        QTest::addRow("lower case password") << QStringLiteral("  Ann Lee ") << QStringLiteral(" ann ") << true << true
                                             << QString() << QStringLiteral("Ann Lee") << QStringLiteral("ANN");
        QTest::addRow("digit") << QStringLiteral("Ann") << QStringLiteral("ANN2") << true << true << lettersOnly
                               << QString() << QString();
        QTest::addRow("inner space") << QStringLiteral("Ann") << QStringLiteral("AN N") << true << true << lettersOnly
                                     << QString() << QString();
        QTest::addRow("accented letter") << QStringLiteral("Ann") << QStringLiteral("JOS\u00c9") << true << true
                                         << lettersOnly << QString() << QString();
        QTest::addRow("no name") << QStringLiteral("   ") << QStringLiteral("ANN") << true << true
                                 << QStringLiteral("You must enter a student name.") << QString() << QString();
        QTest::addRow("no password") << QStringLiteral("Ann") << QStringLiteral("  ") << true << true
                                     << QStringLiteral("You must enter a password.") << QString() << QString();
        QTest::addRow("password row hidden") << QStringLiteral("Ann") << QString() << true << false << QString()
                                             << QStringLiteral("Ann") << QString();
        QTest::addRow("name row hidden") << QString() << QStringLiteral("bo") << false << true << QString()
                                         << QString() << QStringLiteral("BO");
        QTest::addRow("code page name") << QStringLiteral("Zo\u00eb \u00bd") << QStringLiteral("ZOE") << true << true
                                        << QString() << QStringLiteral("Zo\u00eb \u00bd") << QStringLiteral("ZOE");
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
        ScriptedUi ui;
        FrmInputName dialog(ui);
        dialog.prepare(true, true);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        auto *name = dialog.findChild<QLineEdit *>(QStringLiteral("Text1"));
        auto *password = dialog.findChild<QLineEdit *>(QStringLiteral("Text2"));
        QVERIFY(name->hasFocus());
        QTest::keyClicks(name, QStringLiteral("Ann"));
        QTest::keyClick(name, Qt::Key_Return);
        QVERIFY(password->hasFocus());
        QTest::keyClicks(password, QStringLiteral("a1"));
        QTest::keyClick(password, Qt::Key_Return);
        QVERIFY(dialog.isVisible());
        QCOMPARE(ui.messages.size(), 1);
        QCOMPARE(ui.messages[0].title, QStringLiteral("Error"));
        QCOMPARE(ui.messages[0].text, QStringLiteral("Only letters are allowed in password!"));
        password->setText(QStringLiteral("ann"));
        QTest::keyClick(password, Qt::Key_Return);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result().cancelled, false);
        QCOMPARE(dialog.result().password, QStringLiteral("ANN"));
        QCOMPARE(dialog.result().name, QStringLiteral("Ann"));
    }

    void inputNameNameOnlyEnterIsOk()
    {
        ScriptedUi ui;
        FrmInputName dialog(ui);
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
        ScriptedUi ui;
        FrmInputName dialog(ui);
        dialog.prepare(true, true);
        dialog.show();
        dialog.findChild<QLineEdit *>(QStringLiteral("Text1"))->setText(QStringLiteral("Ann"));
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("cmdCancel")), Qt::LeftButton);
        QVERIFY(dialog.result().cancelled);
    }

    // Enter in a message box presses its default button: the one the message names, else
    // the first.
    void messageBoxEnter_data()
    {
        QTest::addColumn<std::optional<Ui::Answer>>("defaultAnswer");
        QTest::addColumn<Ui::Answer>("answer");
        QTest::addRow("default No") << std::optional<Ui::Answer>(Ui::Answer::No) << Ui::Answer::No;
        QTest::addRow("no default") << std::optional<Ui::Answer>() << Ui::Answer::Yes;
    }
    void messageBoxEnter()
    {
        QFETCH(std::optional<Ui::Answer>, defaultAnswer);
        BoxMessenger messenger;
        QTimer::singleShot(0, this, [] {
            if (QWidget *box = QApplication::activeModalWidget())
                QTest::keyClick(box, Qt::Key_Return);
        });
        QTimer::singleShot(2000, this, [] {
            if (QWidget *box = QApplication::activeModalWidget())
                box->close(); // keeps a failing run from hanging
        });
        const Ui::Answer answer = messenger.message(
            {QStringLiteral(" "), QStringLiteral("Erase?"), Ui::Buttons::YesNo, Ui::Icon::Question, defaultAnswer});
        QTEST(answer, "answer");
    }

    void resultDialog_data()
    {
        QTest::addColumn<int>("button");
        QTest::addRow("Make More") << 0;
        QTest::addRow("Exit") << 1;
        QTest::addRow("Main Window") << 2;
    }
    void resultDialog()
    {
        QFETCH(int, button);
        FrmYNQ dialog;
        dialog.setMessage(QStringLiteral("Student Folder created for Ann"));
        dialog.show();
        QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("lblMsg"))->text(),
                 QStringLiteral("Student Folder created for Ann"));
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("Command1_%1").arg(button)), Qt::LeftButton);
        QCOMPARE(int(dialog.choice()), button);
        QVERIFY(!dialog.isVisible());
    }
};

QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
