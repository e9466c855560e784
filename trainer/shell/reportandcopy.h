#pragma once
// Puts the report page, copy mode and the teacher's locks into the main window: "Report!"
// opens the report through the report lock's gate, the list page's Copy button enters
// copy mode through the options lock's gate, and option changes ask the options gate.
// The gates are armed by the lock files of the signed-in student's folder.
#include "trainer/engine/optionsgate.h"
#include "trainer/shell/shellparts.h"
#include "trainer/ui/copypage.h"

#include <QObject>
#include <QString>

namespace drill {

class ErrorSink;
class MainWindow;
class Outcome;
class ReportPage;
class Waiter;

class ReportAndCopy : public QObject, public ShellReport, private CopyPage::Host, private OptionsGate::Questions
{
    Q_OBJECT

public:
    static constexpr char kCopyStatus[] = "Copy Lists";

    ReportAndCopy(MainWindow &window, const Waiter &clock, ErrorSink &errors);
    ~ReportAndCopy() override;

    // ShellReport: "Report!" of the menu (after the shell has set the status message), and
    // the keys F and B.
    void showReport() override;
    bool pageKey(bool forward) override;
    // The Copy button of the list page: acts only while an activity is chosen, asks the
    // options gate and enters copy mode with the entries of the list menu.
    void copyButton(const QList<CopyPage::Entry> &listMenu);
    // Whether an option may change now (the options gate).
    bool optionChangeAllowed();

    OptionsGate &optionsGate() { return m_optionsGate; }
    OptionsGate &reportGate() { return m_reportGate; }
    ReportPage &reportPage() { return *m_report; }
    CopyPage &copyPage() { return *m_copy; }

private:
    // A gate opened for one student does not stay open for the next.
    void closeGatesOnNewStudent();
    // CopyPage::Host
    void message(ListCopier::Result::Icon icon, const QString &title, const QString &text) override;
    void reportErrors(const Outcome &outcome) override;
    void receivingFolder(const QString &folder) override;
    void finished() override;
    // The gates ask through the window's prompter.
    OptionsGate::Answer ask(const QString &prompt, const QString &title) override;
    void notify(const QString &text, const QString &title) override;

    MainWindow &m_window;
    ErrorSink &m_errors;
    OptionsGate m_optionsGate;
    OptionsGate m_reportGate;
    QString m_gateFolder;
    ReportPage *m_report = nullptr;
    CopyPage *m_copy = nullptr;
};

} // namespace drill
