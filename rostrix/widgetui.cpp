/*
 * Answers the RecordsUi calls with Qt forms shown over an owner widget. The student entry, result
 * and busy windows are made on first use and reused, and the owner may delete them first. The
 * storage and class overview forms are made anew and run modally on each call, so each opens with
 * the current state.
 */
#include "rostrix/widgetui.h"

#include "common/daynumber.h"
#include "rostrix/classoverviewwindow.h"
#include "rostrix/classview/classroster.h"
#include "rostrix/recordsstate.h"
#include "rostrix/dialogs.h"
#include "rostrix/storagewindow.h"

#include <QApplication>

namespace drill {

WidgetUi::WidgetUi(RecordsState &state, const DriveProvider &drives, FolderPicker &picker, Prompts &prompts,
                   QWidget *owner)
    : m_state(state)
    , m_drives(drives)
    , m_picker(picker)
    , m_prompts(prompts)
    , m_owner(owner)
{
}

WidgetUi::~WidgetUi()
{
    // Each QPointer reads null once its window has been deleted with the owner, and deleting null
    // does nothing, so no window is deleted twice.
    delete m_studentEntry.data();
    delete m_result.data();
    delete m_busy.data();
}

Ui::StudentEntry WidgetUi::askStudent(bool nameRow, bool passwordRow)
{
    if (!m_studentEntry)
        m_studentEntry = new StudentEntryDialog(m_prompts, m_owner);
    return m_studentEntry->ask(nameRow, passwordRow);
}

Ui::ResultChoice WidgetUi::showResult(const QString &text)
{
    if (!m_result)
        m_result = new MakeResultDialog(m_owner);
    return m_result->ask(text);
}

void WidgetUi::setBusy(bool busy)
{
    if (!m_busy)
        m_busy = new BusyWindow(m_owner);
    m_busy->setVisible(busy);
    // User input is held back while pending events run, so the busy window paints before the long
    // work starts and no click reaches the forms meanwhile.
    if (busy)
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void WidgetUi::showStorageForm()
{
    StorageWindow form(m_state, m_drives, m_picker, m_prompts, m_owner);
    form.exec();
}

void WidgetUi::showClassOverview()
{
    // Built from the state at each call, so a storage choice made just before is what the overview
    // reads.
    const ClassViewContext context{StorageSettings{m_state.storeType, m_state.storePath, true},
                                   wordsFolderOf(m_state.programFolder),
                                   m_state.site,
                                   m_prompts,
                                   m_picker,
                                   &DayNumber::today};
    ClassOverviewWindow window(context, m_owner);
    window.exec();
}

void WidgetUi::refresh()
{
    // Does nothing until setRefresh has supplied a function.
    if (m_refresh)
        m_refresh();
}

} // namespace drill
