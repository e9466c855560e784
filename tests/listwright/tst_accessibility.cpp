// Listwright's windows as a screen reader meets them: every control has a name.
#include "accessiblenames.h"
#include "fakedrives.h"
#include "groupfixture.h"
#include "scriptedprompts.h"

#include "listwright/drivewindow.h"
#include "listwright/groupstore.h"
#include "listwright/importdialog.h"
#include "listwright/masterlistwindow.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace drill;

// Builds each Listwright window and expects AccessibleNames to report no control without an
// accessible name.
class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    // Each window is checked in both the teacher layout and the construction layout.
    void everyControlIsNamed_data()
    {
        QTest::addColumn<bool>("construction");
        QTest::addRow("teacher") << false;
        QTest::addRow("construction") << true;
    }
    void everyControlIsNamed()
    {
        QFETCH(bool, construction);
        QTemporaryDir dir;
        const QString program = dir.path() + QLatin1Char('/');
        const QString words = program + QStringLiteral("WORDS/");
        QDir().mkpath(words);
        writeFile(words + QStringLiteral("words101.dat"), GroupFixture::file("Spelling", {"one", "two"}));
        writeFile(program + QStringLiteral("lists.csv"), QByteArray("title,item\nAnimals,cow\n"));
        ScriptedPrompts prompts;
        FakeDrives drives;

        MasterListWindow lists(GroupStore(words, QString()), prompts, construction);
        // The catalogue is loaded first, so the check covers the window as it appears once filled.
        lists.loadGroupCatalogue();
        QCOMPARE(AccessibleNames::unnamedControls(&lists).join(QStringLiteral(", ")), QString());

        DriveWindow drive(drives, prompts, program, words, construction);
        QCOMPARE(AccessibleNames::unnamedControls(&drive).join(QStringLiteral(", ")), QString());

        ImportDialog import(program + QStringLiteral("lists.csv"), QStringLiteral("Spelling"),
                            [](const QString &item) { return int(item.size()); });
        QCOMPARE(AccessibleNames::unnamedControls(&import).join(QStringLiteral(", ")), QString());
    }
};

// QTEST_MAIN, because the windows need a full QApplication.
QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
