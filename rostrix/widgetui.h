#pragma once
// The records program's answers to RecordsUi: its own forms.
#include "rostrix/recordsui.h"

#include <QPointer>

#include <functional>

class QWidget;

namespace drill {

class DriveProvider;
class FolderPicker;
class BusyWindow;
class StudentEntryDialog;
class MakeResultDialog;
class Prompts;
struct RecordsState;

class WidgetUi : public RecordsUi
{
public:
    // The forms tell their messages through `prompts`.
    WidgetUi(RecordsState &state, const DriveProvider &drives, FolderPicker &picker, Prompts &prompts,
             QWidget *owner = nullptr);
    ~WidgetUi() override;

    void setOwner(QWidget *owner) { m_owner = owner; }
    void setRefresh(std::function<void()> refresh) { m_refresh = std::move(refresh); }

    Ui::StudentEntry askStudent(bool nameRow, bool passwordRow) override;
    Ui::ResultChoice showResult(const QString &text) override;
    void setBusy(bool busy) override;
    void showStorageForm() override;
    void showClassOverview() override;
    void refresh() override;

private:
    RecordsState &m_state;
    const DriveProvider &m_drives;
    FolderPicker &m_picker;
    Prompts &m_prompts;
    QWidget *m_owner;
    std::function<void()> m_refresh;
    // Made on first use over the owner and kept; the owner may delete them first.
    QPointer<StudentEntryDialog> m_studentEntry;
    QPointer<MakeResultDialog> m_result;
    QPointer<BusyWindow> m_busy;
};

} // namespace drill
