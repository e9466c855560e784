// Renaming and locking students, and the Settings menu behind the settings password.
#include "rostrix/recordscontroller.h"
#include "rostrix/recordsstate.h"
#include "rostrix/recordstexts.h"
#include "rostrix/recordswindow.h"
#include "rostrixfakes.h"
#include "studentfixture.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace drill;

// QTest data columns and QFETCH need these enum types registered as metatypes.
Q_DECLARE_METATYPE(Prompts::Answer)
Q_DECLARE_METATYPE(StoreType)

class TestMaintenance : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_store;
    QString m_ann; // the folder of password ANN
    // A fixed clock makes the dates written into REPORT and the log predictable.
    const QDateTime m_now{QDate(2026, 6, 6), QTime(9, 30)};

    // Local storage under m_store with the options password "LANTERNS"; an empty stored settings
    // password leaves the built-in words in force, and the settings file is not created until
    // something is written to it.
    RecordsState folderStorage() const
    {
        RecordsState s;
        s.storeType = StoreType::Local;
        s.storePath = m_store;
        s.optionsPassword = QStringLiteral("LANTERNS");
        s.settingsPasswords = settingsPasswordsFrom(QString());
        s.settings = IniFile(m_dir.filePath(QStringLiteral("TANDORIX.INI")), QStringLiteral("Quorvane Software"));
        return s;
    }
    RecordsController controller(RecordsState &state, ScriptedUi &ui, ScriptedPrompts &prompts) const
    {
        const QDateTime now = m_now;
        // The lambda holds its own copy of the time, so the clock returns the same moment on every
        // call.
        return RecordsController(state, ui, prompts, m_drives, [now] { return now; });
    }
    FakeDrives m_drives;

