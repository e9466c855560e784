// The prompts shown for real: the message boxes' buttons and the shared dialogs behind the
// Yes/No question and the password entry.
#include "common/ui/prompts.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

using namespace drill;

Q_DECLARE_METATYPE(Prompts::Answer)
Q_DECLARE_METATYPE(std::optional<Prompts::Answer>)

class TestPrompts : public QObject
{
    Q_OBJECT

    // Runs `act` on the modal window once it is showing; closes it after two seconds so
    // that a failing run does not hang.
    void whenShown(std::function<void(QWidget *)> act)
    {
        QTimer::singleShot(0, this, [act] {
            if (QWidget *window = QApplication::activeModalWidget())
                act(window);
        });
        QTimer::singleShot(2000, this, [] {
            if (QWidget *window = QApplication::activeModalWidget())
                window->close();
        });
    }

private slots:
    // Enter in a message box presses its default button: the one the message names, else
    // the first.
    void messageBoxEnter_data()
    {
        QTest::addColumn<std::optional<Prompts::Answer>>("defaultAnswer");
        QTest::addColumn<Prompts::Answer>("answer");
        QTest::addRow("default No") << std::optional<Prompts::Answer>(Prompts::Answer::No) << Prompts::Answer::No;
        QTest::addRow("no default") << std::optional<Prompts::Answer>() << Prompts::Answer::Yes;
    }
    void messageBoxEnter()
    {
        QFETCH(std::optional<Prompts::Answer>, defaultAnswer);
        MessageBoxPrompts prompts;
        whenShown([](QWidget *box) { QTest::keyClick(box, Qt::Key_Return); });
        const Prompts::Answer answer =
            prompts.message({QStringLiteral(" "), QStringLiteral("Erase?"), Prompts::Buttons::YesNo,
                             Prompts::Icon::Question, defaultAnswer});
        QTEST(answer, "answer");
    }

    // A password is asked in the shared entry `frmInput` over the parent window, kept for
    // the next time.
    void passwordEntry()
    {
        QWidget window;
        MessageBoxPrompts prompts(&window);
        QWidget *first = nullptr;
        whenShown([&first](QWidget *dialog) {
            first = dialog;
            QTest::keyClicks(dialog->findChild<QLineEdit *>(QStringLiteral("Text1")), QStringLiteral("birch "));
            QTest::keyClick(dialog, Qt::Key_Return);
        });
        QCOMPARE(prompts.askText(QStringLiteral("Password"), QStringLiteral("Enter the password."), QString(),
                                 Prompts::Entry::Password),
                 std::optional<QString>(QStringLiteral("BIRCH")));
        QVERIFY(first);
        QCOMPARE(first->objectName(), QStringLiteral("frmInput"));
        QCOMPARE(first->parentWidget(), &window);

        whenShown([&first](QWidget *dialog) {
            QCOMPARE(dialog, first);
            dialog->close();
        });
        QCOMPARE(prompts.askText(QStringLiteral("Password"), QString(), QString(), Prompts::Entry::Password),
                 std::nullopt);
    }
};

QTEST_MAIN(TestPrompts)
#include "tst_prompts.moc"
