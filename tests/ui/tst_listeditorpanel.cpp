/*
 * Checks ListEditorPanel through its named child widgets. As keys are typed, the status labels
 * track which item the cursor is on and how many items there are. A warning label follows whether
 * the item under the cursor measures too long. The change flag and the save button's tag react to
 * the item box but not to the title or the type. The item text is joined with CRLF and capped in
 * length, and read-only mode locks the boxes and the type choice.
 */
#include "common/ui/listeditorpanel.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace drill;

namespace {
// The second member is the warning text that lblWarning must show.
const ListEditorPanel::Extras kExtras{QStringLiteral("Command1"), QStringLiteral("Too long!"), QString()};
} // namespace

class TestListEditorPanel : public QObject
{
    Q_OBJECT

    static QString label(const ListEditorPanel &panel, const char *name)
    {
        return panel.findChild<QLabel *>(QLatin1String(name))->text();
    }

private slots:
    void statusFollowsTyping_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("itemNumber");
        QTest::addColumn<int>("totalItems");
        // An empty box is on item 1 with none counted. After cat and Enter, the cursor is on item
        // 2, while the empty line adds nothing to the total of 1.
        QTest::addRow("empty") << QString() << 1 << 0;
        QTest::addRow("cat") << QStringLiteral("cat") << 1 << 1;
        QTest::addRow("cat Enter") << QStringLiteral("cat\n") << 2 << 1;
        QTest::addRow("cat Enter dog") << QStringLiteral("cat\ndog") << 2 << 2;
        QTest::addRow("cat Enter dog Enter") << QStringLiteral("cat\ndog\n") << 3 << 2;
    }
    void statusFollowsTyping()
    {
        QFETCH(QString, typed);
        QFETCH(int, itemNumber);
        QFETCH(int, totalItems);
        ListEditorPanel panel(kExtras);
        panel.show();
        auto *box = panel.findChild<QPlainTextEdit *>(QStringLiteral("txtEdit"));
        box->setFocus();
        for (const QChar c : typed) {
            if (c == QLatin1Char('\n'))
                QTest::keyClick(box, Qt::Key_Return);
            else
                QTest::keyClick(box, c.toLatin1());
        }
        QCOMPARE(label(panel, "lblPosition"), QString::number(itemNumber));
        QCOMPARE(label(panel, "lblWords"), QString::number(totalItems));
        QCOMPARE(panel.hasChanges(), !typed.isEmpty());
    }

    void warningFollowsTheItemUnderTheCursor()
    {
        ListEditorPanel panel(kExtras);
        // Ten units per character: short measures 50 and the 33-character item 330, so only the
        // second is meant to be over the panel's limit.
        panel.setMeasure([](const QString &item) { return int(item.size()) * 10; });
        panel.setList(QStringLiteral("Words"),
                      {QStringLiteral("short"), QStringLiteral("a much longer item than fits here")}, QLatin1Char('N'));
        auto *box = panel.itemBox();
        QTextCursor cursor = box->textCursor();
        cursor.movePosition(QTextCursor::End);
        box->setTextCursor(cursor);
        QVERIFY(panel.isWarningShown());
        QCOMPARE(label(panel, "lblWarning"), kExtras.tooLongWarning);
        cursor.movePosition(QTextCursor::Start);
        box->setTextCursor(cursor);
        QVERIFY(!panel.isWarningShown());
    }

    void onlyItemBoxChangesSetTheFlag()
    {
        ListEditorPanel panel(kExtras);
        panel.setList(QStringLiteral("States"), {QStringLiteral("Ohio"), QStringLiteral("Columbus")},
                      QLatin1Char('P'));
        // setList stores the type letter and leaves the save button tagged N.
        QCOMPARE(panel.typeLetter(), QLatin1Char('P'));
        QCOMPARE(panel.saveButton()->property("tag").toString(), QStringLiteral("N"));
        panel.titleBox()->setText(QStringLiteral("Capitals"));
        panel.findChild<QRadioButton *>(QStringLiteral("optType_2"))->setChecked(true);
        QVERIFY(!panel.hasChanges());
        // Checking optType_2 changes the type letter to Q without counting as a change.
        QCOMPARE(panel.typeLetter(), QLatin1Char('Q'));
        QCOMPARE(panel.itemText(), QStringLiteral("Ohio\r\nColumbus"));
        panel.itemBox()->appendPlainText(QStringLiteral("Iowa"));
        QCOMPARE(panel.saveButton()->property("tag").toString(), QStringLiteral("Y"));
    }

    void itemBoxKeepsItsLength()
    {
        ListEditorPanel panel(kExtras);
        // 300 lines of one character: 300 characters and 299 line breaks of two.
        QStringList items;
        for (int i = 0; i < 300; ++i)
            items << QStringLiteral("x");
        panel.setList(QString(), items, QLatin1Char('N'));
        QCOMPARE(panel.itemText().size(), 898);
        panel.itemBox()->moveCursor(QTextCursor::End);
        panel.itemBox()->insertPlainText(QString(200, QLatin1Char('y')));
        // The box is capped at 1024 characters: of the 200 y's, only 1024 - 898 = 126 are kept, on
        // the last line after its x.
        QCOMPARE(panel.itemText().size(), 1024);
        QVERIFY(panel.itemText().endsWith(QLatin1String("\r\nx") + QString(126, QLatin1Char('y'))));
    }

    void readOnlyLocksBoxesAndTypes()
    {
        ListEditorPanel panel(kExtras);
        panel.setReadOnly(true);
        QVERIFY(panel.itemBox()->isReadOnly());
        QVERIFY(panel.titleBox()->isReadOnly());
        QVERIFY(!panel.typeFrame()->isEnabled());
    }
};

QTEST_MAIN(TestListEditorPanel)
#include "tst_listeditorpanel.moc"
