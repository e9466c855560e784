/*
 * Builds the two shared modal dialogs and the rule that places a dialog on its screen. Each dialog
 * is built once and reused. Its ask method fills in the text, runs exec, and then reads the answer
 * that a button or key handler stored just before closing the dialog through hide and done.
 * YesNoDialog sends key presses through one handler, handleKey, both from its own keyPressEvent
 * and from a filter on its two buttons. PasswordDialog records how it was left as a text tag, and
 * answer turns that tag into the trimmed entry or into nothing.
 */
#include "common/ui/dialogs.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace drill {

namespace {
// These tags are stored in m_tag by leave. Only kOkTag yields an answer, so CANCEL and the empty
// tag left by a close through the frame both count as no answer.
constexpr char kOkTag[] = "OK";
constexpr char kCancelTag[] = "CANCEL";
} // namespace

QPoint placeDialog(QSize screen, QSize dialog)
{
    // Half the height scaled by 0.85 puts the dialog's middle at 42.5 %: for an 800-pixel screen
    // and a 200-pixel dialog, 0.85 * 400 - 100 = 240. A dialog too tall for that space gives a
    // negative value, which is clamped to 0.
    int top = static_cast<int>(0.85 * screen.height() / 2 - dialog.height() / 2.0);
    if (top < 0)
        top = 0;
    // Example: a 1280-wide screen and a 400-wide dialog give 640 - 200 = 440.
    const int left = static_cast<int>(screen.width() / 2.0 - dialog.width() / 2.0);
    return QPoint(left, top);
}

YesNoDialog::YesNoDialog(QWidget *parent)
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
    // The filter lets handleKey see every key press on whichever button has focus, before the
    // button acts on it.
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

bool YesNoDialog::ask(const QString &question, QPoint at)
{
    m_message->setText(question);
    // The answer is reset so that closing by the frame can never repeat an earlier Yes.
    m_answer = false;
    // The dialog is resized to the wrapped question before it is moved, so the corner lands where
    // `at` says.
    adjustSize();
    const QWidget *owner = parentWidget();
    // `at` is an offset from the owner's top left; without an owner it is used as it stands.
    move(owner ? owner->geometry().topLeft() + at : at);
    // exec blocks in its own event loop until answerWith or a close ends it.
    exec();
    // This dialog is kept, only hidden; its owner gets the keys back at once rather than
    // at the next click.
    if (QWidget *window = parentWidget())
        window->activateWindow();
    return m_answer;
}

// Both buttons and handleKey end here. The answer is stored before done ends the loop in ask,
// which then returns it.
void YesNoDialog::answerWith(bool yes)
{
    m_answer = yes;
    hide();
    done(yes ? Accepted : Rejected);
}

bool YesNoDialog::handleKey(QKeyEvent *event)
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
    // Returning true swallows the key. Keys that produce no text, such as arrows or Shift, return
    // false and keep their usual handling.
    default:
        // Any other typed key is ignored.
        return !event->text().isEmpty();
    }
}

bool YesNoDialog::eventFilter(QObject *watched, QEvent *event)
{
    // Only key presses are taken; every other event to the buttons passes on unchanged.
    if (event->type() == QEvent::KeyPress)
        return handleKey(static_cast<QKeyEvent *>(event));
    return QDialog::eventFilter(watched, event);
}

void YesNoDialog::keyPressEvent(QKeyEvent *event)
{
    // Keys that handleKey lets through, such as Return, get QDialog's own handling.
    if (!handleKey(event))
        QDialog::keyPressEvent(event);
}

void YesNoDialog::closeEvent(QCloseEvent *event)
{
    // Any close that does not pass through answerWith ends as No.
    m_answer = false;
    QDialog::closeEvent(event);
}

PasswordDialog::PasswordDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmInput"));
    setModal(true);
    m_prompt = new QLabel(this);
    m_prompt->setObjectName(QStringLiteral("Label1"));
    m_prompt->setWordWrap(true);
    m_text = new QLineEdit(this);
    m_text->setObjectName(QStringLiteral("Text1"));
    m_text->setAccessibleName(QStringLiteral("Entry"));
    m_text->setMaxLength(kMaxLength);
    m_text->setEchoMode(QLineEdit::Password); // the passwords are the teachers' secrets
    m_text->installEventFilter(this);
    // The text is upper-cased as it is typed. textEdited fires only for edits by the user, so the
    // setText inside does not call this handler again. The cursor is put back because setText
    // moves it to the end.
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
    // As the default button, OK is pressed by Return in the entry.
    ok->setDefault(true);
    auto *cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("Command2"));
    connect(ok, &QPushButton::clicked, this, [this] { leave(QString::fromLatin1(kOkTag)); });
    connect(cancel, &QPushButton::clicked, this, [this] { leave(QString::fromLatin1(kCancelTag)); });

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_prompt);
    layout->addWidget(m_text);
    layout->addLayout(buttons);
    setMinimumWidth(320);
}

void PasswordDialog::prepare(const QString &title, const QString &prompt, const QString &text)
{
    setWindowTitle(title);
    m_prompt->setText(prompt);
    m_text->setText(text);
    // With the tag cleared, a close through the frame reads as no answer.
    m_tag.clear();
    adjustSize();
    if (const QScreen *screen = this->screen())
        move(screen->geometry().topLeft() + placeDialog(screen->size(), frameGeometry().size()));
    m_text->setFocus();
}

std::optional<QString> PasswordDialog::answer() const
{
    // CANCEL and the empty tag both give nullopt.
    if (m_tag != QLatin1String(kOkTag))
        return std::nullopt;
    return m_text->text().trimmed();
}

std::optional<QString> PasswordDialog::ask(const QString &title, const QString &prompt, const QString &text)
{
    prepare(title, prompt, text);
    exec();
    // The owner window gets the keys back at once, as in YesNoDialog::ask.
    if (QWidget *window = parentWidget())
        window->activateWindow();
    return answer();
}

void PasswordDialog::leave(const QString &tag)
{
    m_tag = tag;
    hide();
    done(tag == QLatin1String(kOkTag) ? Accepted : Rejected);
}

void PasswordDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Focus returns to the entry each time the dialog appears, so typing starts there.
    m_text->setFocus();
}

bool PasswordDialog::eventFilter(QObject *watched, QEvent *event)
{
    // ShortcutOverride is caught too, so the line edit's own copy shortcut cannot claim Ctrl+C
    // first. Only the KeyPress calls leave, so the dialog is left once.
    if (watched == m_text && (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_C && (key->modifiers() & Qt::ControlModifier)) {
            // Ctrl+C cancels the entry instead of copying.
            if (event->type() == QEvent::KeyPress)
                leave(QString::fromLatin1(kCancelTag));
            event->accept();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace drill
