/*
 * Tests the list selection and list editing pages against real files in a temporary folder. A
 * Fixture writes a student's own KLXW.DAT and a first group file in a words folder, starts a
 * session over them, and plays the host by recording status texts, questions, messages and errors
 * and by answering every confirmation with a settable answer. Each test calls loadRememberedList
 * and then showListSelection before it clicks any button, because the buttons act on the menu
 * those calls fill. Tests press buttons found by object name, then check the widgets and the
 * records read back from the file.
 */
#include "common/studentfolder.h"
#include "common/wordlist.h"
#include "trainer/engine/listaudio.h"
#include "trainer/engine/optionsfile.h"
#include "trainer/engine/optiontable.h"
#include "common/ui/listeditorpanel.h"
#include "trainer/ui/listpages.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace drill;

namespace {
// Separates the title and the items inside one record, as the expected records below show:
// "~Title", a tab, then each item.
const QChar kTab(u'\t');
// Lets each test build records with the same formatting the pages use when saving, so whole
// records can be compared byte for byte.
QByteArray rec(const QString &text) { return WordList::formatRecord(text); }
} // namespace

// The list pages over a student folder and a words folder; the fixture stands in for the
// program around them and notes what they ask of it.
struct Fixture : ListPages::Host
{
    // Declared first because members are built in declaration order and the two folder paths below
    // call dir.path().
    QTemporaryDir dir;
    QString words = dir.path() + QStringLiteral("/WORDS/");
    QString student = dir.path() + QStringLiteral("/ann/");
    QWidget window;
    // Both panels are children of window, so they are deleted with the fixture and count as hidden
    // whenever their parent chain is hidden.
    QWidget *listPanel = new QWidget(&window);
    QWidget *editPanel = new QWidget(&window);
    OptionTable options;
    ListAudio audio{QString(), dir.path()};
    IniFile prefs;
    // Held by pointer because the options file needs the student folder and the preferences, which
    // are only ready in the constructor body.
    std::unique_ptr<OptionsFile> optionsFile;
    // Declared after every member it takes, so they exist when it is built; it gets this fixture
    // as its host before the constructor body has run.
    ListPages pages{listPanel, editPanel, audio, options, *this};
    QString statusText;
    QStringList questions;
    // Confirmations are accepted unless a test sets this to false.
    bool answer = true;
    QStringList messages;
    QStringList errors;
    bool goEnabled = false;

    // Order matters: the files must exist before the catalogue is built and the session started,
    // and the preferences must be read before the options file is made from them.
    Fixture(const QList<QByteArray> &own, const QList<QByteArray> &groupOne)
    {
        QDir().mkpath(words);
        QDir().mkpath(student);
        // With no records of their own, no KLXW.DAT is written for the student.
        if (!own.isEmpty())
            WordList::writeFile(student + QStringLiteral("KLXW.DAT"), own);
        // The group's name record comes first, so the records in groupOne are numbered from 1
        // after it; in viewingASharedList "1.4" selects "~Four".
        QList<QByteArray> g{WordList::groupNameRecord(QStringLiteral("Preprogrammed"))};
        WordList::writeFile(words + WordList::groupFileName(1), g + groupOne);
        prefs = StudentFolder::preferences(student);
        optionsFile = std::make_unique<OptionsFile>(student, prefs);
        optionsFile->prepare();
        options.setDefaults();
        pages.setWordsFolder(words);
        pages.buildCatalogue();
        pages.startSession(student, QStringLiteral("Ann"), prefs, optionsFile.get());
        window.show();
    }

    // Hands back the status text it replaces, since std::exchange returns the old value.
    QString setStatusMessage(const QString &text) override { return std::exchange(statusText, text); }
    void reportErrors(const Outcome &outcome) override { errors << outcome.text(); }
    bool confirm(const QString &question) override
    {
        questions << question;
        return answer;
    }
    void message(ListPages::Icon, const QString &text) override { messages << text; }
    void fatal() override {}
    void hideActivityPage() override {}
    void showToolbar(bool) override {}
    void listChosen() override {}
    void listLoaded() override {}
    void setGoEnabled(bool enabled) override { goEnabled = enabled; }
    void newListStarted() override {}
    // Ten units per character keeps widths predictable; the 34-character item in
    // tooWideItemKeepsTheEditorOpen measures 340.
    int itemWidth(const QString &item) const override { return int(item.size()) * 10; }
    void copyRequested() override {}

