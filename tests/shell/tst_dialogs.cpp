// The titles of the trainer's dialogs and message boxes.
#include "trainer/shell/drillo.h"

#include <QGuiApplication>
#include <QTest>

using namespace drill;

class TestDialogs : public QObject
{
    Q_OBJECT
private slots:
    void windowTitlesGetNothingAppended();
};

void TestDialogs::windowTitlesGetNothingAppended()
{
    // A display name given to the application would be appended to every window title
    // ("Attention — Drillo"); without one the display name follows the program name.
    Drillo::nameApplication();
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Drillo"));
    QCoreApplication::setApplicationName(QStringLiteral("probe"));
    QCOMPARE(QGuiApplication::applicationDisplayName(), QStringLiteral("probe"));
    Drillo::nameApplication();
}

QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
