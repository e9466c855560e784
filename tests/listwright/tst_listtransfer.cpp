// Lists in and out of Listwright's groups: an import added in one write to a group or a new
// group, a group exported and read back to the same records, and the command line for
// scripts with its exit status and messages.
#include "groupfixture.h"
#include "testfiles.h"

#include "common/csv.h"
#include "listwright/groupstore.h"
#include "listwright/listtransfer.h"
#include "listwright/transfercommand.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace drill;

namespace {

QByteArray record(const QByteArray &text) { return GroupFixture::record(text); }

// A plan of Normal lists, each of the given items.
ListInterchange::Plan planOf(const QList<QByteArray> &records, const QString &name = QStringLiteral("Imported"))
{
    ListInterchange::Plan plan;
    // The name set here is not the one written when importInto makes a new group:
    // importMakesANewGroup passes Animals, and the file is named Animals.
    plan.groupName = name;
    for (const QByteArray &r : records)
        plan.lists.append({QString(), WordList::ListType::Normal, {}, r});
    return plan;
}

} // namespace

class TestListTransfer : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    // The temporary folder is the program folder handed to TransferCommand; the group files live
    // in its WORDS subfolder, whose path ends in a slash.
    QString program() const { return m_dir.path(); }
    QString words() const { return m_dir.filePath(QStringLiteral("WORDS/")); }