    QListWidget *menu() const { return listPanel->findChild<QListWidget *>(QStringLiteral("lstSelectList")); }
    QPushButton *button(const char *name) const { return window.findChild<QPushButton *>(QLatin1String(name)); }
    QStringList captions() const
    {
        QStringList texts;
        for (int i = 0; i < menu()->count(); ++i)
            texts << menu()->item(i)->text();
        return texts;
    }
};

class TestListPages : public QObject
{
    Q_OBJECT

private slots:
    // Records a, b, blank and d leave number 3 as the first free one, so it is preselected, and 5
    // comes next.
    void newListOffersFreeNumbersAndSaves()
    {
        Fixture f({rec(QStringLiteral("a")), rec(QStringLiteral("b")), rec(QString()), rec(QStringLiteral("d"))}, {});
        f.pages.loadRememberedList();
        f.pages.showListSelection();
        QCOMPARE(f.statusText, QStringLiteral("List Selection"));
        f.button("cmdNewList")->click();
        QCOMPARE(f.statusText, QStringLiteral("Start New List"));
        auto *numbers = f.editPanel->findChild<QComboBox *>(QStringLiteral("cboListNo"));
        QVERIFY(numbers->isVisibleTo(&f.window));
        QCOMPARE(numbers->count(), 47);
        QCOMPARE(numbers->itemText(0), QStringLiteral("3"));
        QCOMPARE(numbers->itemText(1), QStringLiteral("5"));
        QCOMPARE(numbers->currentText(), QStringLiteral("3"));

        ListEditorPanel *editor = f.pages.editor();
        QVERIFY(editor->itemBox()->toPlainText().isEmpty());
        editor->titleBox()->setText(QStringLiteral("States"));
        // A P-type list saves its first item with a "@@" prefix, as the expected record shows.
        editor->setTypeLetter(u'P');
        editor->itemBox()->setPlainText(QStringLiteral("Ohio\nColumbus"));
        // Index 1 is number 5, so the new list skips the free number 3.
        numbers->setCurrentIndex(1);
        f.button("cmdEditSave")->click();

        QVERIFY(!f.editPanel->isVisibleTo(&f.window));
        QVERIFY(f.listPanel->isVisibleTo(&f.window));
        QCOMPARE(f.statusText, QStringLiteral("List Selection"));
        QCOMPARE(f.menu()->currentItem()->text(), QStringLiteral("5. States *"));
        const WordList::RecordRead read = WordList::readRecord(f.student + QStringLiteral("KLXW.DAT"), 5);
        QCOMPARE(read.record, rec(QStringLiteral("~States") + kTab + QStringLiteral("@@Ohio") + kTab + QStringLiteral("Columbus")));
    }

    // A list longer than the exercises keep is edited and saved whole.
    void editingAListOfMoreThan101Items()
    {
        // 120 items, more than the 101 that current() keeps after loading.
        QStringList items;
        for (int n = 1; n <= 120; ++n)
            items << QString::number(n);
        const QByteArray record = rec(QStringLiteral("~Long") + kTab + items.join(kTab));
        Fixture f({record}, {});
        QVERIFY(f.pages.loadRememberedList());
        // The loaded list is cut to 101 items, yet the editor below still shows all 120.
        QCOMPARE(f.pages.current().items.size(), 101);
        f.pages.showListSelection();
        f.button("cmdEdit")->click();
        QCOMPARE(f.pages.editor()->itemBox()->toPlainText(), items.join(QLatin1Char('\n')));

        f.pages.editor()->itemBox()->appendPlainText(QStringLiteral("121"));
        f.button("cmdEditSave")->click();
        QVERIFY(!f.editPanel->isVisibleTo(&f.window));
        QCOMPARE(WordList::readRecord(f.student + QStringLiteral("KLXW.DAT"), 1).record,
                 rec(QStringLiteral("~Long") + kTab + items.join(kTab) + kTab + QStringLiteral("121")));
    }

