/*
 * Tests the catalogue of word-list groups, the list menu with its buttons, and the loader that
 * picks a student's current list. Each test starts from a fresh temporary directory, writes group
 * files into a WORDS folder and the student's own lists into KLXW.DAT, then builds a
 * GroupCatalogue from that folder. Some tests read the catalogue or menu directly. Others hand the
 * catalogue to a ListLoader together with the student's preferences and options file, and then
 * check the loaded CurrentList and the catalogue's selection.
 */
#include "common/studentfolder.h"
#include "common/wordlist.h"
#include "trainer/engine/listaudio.h"
#include "trainer/engine/optionsfile.h"
#include "trainer/engine/optiontable.h"
#include "trainer/lists/catalogue.h"
#include "trainer/lists/listloader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace drill;

namespace {

const QChar kTab(u'\t');

// Items within a list record are separated by tabs: items() builds that text, and rec() turns it
// into a stored record.
QByteArray rec(const QString &text) { return WordList::formatRecord(text); }

QString items(const QStringList &list) { return list.join(kTab); }

} // namespace

class TestCatalogue : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Both folder paths end in a slash, so file names are appended to them directly.
    QString m_words;
    QString m_student;

    // A group file holds its name record first and then its lists, stored under the file name
    // derived from the group number.
    void writeGroup(int number, const QString &name, const QList<QByteArray> &lists)
    {
        QList<QByteArray> records{WordList::groupNameRecord(name)};
        records += lists;
        QVERIFY(WordList::writeFile(m_words + WordList::groupFileName(number), records).ok);
    }
    void writeOwnLists(const QList<QByteArray> &lists)
    {
        QVERIFY(WordList::writeFile(m_student + QStringLiteral("KLXW.DAT"), lists).ok);
    }

