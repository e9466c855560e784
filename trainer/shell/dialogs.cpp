#include "trainer/shell/dialogs.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace drill {

QPoint placeDialog(QSize screen, QSize dialog)
{
    int top = static_cast<int>(0.85 * screen.height() / 2 - dialog.height() / 2.0);
    if (top < 0)
        top = 0;
    const int left = static_cast<int>(screen.width() / 2.0 - dialog.width() / 2.0);
    return QPoint(left, top);
}

AreYouSureDialog::AreYouSureDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAreYouSure"));
    setWindowTitle(QStringLiteral(" "));
    setModal(true);
    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("lblMessage"));
    m_message->setWordWrap(true);
    m_yes = new QPushButton(QStringLiteral("&Yes"), this);
    m_yes->setObjectName(QStringLiteral("OKButton"));
    m_no = new QPushButton(QStringLiteral("&No"), this);
    m_no->setObjectName(QStringLiteral("CancelButton"));
    connect(m_yes, &QPushButton::clicked, this, [this] { answerWith(true); });
    connect(m_no, &QPushButton::clicked, this, [this] { answerWith(false); });
    m_yes->installEventFilter(this);
    m_no->installEventFilter(this);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_yes);
    buttons->addWidget(m_no);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_message);
    layout->addLayout(buttons);
}

bool AreYouSureDialog::AreYouSure(const QString &question, QPoint at)
{
    m_message->setText(question);
    // The answer is reset so that closing by the frame can never repeat an earlier Yes.
    m_answer = false;
    adjustSize();
    const QWidget *owner = parentWidget();
    move(owner ? owner->geometry().topLeft() + at : at);
    exec();
    // This dialog is kept, only hidden; its owner gets the keys back at once rather than
    // at the next click.
    if (QWidget *window = parentWidget())
        window->activateWindow();
    return m_answer;
}

void AreYouSureDialog::answerWith(bool yes)
{
    m_answer = yes;
    hide();
    done(yes ? Accepted : Rejected);
}

bool AreYouSureDialog::handleKey(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Y:
        answerWith(true);
        return true;
    case Qt::Key_N:
    case Qt::Key_Escape:
        answerWith(false);
        return true;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // Pressing the focused button and moving between the buttons still work.
        return false;
    default:
        // Any other typed key is ignored.
        return !event->text().isEmpty();
    }
}

bool AreYouSureDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress)
        return handleKey(static_cast<QKeyEvent *>(event));
    return QDialog::eventFilter(watched, event);
}

void AreYouSureDialog::keyPressEvent(QKeyEvent *event)
{
    if (!handleKey(event))
        QDialog::keyPressEvent(event);
}

void AreYouSureDialog::closeEvent(QCloseEvent *event)
{
    m_answer = false;
    QDialog::closeEvent(event);
}

InputDialog::InputDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmInput"));
    setModal(true);
    m_prompt = new QLabel(this);
    m_prompt->setObjectName(QStringLiteral("Label1"));
    m_prompt->setWordWrap(true);
    m_text = new QLineEdit(this);
    m_text->setObjectName(QStringLiteral("Text1"));
    m_text->setMaxLength(kMaxLength);
    m_text->installEventFilter(this);
    connect(m_text, &QLineEdit::textEdited, this, [this](const QString &text) {
        const QString upper = text.toUpper();
        if (upper != text) {
            const int cursor = m_text->cursorPosition();
            m_text->setText(upper);
            m_text->setCursorPosition(cursor);
        }
    });
    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("Command1"));
    ok->setDefault(true);
    auto *cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("Command2"));
    connect(ok, &QPushButton::clicked, this, [this] { leave(QStringLiteral("OK")); });
    connect(cancel, &QPushButton::clicked, this, [this] { leave(QStringLiteral("CANCEL")); });

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_prompt);
    layout->addWidget(m_text);
    layout->addLayout(buttons);
}

InputDialog::Answer InputDialog::askForText(const QString &prompt, const QString &title,
                                            const QString &defaultText, bool secret)
{
    m_text->setEchoMode(secret ? QLineEdit::Password : QLineEdit::Normal);
    m_text->setText(defaultText);
    m_prompt->setText(prompt);
    setWindowTitle(title);
    m_tag.clear();
    adjustSize();
    if (const QScreen *screen = this->screen())
        move(screen->geometry().topLeft() + placeDialog(screen->size(), frameGeometry().size()));
    exec();
    if (QWidget *window = parentWidget())
        window->activateWindow();
    return {m_tag == QLatin1String("OK"), m_text->text().trimmed()};
}

void InputDialog::leave(const QString &tag)
{
    m_tag = tag;
    hide();
    done(tag == QLatin1String("OK") ? Accepted : Rejected);
}

void InputDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    m_text->setFocus();
}

bool InputDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_text && (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_C && (key->modifiers() & Qt::ControlModifier)) {
            // Ctrl+C cancels the entry instead of copying.
            if (event->type() == QEvent::KeyPress)
                leave(QStringLiteral("CANCEL"));
            event->accept();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

DialogPrompter::DialogPrompter(QWidget *mainWindow)
    : m_window(mainWindow)
{
}

bool DialogPrompter::confirm(const QString &question, QPoint at)
{
    if (!m_areYouSure)
        m_areYouSure = new AreYouSureDialog(m_window);
    return m_areYouSure->AreYouSure(question, at);
}

void DialogPrompter::warn(const QString &title, const QString &text)
{
    QMessageBox::warning(m_window, title, text);
}

void DialogPrompter::inform(const QString &title, const QString &text)
{
    QMessageBox::information(m_window, title, text);
}

void DialogPrompter::stop(const QString &title, const QString &text)
{
    QMessageBox::critical(m_window, title, text);
}

Prompter::TextAnswer DialogPrompter::askForText(const QString &prompt, const QString &title,
                                                const QString &defaultText)
{
    // Loaded on first use and kept, as the confirmation dialog is.
    if (!m_input)
        m_input = new InputDialog(m_window);
    const InputDialog::Answer answer = m_input->askForText(prompt, title, defaultText);
    return {answer.accepted, answer.text};
}

} // namespace drill