    // The same student signed in on a second computer made list 3 while this one typed a new
    // list for number 3, and changed list 1 while this one edited it: nothing of theirs is
    // overwritten, the typed list stays in the editor, and a new list is offered the numbers
    // still free.
    void listsChangedOnAnotherComputer()
    {
        // Record 3 is blank, so the new list is offered number 3 until another computer writes
        // there.
        Fixture f({rec(QStringLiteral("a")), rec(QStringLiteral("b")), rec(QString())}, {});
        f.pages.loadRememberedList();
        f.pages.showListSelection();
        f.button("cmdNewList")->click();
        auto *numbers = f.editPanel->findChild<QComboBox *>(QStringLiteral("cboListNo"));
        QCOMPARE(numbers->currentText(), QStringLiteral("3"));
        const QString file = f.student + QStringLiteral("KLXW.DAT");
        // Written straight to the file after the editor opened, as a second computer would.
        QVERIFY(WordList::writeRecord(file, 3, rec(QStringLiteral("theirs"))).ok);
        f.pages.editor()->itemBox()->setPlainText(QStringLiteral("mine"));
        f.button("cmdEditSave")->click();
        // The save is refused, the typed text stays, and the number box moves on to the next free
        // number, 4, so a second save succeeds.
        QCOMPARE(f.messages, QStringList{WordList::listTakenMessage(3)});
        QVERIFY(f.editPanel->isVisibleTo(&f.window));
        QCOMPARE(f.pages.editor()->itemBox()->toPlainText(), QStringLiteral("mine"));
        QCOMPARE(numbers->currentText(), QStringLiteral("4"));
        QCOMPARE(WordList::readRecord(file, 3).record, rec(QStringLiteral("theirs")));
        f.button("cmdEditSave")->click();
        QCOMPARE(WordList::readRecord(file, 4).record, rec(QStringLiteral("mine")));

        f.messages.clear();
        // Row 0 is list 1, the first record.
        f.menu()->setCurrentRow(0);
        f.button("cmdEdit")->click();
        // The record changes under the open editor; the save must then refuse and leave this
        // version in place.
        QVERIFY(WordList::writeRecord(file, 1, rec(QStringLiteral("changed elsewhere"))).ok);
        f.pages.editor()->itemBox()->setPlainText(QStringLiteral("edited here"));
        f.button("cmdEditSave")->click();
        QCOMPARE(f.messages, QStringList{WordList::listChangedMessage(1)});
        QCOMPARE(WordList::readRecord(file, 1).record, rec(QStringLiteral("changed elsewhere")));
    }

    void tooWideItemKeepsTheEditorOpen()
    {
        Fixture f({rec(QStringLiteral("a"))}, {});
        f.pages.loadRememberedList();
        f.pages.showListSelection();
        f.button("cmdEdit")->click();
        QCOMPARE(f.statusText, QStringLiteral("Edit List 1"));
        // Only the second item is too wide, and the message names it by its position.
        f.pages.editor()->itemBox()->setPlainText(QStringLiteral("short\nthis item is far too wide to flash"));
        f.button("cmdEditSave")->click();
        QCOMPARE(f.messages, QStringList({"Cannot save list: item number 2 'this item is far too wide to flash' is too long to flash."}));
        QVERIFY(f.editPanel->isVisibleTo(&f.window));
        QCOMPARE(WordList::readRecord(f.student + QStringLiteral("KLXW.DAT"), 1).record, rec(QStringLiteral("a")));
    }

    void cancelAsksOnlyAfterItemChanges()
    {
        Fixture f({rec(QStringLiteral("a"))}, {});
        f.pages.loadRememberedList();
        f.pages.showListSelection();
        f.button("cmdEdit")->click();
        // Changing only the title and the type letter does not count as changed work, so Command1
        // closes without asking.
        f.pages.editor()->titleBox()->setText(QStringLiteral("changed"));
        f.pages.editor()->setTypeLetter(u'Q');
        f.button("Command1")->click();
        QCOMPARE(f.questions, QStringList());
        QVERIFY(!f.editPanel->isVisibleTo(&f.window));

        f.button("cmdEdit")->click();
        f.pages.editor()->itemBox()->appendPlainText(QStringLiteral("b"));
        // A refused confirmation leaves the editor open with its text.
        f.answer = false;
        f.button("Command1")->click();
        QCOMPARE(f.questions, QStringList({"Cancel without saving work - are you sure?"}));
        QVERIFY(f.editPanel->isVisibleTo(&f.window));
        f.answer = true;
        f.button("Command1")->click();
        QVERIFY(!f.editPanel->isVisibleTo(&f.window));
        QCOMPARE(WordList::readRecord(f.student + QStringLiteral("KLXW.DAT"), 1).record, rec(QStringLiteral("a")));
    }