private slots:
    void init()
    {
        // Destroying the member and building it again in place gives every test a new, empty
        // temporary directory, and the old one is removed by its destructor.
        m_dir.~QTemporaryDir();
        new (&m_dir) QTemporaryDir();
        m_words = m_dir.path() + QStringLiteral("/WORDS/");
        m_student = m_dir.path() + QStringLiteral("/ann/");
        QDir().mkpath(m_words);
        QDir().mkpath(m_student);
    }

    void groupsAreOrdered()
    {
        writeGroup(102, QStringLiteral("zoo animals"), {});
        writeGroup(1, QStringLiteral("Preprogrammed"), {});
        writeGroup(101, QStringLiteral("Birds"), {});
        writeGroup(103, QStringLiteral("cities"), {});
        GroupCatalogue catalogue;
        catalogue.build(m_words, QStringLiteral("Ann"));
        QStringList texts;
        for (const GroupChoice &c : catalogue.entries())
            texts << c.text + QLatin1Char('=') + QString::number(c.number);
        // The student's own lists come first as group 0 and group 1 comes second; the rest follow
        // by name, not by number, so 103 comes before 102.
        QCOMPARE(texts, QStringList({"Lists for Ann=0", "Preprogrammed=1", "Birds=101", "cities=103",
                                     "zoo animals=102"}));
        QCOMPARE(catalogue.selectedIndex(), 1);

        // Built again after the selected group's file is gone: group 1 is selected.
        QVERIFY(catalogue.selectGroup(103));
        QVERIFY(QFile::remove(m_words + WordList::groupFileName(103)));
        catalogue.build(m_words, QStringLiteral("Ann"));
        QCOMPARE(catalogue.selectedGroup(), 1);
    }

    void rememberedList_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("list");
        QTest::addColumn<QString>("caption");
        // The remembered value picks the group and the list. A plain 3 names own list 3, 53 means
        // list 3 of group 1, and 0 or no value falls back to own list 1. A value naming a missing
        // group falls back to group 1, whose list 1 has a title but no items and so shows as
        // empty.
        QTest::addRow("3") << QStringLiteral("3") << 0 << 3 << QStringLiteral("3. cat, dog, bird ...");
        QTest::addRow("53") << QStringLiteral("53") << 1 << 3 << QStringLiteral("3. Capitals");
        QTest::addRow("0") << QStringLiteral("0") << 0 << 1 << QStringLiteral("1. cat, dog, bird");
        QTest::addRow("missing") << QString() << 0 << 1 << QStringLiteral("1. cat, dog, bird");
        QTest::addRow("7.4, no group 7") << QStringLiteral("7.4") << 1 << 1 << QStringLiteral("1.  < EMPTY LIST >");
        QTest::addRow("1.2") << QStringLiteral("1.2") << 1 << 2 << QStringLiteral("2. x");
    }
    void rememberedList()
    {
        QFETCH(QString, value);
        QFETCH(int, group);
        QFETCH(int, list);
        QFETCH(QString, caption);

        // Own list 2 is empty, list 1 has three items and list 3 has four, so only list 3's
        // caption ends in dots.
        writeOwnLists({rec(items({"cat", "dog", "bird"})), rec(QString()),
                       rec(items({"cat", "dog", "bird", "fish"}))});
        writeGroup(1, QStringLiteral("Preprogrammed"),
                   {rec(QStringLiteral("~Titled only") + kTab), rec(QStringLiteral("x")),
                    rec(QStringLiteral("~Capitals") + kTab + QStringLiteral("@@Ohio") + kTab + QStringLiteral("Columbus"))});
        IniFile prefs = StudentFolder::preferences(m_student);
        if (!value.isEmpty())
            QVERIFY(prefs.write(QStringLiteral("List Number"), value));

        GroupCatalogue catalogue;
        catalogue.build(m_words, QStringLiteral("Ann"));
        // Clearing the selection leaves the remembered value as the only thing that decides the
        // group.
        catalogue.clearSelection();
        OptionTable options;
        options.setDefaults();
        ListAudio audio(QString(), m_dir.path());
        OptionsFile optionsFile(m_student, prefs);
        QCOMPARE(optionsFile.prepare(), QString());
        ListLoader loader(catalogue, audio, options);
        loader.setWordsFolder(m_words);
        loader.setStudent(m_student, prefs, &optionsFile);

        // After loading, own list n has options record n, while every group-1 row here expects
        // record 51 whichever list was loaded.
        CurrentList current;
        const Outcome outcome = loader.load(current);
        QVERIFY2(outcome.ok(), qPrintable(outcome.text()));
        QCOMPARE(catalogue.selectedGroup(), group);
        QCOMPARE(current.number, list);
        QCOMPARE(current.caption, caption);
        // The options of the list now have a record of their own.
        QCOMPARE(optionsFile.currentRecord(), group == 0 ? list : 51);
    }

    void listMenuAndButtons()
    {
        QList<QByteArray> lists;
        // There are fifty own lists, with list 2 empty and list 4 a paired list, so the menu has
        // 49 entries and list 4's caption carries a star.
        for (int i = 1; i <= 50; ++i)
            lists << rec(i == 2 ? QString() : QStringLiteral("word%1").arg(i));
        lists[3] = rec(QStringLiteral("@@@") + kTab + QStringLiteral("8 X 6") + kTab + QStringLiteral("48"));
        writeOwnLists(lists);
        const ListMenu menu = buildListMenu(0, m_student, m_words);
        QCOMPARE(menu.entries.size(), 49);
        QCOMPARE(menu.entries[0].caption, QStringLiteral("1. word1 ..."));
        QCOMPARE(menu.entries[2].caption, QStringLiteral("4. 8 X 6, 48 * ..."));
        QVERIFY(menu.pairedNote);
        QCOMPARE(menu.indexFor(2), 1); // list 2 is gone: the next one
        // A number past the end maps to the last entry, index 48.
        QCOMPARE(menu.indexFor(60), 48);
        QCOMPARE(menu.freeNumbers(), QList<int>({2}));
    }

    void buttons_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("entries");
        QTest::addColumn<QString>("expected"); // go edit new clear copy caption
        QTest::addRow("own, empty") << 0 << 0 << QStringLiteral("00100 Edit");
        QTest::addRow("own, some") << 0 << 3 << QStringLiteral("11111 Edit");
        // With all 50 own lists used, no new list can be made; group lists can only be viewed, and
        // a group without lists offers nothing.
        QTest::addRow("own, 50") << 0 << 50 << QStringLiteral("11011 Edit");
        QTest::addRow("group 1") << 1 << 10 << QStringLiteral("11000 View");
        QTest::addRow("empty group") << 7 << 0 << QStringLiteral("00000 View");
    }
    void buttons()
    {
        QFETCH(int, group);
        QFETCH(int, entries);
        QFETCH(QString, expected);
        const ListButtons b = listButtons(group, entries);
        const auto bit = [](bool on) { return on ? QLatin1Char('1') : QLatin1Char('0'); };
        QCOMPARE(QString() + bit(b.go) + bit(b.edit) + bit(b.newList) + bit(b.clear) + bit(b.copy) + QLatin1Char(' ')
                     + b.editCaption,
                 expected);
    }

    void newListNumbers()
    {
        writeOwnLists({rec(QStringLiteral("a")), rec(QStringLiteral("b")), rec(QString()), rec(QStringLiteral("d"))});
        const QList<int> free = buildListMenu(0, m_student, m_words).freeNumbers();
        // Lists 1, 2 and 4 are used and list 3 is empty, so 3 and 5 to 50 are free, which makes 47
        // numbers.
        QCOMPARE(free.size(), 47);
        QCOMPARE(free.mid(0, 3), QList<int>({3, 5, 6}));
        QCOMPARE(free.last(), 50);
    }

    void loadFailures()
    {
        // No student list file and no options file: both problems, the list one first.
        IniFile prefs = StudentFolder::preferences(m_student);
        GroupCatalogue catalogue;
        catalogue.build(m_words, QStringLiteral("Ann"));
        OptionTable options;
        ListAudio audio(QString(), m_dir.path());
        OptionsFile optionsFile(m_student, prefs);
        ListLoader loader(catalogue, audio, options);
        loader.setWordsFolder(m_words);
        loader.setStudent(m_student, prefs, &optionsFile);
        CurrentList current;
        // Without an options file the load fails on the options. Once prepare has made that file,
        // the same load reports the missing list file with the system's reason and shows list 1 as
        // empty.
        QCOMPARE(loader.load(current).text(), QStringLiteral(" Problem reading options!"));
        QVERIFY(optionsFile.prepare().isEmpty());
        const Outcome outcome = loader.load(current);
        QCOMPARE(outcome.text(), QStringLiteral(" Problem reading list!"));
        QVERIFY(!outcome.errors().first().systemError.isEmpty());
        QCOMPARE(current.caption, QStringLiteral("1.  < EMPTY LIST >"));
    }

    void longListAndMissingAudio()
    {
        QStringList many;
        for (int i = 1; i <= 120; ++i)
            many << QString::number(i);
        writeOwnLists({rec(QStringLiteral("~Numbers~numbers") + kTab + items(many))});
        IniFile prefs = StudentFolder::preferences(m_student);
        GroupCatalogue catalogue;
        catalogue.build(m_words, QStringLiteral("Ann"));
        OptionTable options;
        QDir().mkpath(m_dir.path() + QStringLiteral("/audio"));
        ListAudio audio(m_dir.path() + QStringLiteral("/audio/"), m_dir.path());
        ListLoader loader(catalogue, audio, options);
        loader.setWordsFolder(m_words);
        loader.setStudent(m_student, prefs, nullptr);
        CurrentList current;
        // The list holds 120 items, but only the first 101 are kept while the count still reports
        // 120. The audio folder exists but has no recordings, so audio is off and a notice is
        // raised.
        QVERIFY(loader.load(current, true).ok());
        QCOMPARE(current.itemCount, 120);
        QCOMPARE(current.items.size(), 101);
        QCOMPARE(current.items.last(), QStringLiteral("101"));
        // Only the part of the title before the second tilde shows in the caption.
        QCOMPARE(current.caption, QStringLiteral("1. Numbers"));
        QVERIFY(!current.audio);
        QVERIFY(current.audioNotice);
    }
};

QTEST_GUILESS_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
