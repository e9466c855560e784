// The trainer's window going away: what the window does while its controls are destroyed.
#include "drillofixture.h"

#include "trainer/shell/mainwindow.h"

#include <QApplication>
#include <QListWidget>
#include <QTest>

using namespace drill;

namespace {

// Counts the times a control is hidden by a call of its own hide(), as opposed to its
// window going away.
class HideCounter : public QObject
{
public:
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::HideToParent)
            ++count;
        return false;
    }
};

} // namespace

class TestClosing : public QObject
{
    Q_OBJECT

private slots:
    void focusLeavingTheDestroyedWindowIsNotHandled()
    {
        DrilloFixture f;
        f.addStudent(QStringLiteral("ABC"), QStringLiteral("Demo Kid"));
        QCOMPARE(f.start(), Drillo::Started::Running);
        Drillo &d = *f.drillo;
        d.window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&d.window()));
        QTest::keyClicks(d.window().findChild<QWidget *>(QStringLiteral("txt")), QStringLiteral("abc"));
        QTest::keyClick(d.window().findChild<QWidget *>(QStringLiteral("txt")), Qt::Key_Return);
        QVERIFY(d.session().signedIn);

        // The menu has the focus, so its scroll bar shows; the window's handler of focus
        // changes would hide it again once the focus leaves.
        auto *menu = d.window().findChild<QListWidget *>(QStringLiteral("lstMenu"));
        QCOMPARE(QApplication::focusWidget(), menu);
        QWidget *scroll = d.window().findChild<QWidget *>(QStringLiteral("VScroll1"));
        QVERIFY(scroll->isVisible());
        HideCounter hides;
        scroll->installEventFilter(&hides);

        // Destroying the window takes the focus away from the menu, after the window's
        // own part is gone: the handler must not run then.
        f.drillo.reset();
        QCOMPARE(QApplication::focusWidget(), nullptr);
        QCOMPARE(hides.count, 0);
    }
};

QTEST_MAIN(TestClosing)
#include "tst_closing.moc"
