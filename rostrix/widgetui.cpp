#include "rostrix/widgetui.h"

#include "common/ui/dialogs.h"
#include "rostrix/dialogs.h"
#include "rostrix/frmstorage.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace drill {

Ui::Answer BoxMessenger::message(const Ui::Message &message)
{
    QMessageBox box(m_owner);
    box.setWindowTitle(message.title);
    box.setText(message.text);
    switch (message.icon) {
    case Ui::Icon::None:
        break;
    case Ui::Icon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case Ui::Icon::Warning:
        box.setIcon(QMessageBox::Warning);
        break;
    case Ui::Icon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    }
    switch (message.buttons) {
    case Ui::Buttons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case Ui::Buttons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case Ui::Buttons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    }
    if (message.defaultAnswer) {
        switch (*message.defaultAnswer) {
        case Ui::Answer::Ok:
            box.setDefaultButton(QMessageBox::Ok);
            break;
        case Ui::Answer::Cancel:
            box.setDefaultButton(QMessageBox::Cancel);
            break;
        case Ui::Answer::Yes:
            box.setDefaultButton(QMessageBox::Yes);
            break;
        case Ui::Answer::No:
            box.setDefaultButton(QMessageBox::No);
            break;
        }
    }
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Ui::Answer::Yes;
    case QMessageBox::No:
        return Ui::Answer::No;
    case QMessageBox::Ok:
        return Ui::Answer::Ok;
    default:
        return message.buttons == Ui::Buttons::YesNo ? Ui::Answer::No : Ui::Answer::Cancel;
    }
}

WidgetUi::WidgetUi(RecordsState &state, const DriveProvider &drives, FolderPicker &picker, QWidget *owner)
    : m_state(state), m_drives(drives), m_picker(picker), m_owner(owner), m_messenger(owner)
{
}

WidgetUi::~WidgetUi()
{
    delete m_inputName;
    delete m_result;
    delete m_busy;
    delete m_input;
}

void WidgetUi::setOwner(QWidget *owner)
{
    m_owner = owner;
    m_messenger.setOwner(owner);
}

Ui::Answer WidgetUi::message(const Ui::Message &message)
{
    return m_messenger.message(message);
}

Ui::StudentEntry WidgetUi::askStudent(bool nameRow, bool passwordRow)
{
    if (!m_inputName)
        m_inputName = new FrmInputName(m_messenger, m_owner);
    return m_inputName->ask(nameRow, passwordRow);
}

std::optional<QString> WidgetUi::askSettingsPassword()
{
    if (!m_input)
        m_input = new PasswordDialog(m_owner);
    return m_input->ask(QStringLiteral("Password"), QStringLiteral("Enter the security password to access Settings."),
                        QString());
}

QString WidgetUi::askText(const QString &prompt)
{
    bool ok = false;
    const QString text = QInputDialog::getText(m_owner, QStringLiteral("Options Password"), prompt,
                                               QLineEdit::Normal, QString(), &ok);
    return ok ? text : QString();
}

Ui::ResultChoice WidgetUi::showResult(const QString &text)
{
    if (!m_result)
        m_result = new FrmYNQ(m_owner);
    return m_result->ask(text);
}

void WidgetUi::setBusy(bool busy)
{
    if (!m_busy)
        m_busy = new FrmBusy(m_owner);
    m_busy->setVisible(busy);
    if (busy)
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void WidgetUi::showStorageForm()
{
    FrmStorage form(m_state, m_drives, m_picker, m_messenger, m_owner);
    form.exec();
}

void WidgetUi::refresh()
{
    if (m_refresh)
        m_refresh();
}

} // namespace drill