private slots:
    void init()
    {
        // Removing and recreating the directory gives every test an empty store; m_store ends in
        // '/', so m_ann can be joined to it directly.
        m_dir.remove();
        m_dir = QTemporaryDir();
        m_store = m_dir.filePath(QStringLiteral("store")) + QLatin1Char('/');
        m_ann = m_store + QStringLiteral("ANN");
        QDir().mkpath(m_store);
    }

    // A 20-character name is asked with all 20 and stored and logged as its first 16; a
    // report holding only its header keeps its length.
    void renameLongName()
    {
        // An 18-byte header followed by 18 further bytes, used to show that only the name part of
        // a report is rewritten.
        QByteArray longReport = QByteArray("Old Name          ") + QByteArray(18, '\x07');
        StudentFixture::student(m_ann, "Old Name",
                                {{QStringLiteral("REPORT.000"), QByteArray("Old Name          ")},
                                 {QStringLiteral("REPORT.003"), longReport},
                                 {QStringLiteral("REPORT.ABC"), QByteArray("Old Name          ")}});
        RecordsState state = folderStorage();
        ScriptedUi ui;
        ScriptedPrompts prompts;
        // The 20-character name is split over two literals; its first 16 characters are what gets
        // stored.
        ui.students << ScriptedUi::entry(QStringLiteral("Alexandra Whitmore"
                                                        "XY"),
                                         QStringLiteral("ANN"));
        // Yes confirms the rename and Ok dismisses the success message.
        prompts.answers << Prompts::Answer::Yes << Prompts::Answer::Ok;
        controller(state, ui, prompts).changeName();

        // Folder storage asks for both the name and the password.
        QCOMPARE(ui.studentRows, (QList<QPair<bool, bool>>{{true, true}}));
        // The question shows the full typed name; only the files receive the cut form.
        QCOMPARE(
            prompts.messageTexts(),
            (QStringList{QStringLiteral("Change student name from Old Name to Alexandra WhitmoreXY. Are you sure?"),
                         QStringLiteral("Name change successful.")}));
        // The identification file holds the date from the fixed clock in its first 8 bytes, then
        // the name cut to 16 characters.
        QCOMPARE(readFile(m_ann + QStringLiteral("/REPORT")),
                 QByteArray("06-06-26Alexandra Whitmo# 06-06-26              "));
        // The 16 name bytes are replaced and the header's last two spaces are kept, so the file
        // length stays 18.
        QCOMPARE(readFile(m_ann + QStringLiteral("/REPORT.000")), QByteArray("Alexandra Whitmo  "));
        // Only the first 16 bytes change; everything after them in the longer report is untouched.
        QCOMPARE(readFile(m_ann + QStringLiteral("/REPORT.003")), QByteArray("Alexandra Whitmo").append(longReport.mid(16)));
        // "REPORT.ABC" keeps the old name although it starts with it.
        QCOMPARE(readFile(m_ann + QStringLiteral("/REPORT.ABC")), QByteArray("Old Name          "));
        const QByteArray log = readFile(m_ann + QStringLiteral("/log.txt"));
        // The log records the cut name, ends with CRLF, and the rename adds exactly one line.
        QVERIFY2(log.startsWith("Name changed from Old Name to Alexandra Whitmo on "), log.constData());
        QVERIFY(log.endsWith(".\r\n"));
        QCOMPARE(log.count('\n'), 1);
    }

    // Without "REPORT.000" only the identification file and the log change.
    void renameWithoutReport()
    {
        StudentFixture::student(m_ann, "Ann", {{QStringLiteral("kwopts.dat"), QByteArray("o")}});
        QMap<QString, QByteArray> before = snapshot(m_ann);
        RecordsState state = folderStorage();
        ScriptedUi ui;
        ScriptedPrompts prompts;
        // The password is typed in lower case yet still finds the "ANN" folder.
        ui.students << ScriptedUi::entry(QStringLiteral("Anna"), QStringLiteral("ann"));
        prompts.answers << Prompts::Answer::Yes << Prompts::Answer::Ok;
        controller(state, ui, prompts).changeName();
        QMap<QString, QByteArray> after = snapshot(m_ann);
        // Bytes 8 to 23 of REPORT hold the new name padded with spaces to 16.
        QCOMPARE(after.take(QStringLiteral("REPORT")).mid(8, 16), QByteArray("Anna            "));
        QVERIFY(after.take(QStringLiteral("log.txt")).startsWith("Name changed from Ann to Anna on "));
        before.remove(QStringLiteral("REPORT"));
        // All files other than REPORT and the log are byte-identical to the snapshot.
        QCOMPARE(after, before);
    }

    void renameNotConfirmed()
    {
        StudentFixture::student(m_ann, "Ann", {{QStringLiteral("REPORT.000"), QByteArray("Ann               ")}});
        const QMap<QString, QByteArray> before = snapshot(m_ann);
        RecordsState state = folderStorage();
        ScriptedUi ui;
        ScriptedPrompts prompts;
        ui.students << ScriptedUi::entry(QStringLiteral("Anna"), QStringLiteral("ANN"));
        // No stops before anything is written, so the folder matches its snapshot.
        prompts.answers << Prompts::Answer::No;
        controller(state, ui, prompts).changeName();
        QCOMPARE(snapshot(m_ann), before);
    }

    // A student that is not found can be looked for again; under disk storage the disk is
    // asked for first and then only the new name.
    void notFoundTryAgain()
    {
        StudentFixture::student(m_ann, "Ann");
        RecordsState state = folderStorage();
        ScriptedUi ui;
        ScriptedPrompts prompts;
        // The first entry names a password with no folder, which triggers the try-again question;
        // the second finds the folder.
        ui.students << ScriptedUi::entry(QStringLiteral("Anna"), QStringLiteral("ANX"))
                    << ScriptedUi::entry(QStringLiteral("Anna"), QStringLiteral("ANN"));
        // Yes to try again, Yes to confirm, Ok for the success message.
        prompts.answers << Prompts::Answer::Yes << Prompts::Answer::Yes << Prompts::Answer::Ok;
        controller(state, ui, prompts).changeName();
        QCOMPARE(prompts.messages()[0].text, QStringLiteral("Could not find Student Folder. Try again?"));
        QCOMPARE(prompts.messages()[0].title, QStringLiteral("Attention"));
        QCOMPARE(readFile(m_ann + QStringLiteral("/REPORT")).mid(8, 16), QByteArray("Anna            "));
    }

    void renameOnDisk()
    {
        // With disk storage the student's files sit directly at the store root rather than in a
        // folder named by the password.
        StudentFixture::student(m_store, "Kid");
        RecordsState state = folderStorage();
        state.storeType = StoreType::Floppy;
        ScriptedUi ui;
        ScriptedPrompts prompts;
        ui.students << ScriptedUi::entry(QStringLiteral("Kiddo"));
        // Ok answers the insert-disk prompt, which comes before the student entry; then Yes
        // confirms and Ok closes.
        prompts.answers << Prompts::Answer::Ok << Prompts::Answer::Yes << Prompts::Answer::Ok;
        controller(state, ui, prompts).changeName();
        QCOMPARE(prompts.messages()[0].title, QStringLiteral("Insert Disk"));
        QCOMPARE(prompts.messages()[0].text, QStringLiteral("Insert Student Disk and press Enter."));
        // For a disk only the name row is shown.
        QCOMPARE(ui.studentRows, (QList<QPair<bool, bool>>{{true, false}}));
        QCOMPARE(readFile(m_store + QStringLiteral("REPORT")).mid(8, 16), QByteArray("Kiddo           "));
    }

    // A rename that fails after some files were written says which ones carry the new name
    // (here the log cannot be written: a folder stands in its place).
    void renameFailsHalfWay()
    {
        StudentFixture::student(m_ann, "Ann", {{QStringLiteral("REPORT.000"), QByteArray("Ann               ")}});
        // A folder at the log's path makes the log write fail after REPORT and REPORT.000 were
        // already rewritten.
        QDir().mkpath(m_ann + QStringLiteral("/log.txt"));
        RecordsState state = folderStorage();
        ScriptedUi ui;
        ScriptedPrompts prompts;
        ui.students << ScriptedUi::entry(QStringLiteral("Anna"), QStringLiteral("ANN"));
        // Only Yes is queued, since the success message is never reached.
        prompts.answers << Prompts::Answer::Yes;
        controller(state, ui, prompts).changeName();
        // The confirmation question and then the error.
        QCOMPARE(prompts.messages().size(), 2);
        QCOMPARE(prompts.messages()[1].title, QStringLiteral("ERROR!"));
        QVERIFY2(prompts.messages()[1].text.endsWith(
                     QStringLiteral("\n\nThese files already carry the new name: REPORT, REPORT.000.")),
                 qPrintable(prompts.messages()[1].text));
        QVERIFY(!prompts.messageTexts().contains(QStringLiteral("Name change successful.")));
    }

    // After a rename stopped half-way, the files that carry the new name are the ones
    // written before the failure.
    void filesCarryingNewName()
    {
        // REPORT and REPORT.000 hold the new name while REPORT.001 still holds the old one.
        StudentFixture::student(m_ann, "New Name",
                                {{QStringLiteral("REPORT.000"), QByteArray("New Name          ")},
                                 {QStringLiteral("REPORT.001"), QByteArray("Old Name          ")}});
        // REPORT comes before the numbered reports in the list.
        QCOMPARE(filesCarryingName(m_ann, QStringLiteral("New Name")),
                 (QStringList{QStringLiteral("REPORT"), QStringLiteral("REPORT.000")}));
        QCOMPARE(filesCarryingName(m_ann, QStringLiteral("Other")), QStringList());
    }

    // Only "Lock Report" ticked: "LOCKREP.TXT" is written, "LOCKINFO.TXT" removed, and the
    // question names both states; Yes looks for the next student.
    void lockReportOnly()
    {
        StudentFixture::student(m_ann, "Ann Lee", {{QStringLiteral("LOCKINFO.TXT"), QByteArray("OLD\r\n")}});
        RecordsState state = folderStorage();
        ScriptedUi ui;
        ScriptedPrompts prompts;
        // A default-constructed entry answers the second search, after which nothing more is
        // asked.
        ui.students << ScriptedUi::entry(QString(), QStringLiteral("ANN")) << Ui::StudentEntry{};
        prompts.answers << Prompts::Answer::Yes;
        // The flags are (options, report), matching the message "Student options unlocked, report
        // locked".
        controller(state, ui, prompts).lockStudent({false, true});
        // Locking asks only for the password, on both searches.
        QCOMPARE(ui.studentRows, (QList<QPair<bool, bool>>{{false, true}, {false, true}}));
        QCOMPARE(prompts.messageTexts(),
                 QStringList{QStringLiteral("Student options unlocked, report locked for Ann Lee.  Would you like to "
                                            "change another Folder?")});
        QCOMPARE(prompts.messages()[0].title, QStringLiteral(" "));
        QVERIFY(!QFileInfo::exists(m_ann + QStringLiteral("/LOCKINFO.TXT")));
        // The lock file holds the options password followed by CRLF.
        QCOMPARE(readFile(m_ann + QStringLiteral("/LOCKREP.TXT")), QByteArray("LANTERNS\r\n"));
    }

    void settingsPassword_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("opens");
        // With no stored word the built-in words apply, and surrounding spaces are trimmed before
        // comparing.
        QTest::addRow("usual word") << QString() << QStringLiteral("GRASP") << true;
        QTest::addRow("surrounding spaces") << QString() << QStringLiteral(" TRACE ") << true;
        // A longer word starting with a built-in one is refused, so the match is on the whole
        // word.
        QTest::addRow("wrong") << QString() << QStringLiteral("BIRCHES") << false;
        // A stored word in lower case still matches its upper-case form.
        QTest::addRow("own word") << QStringLiteral("maple") << QStringLiteral("MAPLE") << true;
        // A stored word replaces the built-in ones: BIRCH, accepted in mainWindow when nothing is
        // stored, is refused here.
        QTest::addRow("usual word replaced") << QStringLiteral("MAPLE") << QStringLiteral("BIRCH") << false;
    }
    // The first Settings item asks for the password; once accepted it is not asked again.
    void settingsPassword()
    {
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QFETCH(bool, opens);
        RecordsState state = folderStorage();
        state.settingsPasswords = settingsPasswordsFrom(stored);
        ScriptedUi ui;
        ScriptedPrompts prompts;
        prompts.texts << typed;
        // Ok dismisses the incorrect-password message.
        if (!opens)
            prompts.answers << Prompts::Answer::Ok;
        RecordsController c = controller(state, ui, prompts);
        c.setLocation();
        // The storage form opens only after the password is accepted.
        QCOMPARE(ui.storageForms, opens ? 1 : 0);
        QCOMPARE(prompts.messageTexts(),
                 opens ? QStringList() : QStringList{QStringLiteral("Incorrect security password.")});
        if (!opens)
            return;
        c.toggleAllowErase();
        QVERIFY(state.allowErase);
        c.toggleAllowErase();
        QVERIFY(!state.allowErase);
        // Both toggles ran without a further prompt, so the whole test asked for text once.
        QCOMPARE(prompts.textPrompts().size(), 1);
    }

    void settingsPasswordCancelled()
    {
        RecordsState state = folderStorage();
        ScriptedUi ui;
        ScriptedPrompts prompts;
        // nullopt stands for a cancelled text prompt: nothing toggles and no error is shown.
        prompts.texts << std::nullopt;
        controller(state, ui, prompts).toggleAllowErase();
        QVERIFY(!state.allowErase);
        QVERIFY(prompts.messages().isEmpty());
    }

    // "Speak Lists Without Recordings" waits for the settings password, writes its switch
    // into the settings file and carries the check mark; a file that cannot be written
    // is told and nothing changes.
    void speakWithoutRecordings()
    {
        RecordsState state = folderStorage();
        ScriptedUi ui;
        ScriptedPrompts prompts;
        // The wrong word is used by the first trigger and the right one by the second.
        prompts.texts << QStringLiteral("WRONG") << QStringLiteral("TRACE");
        prompts.answers << Prompts::Answer::Ok;
        RecordsController c = controller(state, ui, prompts);
        RecordsWindow window(state);
        window.setController(&c);
        window.refresh();
        auto *item = window.findChild<QAction *>(QStringLiteral("mnuSpeakWithoutRecordings"));
        QCOMPARE(item->text(), QStringLiteral("Speak Lists Without Recordings"));
        QVERIFY(!item->isChecked());

        item->trigger();
        QCOMPARE(prompts.messageTexts(), QStringList{QStringLiteral("Incorrect security password.")});
        QVERIFY(!item->isChecked());
        // A refused attempt does not even create the settings file.
        QVERIFY(!QFileInfo::exists(state.settings.fileName()));

        item->trigger();
        QVERIFY(item->isChecked());
        // The switch is written as "Yes" or "No".
        QCOMPARE(state.settings.read(QStringLiteral("SpeakWithoutRecordings")), QStringLiteral("Yes"));
        item->trigger();
        QVERIFY(!item->isChecked());
        QCOMPARE(state.settings.read(QStringLiteral("SpeakWithoutRecordings")), QStringLiteral("No"));
        // Only the wrong and the right attempt asked; once accepted, later toggles ask no more.
        QCOMPARE(prompts.textPrompts().size(), 2);

        // A settings file below a plain file cannot be written.
        const QString plain = m_dir.filePath(QStringLiteral("plain"));
        QVERIFY(writeFile(plain, QByteArray()));
        // The new settings path lies below a plain file, so it cannot be created.
        state.settings.setFileName(plain + QStringLiteral("/TANDORIX.INI"));
        item->trigger();
        QVERIFY(!item->isChecked());
        // When the write fails the state flag and the check mark both stay off.
        QVERIFY(!state.speakWithoutRecordings);
        QCOMPARE(prompts.messages().last().title, QStringLiteral("ERROR!"));
        QCOMPARE(prompts.messages().last().text, RecordsTexts::settingsNotWritten(state.settings.fileName()));
    }

    // The display entries of the Settings menu wait for the settings password, write their
    // key and carry their check marks; the text sizes are one choice.
    void displaySettings_data()
    {
        QTest::addColumn<QStringList>("items"); // objectNames triggered in turn
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("checked"); // the display entries checked at the end
        // Turning high contrast on leaves the default 100 per cent size checked.
        QTest::addRow("high contrast") << QStringList{QStringLiteral("mnuHighContrast")}
                                       << QStringLiteral("HighContrast") << QStringLiteral("Yes")
                                       << QStringList{QStringLiteral("mnuHighContrast"), QStringLiteral("mnuTextSize_100")};
        // Triggering the entry twice turns it off and writes "No".
        QTest::addRow("high contrast off again")
            << QStringList{QStringLiteral("mnuHighContrast"), QStringLiteral("mnuHighContrast")}
            << QStringLiteral("HighContrast") << QStringLiteral("No") << QStringList{QStringLiteral("mnuTextSize_100")};
        QTest::addRow("announce") << QStringList{QStringLiteral("mnuAnnounceItems")} << QStringLiteral("AnnounceItems")
                                  << QStringLiteral("Yes")
                                  << QStringList{QStringLiteral("mnuAnnounceItems"), QStringLiteral("mnuTextSize_100")};
        QTest::addRow("150 per cent") << QStringList{QStringLiteral("mnuTextSize_150")} << QStringLiteral("TextScale")
                               << QStringLiteral("150") << QStringList{QStringLiteral("mnuTextSize_150")};
        // The text sizes exclude one another: the last one triggered is stored and is the only one
        // checked.
        QTest::addRow("200 then 125 per cent")
            << QStringList{QStringLiteral("mnuTextSize_200"), QStringLiteral("mnuTextSize_125")}
            << QStringLiteral("TextScale") << QStringLiteral("125") << QStringList{QStringLiteral("mnuTextSize_125")};
    }
    void displaySettings()
    {
        QFETCH(QStringList, items);
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(QStringList, checked);
        RecordsState state = folderStorage();
        ScriptedUi ui;
        ScriptedPrompts prompts;
        // WRONG is spent on the first trigger, GRASP on the next.
        prompts.texts << QStringLiteral("WRONG") << QStringLiteral("GRASP");
        prompts.answers << Prompts::Answer::Ok;
        RecordsController c = controller(state, ui, prompts);
        RecordsWindow window(state);
        window.setController(&c);
        window.refresh();
        QCOMPARE(window.findChild<QMenu *>(QStringLiteral("mnuTextSize"))->title(), QStringLiteral("Text Size"));

        // A wrong password changes nothing.
        auto *first = window.findChild<QAction *>(items.first());
        const bool wasChecked = first->isChecked();
        // The first trigger meets the wrong password, so its check mark is unchanged.
        first->trigger();
        QCOMPARE(first->isChecked(), wasChecked);
        QVERIFY(!QFileInfo::exists(state.settings.fileName()));

        // The first item is triggered again here, now with the password accepted, so a single-item
        // row applies its change exactly once.
        for (const QString &name : items)
            window.findChild<QAction *>(name)->trigger();
        QCOMPARE(state.settings.read(key), stored);
        QStringList nowChecked;
        // A fixed order, so nowChecked can be compared with the row's list.
        for (const QString &name : {QStringLiteral("mnuHighContrast"), QStringLiteral("mnuAnnounceItems"),
                                    QStringLiteral("mnuTextSize_100"), QStringLiteral("mnuTextSize_125"),
                                    QStringLiteral("mnuTextSize_150"), QStringLiteral("mnuTextSize_200")}) {
            if (window.findChild<QAction *>(name)->isChecked())
                nowChecked << name;
        }
        QCOMPARE(nowChecked, checked);
        QCOMPARE(prompts.textPrompts().size(), 2);
    }

    void optionsPassword_data()
    {
        QTest::addColumn<Prompts::Answer>("change");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        // The new password is trimmed and upper-cased before it is stored.
        QTest::addRow("changed") << Prompts::Answer::Yes << QStringLiteral(" owl ") << QStringLiteral("OWL");
        // An empty answer clears the options password.
        QTest::addRow("empty") << Prompts::Answer::Yes << QString() << QString();
        // No leaves the password as it was.
        QTest::addRow("kept") << Prompts::Answer::No << QStringLiteral("owl") << QStringLiteral("LANTERNS");
    }
    void optionsPassword()
    {
        QFETCH(Prompts::Answer, change);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        RecordsState state = folderStorage();
        // The settings password counts as already given, so the only text prompt is the new
        // options password.
        state.settingsUnlocked = true;
        ScriptedUi ui;
        ScriptedPrompts prompts;
        prompts.answers << change;
        prompts.texts << typed;
        controller(state, ui, prompts).changeOptionsPassword();
        // The question shows the current options password.
        QCOMPARE(prompts.messages()[0].text,
                 QStringLiteral("The current Options Password is LANTERNS. Do you wish to change it?"));
        QCOMPARE(prompts.messages()[0].title, QStringLiteral("Options Password"));
        QCOMPARE(state.optionsPassword, stored);
        const QString inFile = state.settings.read(QStringLiteral("OptionLockingPassword"));
        QCOMPARE(inFile, change == Prompts::Answer::Yes ? stored : QString());
        // The settings file is written only when the change is accepted; with No it is never
        // created.
        QCOMPARE(QFileInfo::exists(state.settings.fileName()), change == Prompts::Answer::Yes);
    }

    void introText_data()
    {
        QTest::addColumn<QString>("commandLine");
        QTest::addColumn<StoreType>("type");
        QTest::addColumn<QString>("text");
        QTest::addRow("own start") << QString() << StoreType::Local
                                   << QStringLiteral("Student Disks and Folders made with this program work with all "
                                                     "Quorvane\u00ae programs.");
        // The two installer rows differ in both command line and storage type, and each gets its
        // own request text.
        QTest::addRow("installer, folders") << QStringLiteral("SETUP") << StoreType::Network
                                            << QStringLiteral("Please make a student folder for each student.");
        QTest::addRow("installer, disks") << QStringLiteral("SETUP /S") << StoreType::Floppy
                                          << QStringLiteral("Please make a student disk for each student.");
    }
    void introText()
    {
        QFETCH(QString, commandLine);
        QFETCH(StoreType, type);
        RecordsState state = folderStorage();
        state.commandLine = commandLine;
        state.storeType = type;
        RecordsWindow window(state);
        // The label is read straight after construction, with no refresh() call.
        QTEST(window.findChild<QLabel *>(QStringLiteral("Label1"))->text(), "text");
    }

    // "Exit" in the result dialog ends the program: the main window closes.
    void exitAfterMaking()
    {
        RecordsState state = folderStorage();
        ScriptedUi ui;
        ScriptedPrompts prompts;
        ui.students << ScriptedUi::entry(QStringLiteral("Ann"), QStringLiteral("ANN"));
        // Exit is the choice returned for the result dialog that follows making the folder.
        ui.results << Ui::ResultChoice::Exit;
        RecordsController c = controller(state, ui, prompts);
        RecordsWindow window(state);
        window.setController(&c);
        window.show();
        // Clicking Make runs the whole flow: the folder is written before the result dialog, then
        // Exit closes the window.
        QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("cmdMakeDisk")), Qt::LeftButton);
        QVERIFY(!window.isVisible());
        // The folder is named by the password, so the new student's REPORT is found under "ANN".
        QVERIFY(QFileInfo::exists(m_ann + QStringLiteral("/REPORT")));
    }

    // The main window's texts follow the storage type, and "Allow Erase" carries a check
    // mark once the password was given.
    void mainWindow()
    {
        RecordsState state = folderStorage();
        state.build = QStringLiteral("7.1");
        ScriptedUi ui;
        ScriptedPrompts prompts;
        // BIRCH is a built-in settings word while nothing is stored, so Allow Erase is accepted at
        // once.
        prompts.texts << QStringLiteral("BIRCH");
        RecordsController c = controller(state, ui, prompts);
        RecordsWindow window(state);
        window.setController(&c);
        window.refresh();
        QCOMPARE(window.findChild<QPushButton *>(QStringLiteral("cmdMakeDisk"))->text(), QStringLiteral("Make Folder"));
        QCOMPARE(window.findChild<QPushButton *>(QStringLiteral("cmdLockDisk"))->text(),
                 QStringLiteral("Change Folder Options"));
        QCOMPARE(window.findChild<QLabel *>(QStringLiteral("lbllocation"))->text(),
                 QStringLiteral("Records are stored on this computer."));
        QCOMPARE(window.findChild<QLabel *>(QStringLiteral("LabelBuild"))->text(), QStringLiteral("Build 7.1"));
        auto *allowErase = window.findChild<QAction *>(QStringLiteral("mnuAllowErase"));
        allowErase->trigger();
        QVERIFY(state.allowErase);
        QVERIFY(allowErase->isChecked());

        // Switching to disk storage only shows after refresh() updates the buttons and the
        // location label.
        state.storeType = StoreType::Floppy;
        state.storePath = defaultDiskRoot();
        window.refresh();
        QCOMPARE(window.findChild<QPushButton *>(QStringLiteral("cmdMakeDisk"))->text(), QStringLiteral("Make Disk"));
        QCOMPARE(window.findChild<QPushButton *>(QStringLiteral("cmdLockDisk"))->text(),
                 QStringLiteral("Change Disk Options"));
        QCOMPARE(window.findChild<QLabel *>(QStringLiteral("lbllocation"))->text(),
                 QStringLiteral("Records are stored on floppy disk A."));
    }
};

QTEST_MAIN(TestMaintenance)
#include "tst_maintenance.moc"
