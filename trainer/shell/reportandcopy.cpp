/*
 * Wires the report page and copy mode into the main window and guards them with two OptionsGate
 * objects, one per lock file kind. The gates read their lock files from the signed-in student's
 * folder and ask passwords and refuse through the window's prompter. Each guarded entry point
 * first calls closeGatesOnNewStudent, so a gate opened for one student is closed again when the
 * folder changes. The copy page calls back here to show messages, report errors, switch the
 * session's student folder and return to the next-student state.
 */
#include "trainer/shell/reportandcopy.h"

#include "common/outcome.h"
#include "common/ui/prompts.h"
#include "trainer/engine/activity.h"
#include "trainer/engine/errorsink.h"
#include "trainer/ui/reportpage.h"
#include "trainer/shell/mainwindow.h"
#include "trainer/shell/session.h"

#include <QPushButton>

namespace drill {

namespace {
constexpr QSizeF kReportPanelUnits(218, 186);
constexpr double kReportPanelTop = 4;
} // namespace

ReportAndCopy::ReportAndCopy(MainWindow &window, const Waiter &clock, ErrorSink &errors)
    : QObject(&window), m_window(window), m_errors(errors), m_optionsGate(clock, *this), m_reportGate(clock, *this)
{
    Session &session = window.session();
    // The lambda reads the session each time a lock is looked up, not once now, and gives an empty
    // folder while nobody is signed in.
    const auto currentFolder = [&session] { return session.signedIn ? session.studentFolder : QString(); };
    m_optionsGate.setLockSource(lockFileSource(currentFolder, StudentFolder::Lock::Options));
    m_reportGate.setLockSource(lockFileSource(currentFolder, StudentFolder::Lock::Report));

    m_report = new ReportPage(window.reportPanel());
    // The report needs the height of the window and must stay clear of the tool bar.
    window.setPanelUnits(window.reportPanel(), kReportPanelUnits, kReportPanelTop);
    m_copy = new CopyPage(window.copyPanel(), *this);
}

ReportAndCopy::~ReportAndCopy() = default;

OptionsGate::Answer ReportAndCopy::ask(const QString &prompt, const QString &title)
{
    const std::optional<QString> answer =
        m_window.prompter().askText(title, prompt, QString(), Prompts::Entry::Password);
    // A cancelled entry becomes accepted false with empty text.
    return OptionsGate::Answer{answer.has_value(), answer.value_or(QString())};
}

// The gate's one notice is the refusal of a wrong password.
void ReportAndCopy::notify(const QString &text, const QString &title)
{
    m_window.prompter().warn(title, text);
}

void ReportAndCopy::closeGatesOnNewStudent()
{
    const QString folder = m_window.session().studentFolder;
    // m_gateFolder starts empty, so the first signed-in student closes both gates. Going from
    // folder A to folder B closes them again, while repeated checks for A keep an opened gate
    // open.
    if (folder != m_gateFolder) {
        m_optionsGate.close();
        m_reportGate.close();
        m_gateFolder = folder;
    }
}

void ReportAndCopy::reportErrors(const Outcome &outcome)
{
    for (const ErrorText &e : outcome.errors())
        m_errors.report(e.text, e.systemError);
}

void ReportAndCopy::message(ListCopier::Result::Icon icon, const QString &title, const QString &text)
{
    // Any icon other than Warning is shown as an information box.
    if (icon == ListCopier::Result::Icon::Warning)
        m_window.prompter().warn(title, text);
    else
        m_window.prompter().inform(title, text);
}

void ReportAndCopy::receivingFolder(const QString &folder) { m_window.session().studentFolder = folder; }

void ReportAndCopy::finished() { m_window.nextStudent(); }

void ReportAndCopy::showReport()
{
    closeGatesOnNewStudent();
    if (!m_reportGate.pass())
        return;
    const Outcome shown = m_report->showReport(m_window.session().studentFolder);
    if (!shown.ok())
        reportErrors(shown);
}

bool ReportAndCopy::pageKey(bool forward)
{
    QPushButton *button = forward ? m_report->forwardButton() : m_report->backButton();
    // When the page button is not on screen, the key is left unconsumed for the rest of the
    // routing.
    if (!m_window.isShowing(button))
        return false;
    button->click();
    return true;
}

bool ReportAndCopy::optionChangeAllowed()
{
    closeGatesOnNewStudent();
    return m_optionsGate.pass();
}

void ReportAndCopy::copyButton(const QList<CopyPage::Entry> &listMenu)
{
    Session &session = m_window.session();
    // Only Recite (6) and Spelling (7) offer copying; with no activity chosen (0) the button does
    // nothing.
    if (session.activityCode != Activity::Recite && session.activityCode != Activity::Spelling)
        return;
    if (!optionChangeAllowed())
        return;
    // When the copy page refuses to enter, the window is left exactly as it was.
    if (!m_copy->enter(listMenu, session.storage, session.studentFolder, session.folders.work))
        return;
    // Copy mode takes the whole window: no menu, no activity or list page.
    m_window.hideWorkPanels();
    m_window.setStatusMessage(QString::fromLatin1(kCopyStatus));
    m_window.setToolbarShown(false);
    // The panels are placed again after the tool bar is hidden, so their positions follow the
    // changed layout.
    m_window.placePanels();
    m_copy->panel()->show();
}

} // namespace drill
