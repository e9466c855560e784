#pragma once
// The records program's answers to RecordsUi: message boxes and its own forms.
#include "rostrix/recordsui.h"

#include <functional>

class QWidget;

namespace drill {

class DriveProvider;
class FolderPicker;
class FrmBusy;
class FrmInputName;
class PasswordDialog;
class FrmYNQ;
struct RecordsState;

// Message boxes of the system, owned by `owner`.
class BoxMessenger : public Messenger
{
public:
    explicit BoxMessenger(QWidget *owner = nullptr) : m_owner(owner) {}
    void setOwner(QWidget *owner) { m_owner = owner; }
    Ui::Answer message(const Ui::Message &message) override;

private:
    QWidget *m_owner;
};

class WidgetUi : public RecordsUi
{
public:
    WidgetUi(RecordsState &state, const DriveProvider &drives, FolderPicker &picker, QWidget *owner = nullptr);
    ~WidgetUi() override;

    void setOwner(QWidget *owner);
    void setRefresh(std::function<void()> refresh) { m_refresh = std::move(refresh); }

    Ui::Answer message(const Ui::Message &message) override;
    Ui::StudentEntry askStudent(bool nameRow, bool passwordRow) override;
    std::optional<QString> askSettingsPassword() override;
    QString askText(const QString &prompt) override;
    Ui::ResultChoice showResult(const QString &text) override;
    void setBusy(bool busy) override;
    void showStorageForm() override;
    void refresh() override;

private:
    RecordsState &m_state;
    const DriveProvider &m_drives;
    FolderPicker &m_picker;
    QWidget *m_owner;
    BoxMessenger m_messenger;
    std::function<void()> m_refresh;
    FrmInputName *m_inputName = nullptr;
    FrmYNQ *m_result = nullptr;
    FrmBusy *m_busy = nullptr;
    PasswordDialog *m_input = nullptr;
};

} // namespace drill
