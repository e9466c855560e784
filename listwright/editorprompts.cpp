/*
 * Answers the editor's prompts with modal QMessageBox and QInputDialog windows over m_parent. Each
 * question maps the clicked standard button to a bool.
 */
#include "listwright/editorprompts.h"

#include <QInputDialog>
#include <QMessageBox>

namespace drill {

namespace {

QMessageBox::Icon boxIcon(EditorPrompts::Icon icon)
{
    switch (icon) {
    case EditorPrompts::Icon::Information: return QMessageBox::Information;
    case EditorPrompts::Icon::Warning: return QMessageBox::Warning;
    case EditorPrompts::Icon::Critical: return QMessageBox::Critical;
    case EditorPrompts::Icon::Question: return QMessageBox::Question;
    // None falls through to the box without an icon, and so does any value not listed.
    case EditorPrompts::Icon::None: break;
    }
    return QMessageBox::NoIcon;
}

int run(QWidget *parent, const QString &title, const QString &text, EditorPrompts::Icon icon,
        QMessageBox::StandardButtons buttons)
{
    QMessageBox box(boxIcon(icon), title, text, buttons, parent);
    // exec blocks until the box closes and returns the clicked standard button.
    return box.exec();
}

} // namespace

void MessageBoxPrompts::message(const QString &title, const QString &text, Icon icon)
{
    run(m_parent, title, text, icon, QMessageBox::Ok);
}

bool MessageBoxPrompts::yesNo(const QString &title, const QString &text, Icon icon)
{
    // Any result other than Yes, including No, counts as false.
    return run(m_parent, title, text, icon, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

bool MessageBoxPrompts::okCancel(const QString &title, const QString &text, Icon icon)
{
    // Any result other than OK, including Cancel, counts as false.
    return run(m_parent, title, text, icon, QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
}

std::optional<QString> MessageBoxPrompts::askText(const QString &title, const QString &prompt,
                                                  const QString &defaultText)
{
    bool ok = false;
    const QString text = QInputDialog::getText(m_parent, title, prompt, QLineEdit::Normal, defaultText, &ok);
    // ok is false only when the dialog is cancelled. An accepted empty line still comes back as an
    // empty string, not as nothing.
    if (!ok)
        return std::nullopt;
    return text;
}

} // namespace drill