    void viewingASharedList()
    {
        Fixture f({rec(QStringLiteral("a"))}, {rec(QStringLiteral("w1")), rec(QStringLiteral("w2")), rec(QStringLiteral("w3")),
                                               rec(QStringLiteral("~Four") + kTab + QStringLiteral("x"))});
        // "1.4" names list 4 of group 1, a shared list, which opens read-only.
        QVERIFY(f.prefs.write(QStringLiteral("List Number"), QStringLiteral("1.4")));
        QVERIFY(f.pages.loadRememberedList());
        f.pages.showListSelection();
        QCOMPARE(f.menu()->currentItem()->text(), QStringLiteral("4. Four"));
        QCOMPARE(f.button("cmdEdit")->text(), QStringLiteral("View"));
        QVERIFY(!f.button("cmdNewList")->isEnabled());
        f.button("cmdEdit")->click();
        QCOMPARE(f.statusText, QStringLiteral("View List 4"));
        QVERIFY(f.button("cmdEditSave")->isHidden());
        QVERIFY(f.pages.editor()->itemBox()->isReadOnly());
        QCOMPARE(f.pages.editor()->titleBox()->text(), QStringLiteral("Four"));
    }

    void clearingTheOnlyList()
    {
        Fixture f({rec(QString()), rec(QStringLiteral("only"))}, {});
        // "0.2" names list 2 of the student's own lists; record 1 is blank and is not offered.
        QVERIFY(f.prefs.write(QStringLiteral("List Number"), QStringLiteral("0.2")));
        QVERIFY(f.pages.loadRememberedList());
        f.pages.showListSelection();
        QVERIFY(f.goEnabled);
        f.button("cmdDeleteList")->click();
        // The confirmation must be accepted before the list is cleared; the fixture answers yes.
        QCOMPARE(f.questions, QStringList({"Delete list 2  -  Are you sure?"}));
        // With no non-blank records left the menu is empty, no list is current, and only New List
        // stays enabled.
        QCOMPARE(f.captions(), QStringList());
        QCOMPARE(f.pages.current().number, 0);
        QVERIFY(!f.goEnabled);
        QVERIFY(!f.button("cmdEdit")->isEnabled());
        QVERIFY(!f.button("cmdDeleteList")->isEnabled());
        QVERIFY(!f.button("cmdCopy")->isEnabled());
        QCOMPARE(f.button("cmdCopy")->toolTip(), QStringLiteral("Copy word lists from one student to another."));
        QVERIFY(f.button("cmdNewList")->isEnabled());
        // The cleared list's record is overwritten with the blank record instead of being removed.
        QCOMPARE(WordList::readRecord(f.student + QStringLiteral("KLXW.DAT"), 2).record, WordList::blankRecord());
    }

    void choosingAListRemembersAndLoadsIt()
    {
        // The "@@" on the first item makes this list type P once it is loaded.
        Fixture f({rec(QStringLiteral("a")), rec(QStringLiteral("~Pairs") + kTab + QStringLiteral("@@x") + kTab + QStringLiteral("y"))}, {});
        f.pages.loadRememberedList();
        f.pages.showListSelection();
        f.menu()->setCurrentRow(1);
        f.button("cmdEditSelect")->click();
        // Selecting stores the choice as group 0, list 2 in the preferences, so the next session
        // loads the same list.
        QCOMPARE(f.prefs.read(QStringLiteral("List Number")), QStringLiteral("0.2"));
        QCOMPARE(f.pages.current().caption, QStringLiteral("2. Pairs"));
        QCOMPARE(f.pages.current().type, QChar(u'P'));
        QVERIFY(!f.listPanel->isVisibleTo(&f.window));
    }
};

QTEST_MAIN(TestListPages)
#include "tst_listpages.moc"
