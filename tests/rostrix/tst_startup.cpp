// Start of the records program: valid and incomplete storage settings, the installer's
// command line, and the keys it reads for itself.
#include "rostrix/recordsstate.h"
#include "rostrix/startup.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace drill;

class TestStartup : public QObject
{
    Q_OBJECT

private:
    // The directory lives for the whole test object; init clears only the INI file inside it.
    QTemporaryDir m_dir;
    QString m_program;

    // Every test reads and writes the same TANDORIX.INI in the temporary folder.
    IniFile ini() const { return IniFile(m_dir.filePath(QStringLiteral("TANDORIX.INI")), QStringLiteral("Quorvane Software")); }

private slots:
    void init()
    {
        // Removing the INI file keeps keys written by one data row from leaking into the next.
        QFile::remove(m_dir.filePath(QStringLiteral("TANDORIX.INI")));
        m_program = m_dir.filePath(QStringLiteral("COMMON"));
        QDir().mkpath(m_program);
    }

    void settle_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("commandLine");
        QTest::addColumn<bool>("formWrites");
        QTest::addColumn<bool>("formShown");
        QTest::addColumn<bool>("mainWindow");
        // A lower-case type counts as incomplete, just like a missing path. SETUP with valid
        // settings skips both the form and the main window.
        QTest::addRow("valid") << "LOCAL" << "/x/" << "" << false << false << true;
        QTest::addRow("valid, installer") << "NETWORK" << "/x/" << "SETUP" << false << false << false;
        QTest::addRow("lower-case type, form fixes it") << "local" << "/x/" << "" << true << true << true;
        QTest::addRow("no path, form cancelled") << "LOCAL" << "" << "" << false << true << false;
        QTest::addRow("incomplete, installer, form fixes it") << "" << "" << "SETUP" << true << true << true;
    }
    void settle()
    {
        QFETCH(QString, type);
        QFETCH(QString, path);
        QFETCH(QString, commandLine);
        QFETCH(bool, formWrites);
        IniFile file = ini();
        file.write(QStringLiteral("StoreType"), type);
        file.write(QStringLiteral("StorePath"), path);
        // Splitting with SkipEmptyParts turns an empty command line into an empty list.
        RecordsState state = RecordsStart::initialState(m_program, commandLine.split(u' ', Qt::SkipEmptyParts));
        bool shown = false;
        // The lambda plays the storage form: it marks itself shown and, only when formWrites is
        // set, writes valid local settings into state.settings for settle to check again.
        const RecordsStart::Next next = RecordsStart::settle(state, [&] {
            shown = true;
            if (formWrites)
                writeStorageSettings(state.settings, StoreType::Local, m_program + QLatin1Char('/'));
        });
        QTEST(shown, "formShown");
        QTEST(next == RecordsStart::Next::MainWindow, "mainWindow");
    }

    void programSettings_data()
    {
        QTest::addColumn<QString>("optionsPassword");
        QTest::addColumn<QString>("settingsPasswords");
        QTest::addColumn<QString>("expectedOptions");
        QTest::addColumn<QStringList>("expectedSettings");
        QTest::addColumn<QString>("speak"); // SpeakWithoutRecordings, empty: absent
        QTest::addColumn<bool>("expectedSpeak");
        const QStringList usual{QStringLiteral("BIRCH"), QStringLiteral("TRACE"), QStringLiteral("GRASP")};
        // When the keys are absent, the options password falls back to LANTERNS and the settings
        // passwords fall back to the usual three.
        QTest::addRow("absent") << QString() << QString() << QStringLiteral("LANTERNS") << usual << QString() << false;
        // " maple , OAK," gives MAPLE and OAK: entries are trimmed, upper-cased, and the empty one
        // after the last comma is dropped.
        QTest::addRow("set") << QStringLiteral("OWL") << QStringLiteral(" maple , OAK,") << QStringLiteral("OWL")
                             << QStringList{QStringLiteral("MAPLE"), QStringLiteral("OAK")} << QStringLiteral("Yes")
                             << true;
        // Only commas leave no entries, so the defaults apply. "No" reads as false, like an absent
        // key.
        QTest::addRow("only commas") << QString() << QStringLiteral(",,") << QStringLiteral("LANTERNS") << usual
                                     << QStringLiteral("No") << false;
    }
    void programSettings()
    {
        QFETCH(QString, optionsPassword);
        QFETCH(QString, settingsPasswords);
        IniFile file = ini();
        file.write(QStringLiteral("StoreType"), QStringLiteral("LOCAL"));
        // BUILDCOM is read into state.build whatever the other rows hold.
        file.write(QStringLiteral("BUILDCOM"), QStringLiteral("7.1"));
        if (!optionsPassword.isEmpty())
            file.write(QStringLiteral("OptionLockingPassword"), optionsPassword);
        if (!settingsPasswords.isEmpty())
            file.write(QStringLiteral("SettingsPasswords"), settingsPasswords);
        QFETCH(QString, speak);
        if (!speak.isEmpty())
            file.write(QStringLiteral("SpeakWithoutRecordings"), speak);
        RecordsState state = RecordsStart::initialState(m_program, {});
        // The settings are valid, so the no-op form is never needed; readProgramSettings follows
        // settle here, as in the program's start.
        RecordsStart::settle(state, [] {});
        RecordsStart::readProgramSettings(state);
        QCOMPARE(state.build, QStringLiteral("7.1"));
        QTEST(state.optionsPassword, "expectedOptions");
        QTEST(state.settingsPasswords, "expectedSettings");
        QTEST(state.speakWithoutRecordings, "expectedSpeak");
    }
};

// QTEST_MAIN supplies main(); the moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
