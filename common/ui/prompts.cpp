/*
 * Maps the abstract prompt enums onto QMessageBox icons, buttons and results. The convenience
 * calls tell, yesNo and okCancel all go through the virtual message(). MessageBoxPrompts shows
 * each message as a modal box over the stored parent. Its Yes/No and password dialogs are made on
 * first use and held by QPointer. Changing the parent or destroying the object deletes them, so
 * the next call builds them again over the current parent.
 */
#include "common/ui/prompts.h"

#include "common/ui/dialogs.h"

#include <QInputDialog>
#include <QMessageBox>

namespace drill {

namespace {

QMessageBox::Icon boxIcon(Prompts::Icon icon)
{
    switch (icon) {
    case Prompts::Icon::Information: return QMessageBox::Information;
    case Prompts::Icon::Warning: return QMessageBox::Warning;
    case Prompts::Icon::Critical: return QMessageBox::Critical;
    case Prompts::Icon::Question: return QMessageBox::Question;
    case Prompts::Icon::None: break;
    }
    // Icon::None, and any value outside the enum, gives a box without an icon.
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons boxButtons(Prompts::Buttons buttons)
{
    switch (buttons) {
    case Prompts::Buttons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case Prompts::Buttons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case Prompts::Buttons::Ok: break;
    }
    return QMessageBox::Ok;
}

QMessageBox::StandardButton boxButton(Prompts::Answer answer)
{
    switch (answer) {
    case Prompts::Answer::Cancel: return QMessageBox::Cancel;
    case Prompts::Answer::Yes: return QMessageBox::Yes;
    case Prompts::Answer::No: return QMessageBox::No;
    case Prompts::Answer::Ok: break;
    }
    return QMessageBox::Ok;
}

} // namespace

void Prompts::tell(const QString &title, const QString &text, Icon icon) { message({title, text, Buttons::Ok, icon}); }

bool Prompts::yesNo(const QString &title, const QString &text, Icon icon)
{
    // A closed box answers No here (see message), so closing it counts as false.
    return message({title, text, Buttons::YesNo, icon}) == Answer::Yes;
}

bool Prompts::okCancel(const QString &title, const QString &text, Icon icon)
{
    return message({title, text, Buttons::OkCancel, icon}) == Answer::Ok;
}

MessageBoxPrompts::MessageBoxPrompts(QWidget *parent) : m_parent(parent) {}

MessageBoxPrompts::~MessageBoxPrompts() { dropDialogs(); }

void MessageBoxPrompts::setParent(QWidget *parent)
{
    if (parent == m_parent)
        return;
    // Dialogs made over the old parent are made again over the new one.
    dropDialogs();
    m_parent = parent;
}

void MessageBoxPrompts::dropDialogs()
{
    // QPointer::data() is null when the dialog is already gone, and deleting null does nothing.
    // After a delete the QPointer reads null, so confirm and askText build a new dialog.
    delete m_yesNo.data();
    delete m_password.data();
}

Prompts::Answer MessageBoxPrompts::message(const Message &message)
{
    QMessageBox box(boxIcon(message.icon), message.title, message.text, boxButtons(message.buttons), m_parent);
    if (message.defaultAnswer)
        box.setDefaultButton(boxButton(*message.defaultAnswer));
    switch (box.exec()) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Ok: return Answer::Ok;
    // Escape or closing the box lands here; in a Yes/No box that means No, otherwise Cancel.
    default: return message.buttons == Buttons::YesNo ? Answer::No : Answer::Cancel;
    }
}

bool MessageBoxPrompts::confirm(const QString &question, QPoint at)
{
    if (!m_yesNo)
        m_yesNo = new YesNoDialog(m_parent);
    return m_yesNo->ask(question, at);
}

std::optional<QString> MessageBoxPrompts::askText(const QString &title, const QString &prompt,
                                                  const QString &defaultText, Entry entry)
{
    if (entry == Entry::Password) {
        if (!m_password)
            m_password = new PasswordDialog(m_parent);
        return m_password->ask(title, prompt, defaultText);
    }
    bool ok = false;
    const QString text = QInputDialog::getText(m_parent, title, prompt, QLineEdit::Normal, defaultText, &ok);
    // Only a cancelled dialog gives nothing; accepting an empty line returns an empty string.
    if (!ok)
        return std::nullopt;
    return text;
}

} // namespace drill
