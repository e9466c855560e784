/*
 * Builds the records program's three small windows. The student entry dialog shows only the rows
 * it is asked for. On OK it checks the name and password through StudentEntryRules and stores the
 * checked values; Cancel or closing the window resets the result to an empty entry. The result
 * dialog turns the index of its three buttons into a Ui::ResultChoice. Each dialog is fitted to
 * its contents and centred on its screen's available area before it is shown.
 */
#include "rostrix/dialogs.h"

#include "common/ui/prompts.h"
#include "rostrix/studententry.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace drill {

namespace {

void centre(QWidget *w)
{
    // The size is fitted first so that rect() has its final size when the window is centred.
    // Without a screen the window is not moved.
    w->adjustSize();
    if (const QScreen *screen = w->screen())
        w->move(screen->availableGeometry().center() - w->rect().center());
}

} // namespace

StudentEntryDialog::StudentEntryDialog(Prompts &prompts, QWidget *parent) : QDialog(parent), m_prompts(prompts)
{
    setObjectName(QStringLiteral("frmInputName"));
    setWindowTitle(QStringLiteral("Enter Student Information"));
    setModal(true);

    m_nameLabel = new QLabel(QStringLiteral("Student Name"), this);
    m_nameLabel->setObjectName(QStringLiteral("Label1"));
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("Text1"));
    m_name->setAccessibleName(QStringLiteral("Name"));
    m_passwordLabel = new QLabel(QStringLiteral("Password"), this);
    m_passwordLabel->setObjectName(QStringLiteral("Label2"));
    m_password = new QLineEdit(this);
    m_password->setObjectName(QStringLiteral("Text2"));
    m_password->setAccessibleName(QStringLiteral("Password"));
    m_instruction = new QLabel(this);
    m_instruction->setObjectName(QStringLiteral("lblInstruction"));
    m_instruction->setWordWrap(true);

    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    // With no auto-default button, Return in a box never presses OK directly; the returnPressed
    // connections below decide what Return does.
    ok->setAutoDefault(false);
    auto *cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    cancel->setAutoDefault(false);

    auto *grid = new QGridLayout;
    grid->addWidget(m_nameLabel, 0, 0);
    grid->addWidget(m_name, 0, 1);
    grid->addWidget(m_passwordLabel, 1, 0);
    grid->addWidget(m_password, 1, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_instruction);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    setMinimumWidth(380);

    // Return in the name box moves on to the password box when that row is shown, and submits
    // otherwise.
    connect(m_name, &QLineEdit::returnPressed, this, &StudentEntryDialog::nameEntered);
    connect(m_password, &QLineEdit::returnPressed, this, &StudentEntryDialog::okClicked);
    connect(ok, &QPushButton::clicked, this, &StudentEntryDialog::okClicked);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // rejected fires for Cancel, Escape and closing the window, so each of these gives back an
    // empty entry.
    connect(this, &QDialog::rejected, this, [this] { m_result = Ui::StudentEntry{}; });
}

void StudentEntryDialog::prepare(bool nameRow, bool passwordRow)
{
    m_nameRow = nameRow;
    m_passwordRow = passwordRow;
    m_nameLabel->setVisible(nameRow);
    m_name->setVisible(nameRow);
    m_passwordLabel->setVisible(passwordRow);
    m_password->setVisible(passwordRow);
    m_instruction->setText(StudentEntryRules::instruction(nameRow, passwordRow));
    // The result is reset for each showing, so an entry from an earlier showing is never returned.
    m_result = Ui::StudentEntry{};
    centre(this);
    (nameRow ? m_name : m_password)->setFocus();
}

Ui::StudentEntry StudentEntryDialog::ask(bool nameRow, bool passwordRow)
{
    prepare(nameRow, passwordRow);
    // exec blocks until okClicked accepts or the dialog is rejected.
    exec();
    // The boxes are emptied after m_result holds its own copy, so the next ask starts blank.
    m_name->clear();
    m_password->clear();
    return m_result;
}

void StudentEntryDialog::nameEntered()
{
    if (m_passwordRow)
        m_password->setFocus();
    else
        okClicked();
}

void StudentEntryDialog::okClicked()
{
    const StudentEntryRules::Checked c =
        StudentEntryRules::check(m_name->text(), m_password->text(), m_nameRow, m_passwordRow);
    // A failed check leaves the dialog open with the text as typed.
    if (!c.error.isEmpty()) {
        m_prompts.message({QStringLiteral("Error"), c.error, Prompts::Buttons::Ok, Prompts::Icon::Warning});
        return;
    }
    // The entry stores the values that check returns, not the raw text of the boxes.
    m_result = Ui::StudentEntry{false, c.name, c.password};
    accept();
}

MakeResultDialog::MakeResultDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmYNQ"));
    setWindowTitle(QStringLiteral(" "));
    setModal(true);
    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("lblMsg"));
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setWordWrap(true);
    setMinimumWidth(360);
    auto *buttons = new QHBoxLayout;
    const QString captions[] = {QStringLiteral("Make More"), QStringLiteral("Exit"), QStringLiteral("Main Window")};
    // Each button's index becomes the choice by a cast, so the caption order must follow the order
    // of Ui::ResultChoice's values.
    for (int i = 0; i < 3; ++i) {
        auto *button = new QPushButton(captions[i], this);
        button->setObjectName(QStringLiteral("Command1_%1").arg(i));
        buttons->addWidget(button);
        connect(button, &QPushButton::clicked, this, [this, i] {
            m_choice = static_cast<Ui::ResultChoice>(i);
            accept();
        });
    }
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_message);
    layout->addLayout(buttons);
}

void MakeResultDialog::setMessage(const QString &text)
{
    m_message->setText(text);
    // The choice is reset before each showing, so closing the window without a button never
    // returns an earlier choice.
    m_choice = Ui::ResultChoice::MainWindow; // closing the window goes back to the main window
    centre(this);
}

Ui::ResultChoice MakeResultDialog::ask(const QString &text)
{
    setMessage(text);
    exec();
    return m_choice;
}

BusyWindow::BusyWindow(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmBusy"));
    setWindowTitle(QStringLiteral("Just a moment ..."));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Processing ..."), this));
    setMinimumWidth(240);
    // The busy window is not made modal and is centred once, when it is built.
    centre(this);
}

} // namespace drill