private slots:
    void init()
    {
        // Every test starts from a fresh folder with group 001 and group 101, whose two lists are
        // Week 1 with items only and Week 2 with the @@Ohio item and the answer Columbus.
        m_dir.remove();
        m_dir = QTemporaryDir();
        QVERIFY(writeFile(words() + QStringLiteral("words001.dat"),
                          GroupFixture::file("Preprogrammed Lists", {"~One\tcat"})));
        QVERIFY(writeFile(words() + QStringLiteral("words101.dat"),
                          GroupFixture::file("Spelling", {"~Week 1\tcat\tdog", "~Week 2\t@@Ohio\tColumbus"})));
    }

    void importAppendsAfterTheLastList()
    {
        const GroupStore store(words());
        const ListTransfer transfer(store, 101);
        const ListTransfer::Imported imported =
            transfer.importInto(101, planOf({record("~Week 3\tfish"), record("~Week 4\tbird")}), QString());
        QVERIFY2(imported.error.isEmpty(), qPrintable(imported.error));
        QCOMPARE(imported.group, 101);
        // Group 101 already had two lists, so the import starts at list 3; list n is record n + 1
        // in the file, since the first record is the group name.
        QCOMPARE(imported.firstList, 3);
        QCOMPARE(imported.count, 2);
        const QByteArray file = readFile(words() + QStringLiteral("words101.dat"));
        QCOMPARE(GroupFixture::recordText(file, 4), QByteArray("~Week 3\tfish"));
        QCOMPARE(GroupFixture::recordText(file, 5), QByteArray("~Week 4\tbird"));
    }

    void importMakesANewGroup()
    {
        const GroupStore store(words());
        const ListTransfer transfer(store, 101);
        // Group 0 asks for a new group; it takes 102, the next number after 101, and is written
        // under the name given here.
        const ListTransfer::Imported imported =
            transfer.importInto(0, planOf({record("~Farm\tcow")}), QStringLiteral("Animals"));
        QVERIFY2(imported.error.isEmpty(), qPrintable(imported.error));
        QCOMPARE(imported.group, 102);
        QCOMPARE(readFile(words() + QStringLiteral("words102.dat")), GroupFixture::file("Animals", {"~Farm\tcow"}));
    }

    void nothingToImportWritesNothing()
    {
        const GroupStore store(words());
        const ListTransfer transfer(store, 101);
        const QMap<QString, QByteArray> before = snapshot(words());
        ListInterchange::Plan bad;
        bad.error = QStringLiteral("The file is empty.");
        // A plan that carries an error returns that error unchanged, and a plan with no lists
        // returns the nothing-to-import text; the unchanged snapshot shows that neither call wrote
        // a file.
        QCOMPARE(transfer.importInto(0, bad, QStringLiteral("X")).error, QStringLiteral("The file is empty."));
        QCOMPARE(transfer.importInto(0, ListInterchange::Plan{}, QStringLiteral("X")).error,
                 QString::fromLatin1(TransferTexts::kNothingToImport));
        QCOMPARE(snapshot(words()), before);
    }

    void exportedGroupReadsBackTheSame_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addRow("csv") << "out.csv";
        QTest::addRow("kvtml") << "out.kvtml";
    }

    void exportedGroupReadsBackTheSame()
    {
        QFETCH(QString, file);
        const GroupStore store(words());
        const ListTransfer transfer(store, 101);
        // List 0 selects the whole group, here both lists.
        const ListTransfer::Selection group = transfer.select(101, 0);
        QCOMPARE(group.groupName, QStringLiteral("Spelling"));
        QCOMPARE(group.lists.size(), 2);
        const QString path = m_dir.filePath(file);
        QVERIFY(ListTransfer::exportTo(group, path).ok());

        // Reading the file back must give no problems and records equal byte for byte to those in
        // group 101, the @@ item included, in both formats.
        const ListInterchange::Plan plan = ListInterchange::plan(ListInterchange::readFile(path));
        QVERIFY2(plan.problems.isEmpty(), qPrintable(plan.problems.join(QLatin1Char('\n'))));
        QCOMPARE(plan.lists.size(), 2);
        QCOMPARE(plan.lists[0].record, record("~Week 1\tcat\tdog"));
        QCOMPARE(plan.lists[1].record, record("~Week 2\t@@Ohio\tColumbus"));
    }

    void worksheetColumns()
    {
        const GroupStore store(words());
        const ListTransfer transfer(store, 101);
        // A single list prints under its own title, with the group name as site and one section of
        // item and answer columns; the @@ before Ohio is not printed.
        const TablePrintout one = ListTransfer::worksheet(transfer.select(101, 2));
        QCOMPARE(one.title, QStringLiteral("Week 2"));
        QCOMPARE(one.site, QStringLiteral("Spelling"));
        QCOMPARE(one.sections.size(), 1);
        QCOMPARE(one.sections[0].rows, (QList<QStringList>{{"Ohio", "Columbus"}}));
        // The whole group prints under the group name with one section per list; Week 1 has no
        // answers, so its section has only the Item column.
        const TablePrintout all = ListTransfer::worksheet(transfer.select(101, 0));
        QCOMPARE(all.title, QStringLiteral("Spelling"));
        QCOMPARE(all.sections[0].headers, QStringList{"Item"});
        QCOMPARE(all.sections[0].rows, (QList<QStringList>{{"cat"}, {"dog"}}));
        QCOMPARE(all.sections[1].heading, QStringLiteral("Week 2"));
    }

    void commandLine_data()
    {
        // Exit code 0 comes with the done line, 1 with a request that cannot be carried out, 2
        // with arguments that cannot be read; only the new-group import adds a group file.
        QTest::addColumn<QStringList>("arguments"); // "@" stands for the temporary folder
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message"); // the done line, or the first problem line
        QTest::addColumn<QStringList>("groupFiles");

        const QStringList both{"words001.dat", "words101.dat"};
        QTest::addRow("import into a new group")
            << QStringList{"--import", "@/animals.csv"} << 0 << "1 list imported into group 102, from list 1."
            << QStringList{"words001.dat", "words101.dat", "words102.dat"};
        QTest::addRow("import into group 101") << QStringList{"--import", "@/animals.csv", "--group", "101"} << 0
                                               << "1 list imported into group 101, from list 3." << both;
        QTest::addRow("group 1 is the package's") << QStringList{"--import", "@/animals.csv", "--group", "1"} << 1
                                                  << QString::fromLatin1(TransferTexts::kProtectedGroup) << both;
        QTest::addRow("no such group") << QStringList{"--import", "@/animals.csv", "--group", "150"} << 1
                                       << "Group 150 does not exist." << both;
        QTest::addRow("bad group number")
            << QStringList{"--import", "@/animals.csv", "--group", "x"} << 2 << "x is not a group number." << both;
        QTest::addRow("not a list file") << QStringList{"--import", "@/binary.dat"} << 1
                                         << "@/binary.dat: This is not a text or KVTML file." << both;
        QTest::addRow("export a group") << QStringList{"--export", "101", "@/out.csv"} << 0
                                        << "2 lists exported to @/out.csv." << both;
        QTest::addRow("export one list") << QStringList{"--export", "101.2", "@/out.kvtml"} << 0
                                         << "1 list exported to @/out.kvtml." << both;
        QTest::addRow("export a missing list")
            << QStringList{"--export", "101.9", "@/out.csv"} << 1 << "Group 101 has no list 9." << both;
        QTest::addRow("usage") << QStringList{"--export", "101"} << 2
                               << "Usage: Listwright --import <file> [--group N] | --export <group>[.<list>] <file>"
                               << both;
    }

    void commandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        QFETCH(QStringList, groupFiles);
        // animals.csv holds three words, one a line, which import as one list; binary.dat is built
        // with an explicit length because its first byte is zero and would otherwise end the
        // literal.
        QVERIFY(writeFile(m_dir.filePath(QStringLiteral("animals.csv")), "cow\npig\nhen\n"));
        QVERIFY(writeFile(m_dir.filePath(QStringLiteral("binary.dat")), QByteArray("\x00\x01\x02\x03\xff", 5)));
        for (QString &a : arguments)
            a.replace(QLatin1Char('@'), m_dir.path());
        message.replace(QLatin1Char('@'), m_dir.path());

        // Each row, the usage row included, must count as a command-line transfer before it is
        // run.
        QVERIFY(TransferCommand::wanted(arguments));
        const TransferCommand::Result result = TransferCommand::run(arguments, program(), {});
        QCOMPARE(result.exitCode, exitCode);
        QCOMPARE(exitCode == 0 ? result.done : result.problems.value(0), message);
        QCOMPARE(QDir(words()).entryList(QDir::Files), groupFiles);
        // A failed run must leave no out.csv behind.
        if (exitCode != 0)
            QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("out.csv"))));
    }
};

QTEST_MAIN(TestListTransfer)
#include "tst_listtransfer.moc"
