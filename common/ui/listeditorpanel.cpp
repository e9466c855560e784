/*
 * Builds the list editing panel and keeps its status line in step with the item box. Loading a
 * list sets m_loading, so the textChanged signal it triggers is not taken as an edit. A real edit
 * goes through onItemsChanged, which trims the box to its stored length, raises the
 * unsaved-changes flag, refreshes the status and emits itemsEdited. updateStatus runs on edits,
 * cursor moves, key releases and mouse presses in the box; it counts the items and checks the
 * width of the item under the cursor with the measure the program supplies.
 */
#include "common/ui/listeditorpanel.h"

#include "common/wordlist.h"

#include <QBoxLayout>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTextBlock>

namespace drill {

namespace {

// The index is the WordList::ListType value, as typeLetter reads it. The doubled ampersand shows a
// single & instead of marking a shortcut.
const char *const kTypeCaptions[3] = {"Normal", "Paired", "Q && A"};
const char *const kTypeTips[3] = {
    "Words in the list are not paired together.",
    "Useful for words followed by definitions. Randomize Flash will keep each pair together.",
    "Useful for question and answer lists, such as math facts. Randomize Flash will keep each pair "
    "together, and always flash the first item before the second in the pair.",
};

// Paragraphs of the list type help.
const char *const kTypeHelp[4] = {
    "Use Paired or Q & A  for the List Type if you have a list that associates one item with another. "
    "(The  pre-programmed lists of States with their Capitals are examples of a list using the Paired "
    "edit option.) The Randomize Flash option will mix the order of the pair sets.",
    "When entering your own list, enter each word or item  followed by its corresponding word or item "
    "on the next line. This will keep the paired items together.",
    "When the Randomize Flash option is selected for the Paired List Type, sometimes the first item in "
    "the pair will be flashed first, sometimes the second.",
    "When the Randomize Flash Option is selected for the Q & A List Type,  the second item will always "
    "follow the first. For example, Q & A should be used for  memorizing  math facts; 8 X 6 on the first "
    "line must be followed by the answer, 48, on the following line.",
};

// A non-empty note becomes the first paragraph, and the four fixed paragraphs follow it.
QString typeHelpText(const QString &note)
{
    QStringList paragraphs;
    if (!note.isEmpty())
        paragraphs << note;
    for (const char *paragraph : kTypeHelp)
        paragraphs << QString::fromLatin1(paragraph);
    // The paragraphs are separated by an empty line.
    return paragraphs.join(QStringLiteral("\n\n"));
}

// Usual width of the list type help; a narrower panel gets a narrower help.
constexpr int kTypeHelpWidth = 480;

// Length of the item box text as the list files count it: a line break is CR LF.
int storedLength(const QString &text) { return int(text.size() + text.count(QLatin1Char('\n'))); }

} // namespace

ListEditorPanel::ListEditorPanel(const Extras &extras, QWidget *parent)
    : QWidget(parent)
{
    auto *outer = new QVBoxLayout(this);

    auto *buttons = new QHBoxLayout;
    m_save = new QPushButton(tr("Save"), this);
    m_save->setObjectName(QStringLiteral("cmdEditSave"));
    m_cancel = new QPushButton(tr("Cancel"), this);
    // Each program names its own Cancel button through the extras.
    m_cancel->setObjectName(extras.cancelName);
    buttons->addWidget(m_save);
    buttons->addWidget(m_cancel);
    buttons->addStretch();
    buttons->addWidget(new QLabel(tr("Item Number:"), this));
    m_position = new QLabel(this);
    m_position->setObjectName(QStringLiteral("lblPosition"));
    buttons->addWidget(m_position);
    buttons->addSpacing(12);
    buttons->addWidget(new QLabel(tr("Total Items:"), this));
    m_words = new QLabel(this);
    m_words->setObjectName(QStringLiteral("lblWords"));
    buttons->addWidget(m_words);
    outer->addLayout(buttons);

    m_warning = new QLabel(extras.tooLongWarning, this);
    m_warning->setObjectName(QStringLiteral("lblWarning"));
    m_warning->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    // The warning keeps its place while hidden, so the boxes below do not jump.
    QSizePolicy keepPlace = m_warning->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    m_warning->setSizePolicy(keepPlace);
    m_warning->hide();
    outer->addWidget(m_warning);

    auto *titleRow = new QHBoxLayout;
    titleRow->addWidget(new QLabel(tr("Title:"), this));
    m_title = new QLineEdit(this);
    m_title->setObjectName(QStringLiteral("txtTitle"));
    m_title->setAccessibleName(QStringLiteral("Title"));
    m_title->setMaxLength(WordList::kTitleBoxMax);
    titleRow->addWidget(m_title, 1);
    outer->addLayout(titleRow);

    m_extras = new QHBoxLayout;
    outer->addLayout(m_extras);

    auto *body = new QHBoxLayout;
    m_items = new QPlainTextEdit(this);
    m_items->setObjectName(QStringLiteral("txtEdit"));
    m_items->setAccessibleName(QStringLiteral("Items"));
    m_items->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves the focus onward instead of typing a tab into an item.
    m_items->setTabChangesFocus(true);
    body->addWidget(m_items, 1);

    auto *side = new QVBoxLayout;
    m_typeFrame = new QGroupBox(tr("List Type"), this);
    m_typeFrame->setObjectName(QStringLiteral("fraType"));
    auto *typeLayout = new QVBoxLayout(m_typeFrame);
    // The three buttons share the group box, so checking one clears the others.
    for (int i = 0; i < 3; ++i) {
        m_type[i] = new QRadioButton(QString::fromLatin1(kTypeCaptions[i]), m_typeFrame);
        m_type[i]->setObjectName(QStringLiteral("optType_%1").arg(i));
        m_type[i]->setToolTip(QString::fromLatin1(kTypeTips[i]));
        typeLayout->addWidget(m_type[i]);
    }
    m_type[0]->setChecked(true);
    m_typeHelpButton = new QPushButton(tr("?"), m_typeFrame);
    m_typeHelpButton->setObjectName(QStringLiteral("Command3"));
    m_typeHelpButton->setToolTip(tr("Read explanation of the different list types."));
    typeLayout->addWidget(m_typeHelpButton);
    side->addWidget(m_typeFrame);
    side->addStretch();
    body->addLayout(side);
    outer->addLayout(body, 1);

    // The help frame floats over the panel, placed next to the type frame when opened.
    m_typeHelp = new QFrame(this);
    m_typeHelp->setObjectName(QStringLiteral("fraListTypeHelp"));
    m_typeHelp->setFrameShape(QFrame::Box);
    m_typeHelp->setAutoFillBackground(true);
    auto *helpLayout = new QVBoxLayout(m_typeHelp);
    auto *helpHeading = new QLabel(tr("List Type Help"), m_typeHelp);
    helpHeading->setStyleSheet(QStringLiteral("font-weight: bold;"));
    helpLayout->addWidget(helpHeading);
    auto *helpText = new QLabel(typeHelpText(extras.typeHelpNote), m_typeHelp);
    helpText->setObjectName(QStringLiteral("lblListTypeHelp"));
    helpText->setWordWrap(true);
    helpLayout->addWidget(helpText);
    auto *close = new QPushButton(tr("Close"), m_typeHelp);
    close->setObjectName(QStringLiteral("Command4"));
    helpLayout->addWidget(close, 0, Qt::AlignRight);
    // This is the starting width; openTypeHelp narrows it to fit the panel.
    m_typeHelp->setFixedWidth(kTypeHelpWidth);
    m_typeHelp->hide();

    connect(m_typeHelpButton, &QPushButton::clicked, this, &ListEditorPanel::openTypeHelp);
    connect(close, &QPushButton::clicked, m_typeHelp, &QWidget::hide);
    connect(m_save, &QPushButton::clicked, this, &ListEditorPanel::saveRequested);
    connect(m_cancel, &QPushButton::clicked, this, &ListEditorPanel::cancelRequested);
    // Return in the title box moves on to the items.
    connect(m_title, &QLineEdit::returnPressed, m_items, [this] { m_items->setFocus(); });
    connect(m_items, &QPlainTextEdit::textChanged, this, &ListEditorPanel::onItemsChanged);
    connect(m_items, &QPlainTextEdit::cursorPositionChanged, this, &ListEditorPanel::updateStatus);
    m_items->installEventFilter(this);
    // Mouse presses land on the viewport rather than on the box itself, so both are watched.
    m_items->viewport()->installEventFilter(this);

    setChanges(false);
    updateStatus();
}

void ListEditorPanel::setMeasure(Measure measure)
{
    m_measure = std::move(measure);
    updateStatus();
}

void ListEditorPanel::setList(const QString &title, const QStringList &items, QChar typeLetter)
{
    // While m_loading is set, onItemsChanged ignores the textChanged raised by filling the box, so
    // a loaded list is neither trimmed nor marked as changed.
    m_loading = true;
    m_title->setText(title);
    // Inside the box a line break is a single LF; itemText turns each one back into CR LF.
    m_items->setPlainText(items.join(QLatin1Char('\n')));
    m_loading = false;
    setTypeLetter(typeLetter);
    setChanges(false);
    updateStatus();
}

// The type buttons and the unsaved-changes flag are left as they were.
void ListEditorPanel::clearList()
{
    m_loading = true;
    m_title->clear();
    m_items->clear();
    m_loading = false;
    updateStatus();
}

QString ListEditorPanel::title() const { return m_title->text(); }

QString ListEditorPanel::itemText() const
{
    return m_items->toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}

QChar ListEditorPanel::typeLetter() const
{
    // The index of the checked button is the ListType value; Normal comes back if none is checked.
    for (int i = 0; i < 3; ++i)
        if (m_type[i]->isChecked())
            return WordList::typeLetter(WordList::ListType(i));
    return WordList::typeLetter(WordList::ListType::Normal);
}

void ListEditorPanel::setTypeLetter(QChar letter)
{
    // Checking one button clears the other two, since they are exclusive.
    m_type[int(WordList::typeOfLetter(letter))]->setChecked(true);
}

void ListEditorPanel::setReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    m_items->setReadOnly(readOnly);
    m_title->setReadOnly(readOnly);
    m_typeFrame->setEnabled(!readOnly);
}

bool ListEditorPanel::hasChanges() const { return m_save->property("tag").toString() == QLatin1String("Y"); }

void ListEditorPanel::setChanges(bool changed)
{
    // The flag is kept only as this property, which hasChanges reads back.
    m_save->setProperty("tag", changed ? QStringLiteral("Y") : QStringLiteral("N"));
}

bool ListEditorPanel::isWarningShown() const { return !m_warning->isHidden(); }

void ListEditorPanel::focusFirstField()
{
    if (m_title->text().isEmpty())
        m_title->setFocus();
    else
        m_items->setFocus();
}

void ListEditorPanel::onItemsChanged()
{
    if (m_loading)
        return;
    limitItemBox();
    setChanges(true);
    updateStatus();
    emit itemsEdited();
}

// Keeps the item box within its length: what was just typed or pasted beyond the limit
// (the text before the cursor) is taken off again.
void ListEditorPanel::limitItemBox()
{
    // Example: with the box at its limit, pasting five characters gives an excess of 5, and the
    // five characters before the cursor are removed. A removed line break counts 2, as
    // storedLength counts it as CR LF, so the excess can end at -1.
    int excess = storedLength(m_items->toPlainText()) - WordList::kItemBoxMax;
    if (excess <= 0)
        return;
    // Blocking signals keeps these deletions from re-entering onItemsChanged through textChanged.
    const QSignalBlocker blocker(m_items);
    QTextCursor cursor = m_items->textCursor();
    while (excess > 0 && cursor.position() > 0) {
        // characterAt gives QChar::ParagraphSeparator at a line break, which is how a break is
        // told apart from an ordinary character.
        const QChar removed = m_items->document()->characterAt(cursor.position() - 1);
        cursor.deletePreviousChar();
        excess -= removed == QChar::ParagraphSeparator ? 2 : 1;
    }
    // The deletions changed a copy of the cursor; setting it back leaves the visible cursor where
    // they ended.
    m_items->setTextCursor(cursor);
}

void ListEditorPanel::updateStatus()
{
    const QTextCursor cursor = m_items->textCursor();
    m_itemNumber = cursor.blockNumber() + 1;
    const QString text = m_items->toPlainText();
    const bool endsWithItem = !text.isEmpty() && text.back() >= QLatin1Char(' ');
    // A trailing line break adds no item: "a\nb" has 2 blocks and counts 2, "a\nb\n" has 3 blocks
    // and also counts 2, and an empty box counts 0.
    m_totalItems = m_items->document()->blockCount() - 1 + (endsWithItem ? 1 : 0);
    m_position->setText(QString::number(m_itemNumber));
    m_words->setText(QString::number(m_totalItems));
    const QString item = cursor.block().text();
    // Only the line under the cursor is measured, and the warning stays hidden while no measure is
    // set.
    m_warning->setVisible(m_measure && m_measure(item) > WordList::kMaxItemWidth);
}

void ListEditorPanel::openTypeHelp()
{
    const QRect frame = m_typeFrame->geometry();
    // The help lies inside the panel, which clips it: never wider than the panel, and its
    // text wrapped to the width it gets.
    const int helpWidth = qMin(kTypeHelpWidth, width());
    m_typeHelp->setFixedWidth(helpWidth);
    // The height is taken for the fixed width, so the wrapped text fits without clipping.
    m_typeHelp->resize(helpWidth, m_typeHelp->layout()->totalHeightForWidth(helpWidth));
    // Below the type frame, right edges aligned; moved up and right where the panel would
    // cut it off.
    int top = frame.top() + int(1.2 * frame.height());
    top = qMax(0, qMin(top, height() - m_typeHelp->height()));
    // frame.right() + 1 is just past the frame's last pixel, so the help ends where the frame
    // ends: a right of 599 and a width of 480 give a left of 120, kept within 0 and the panel
    // width minus the help width.
    const int left = qBound(0, frame.right() + 1 - helpWidth, width() - helpWidth);
    m_typeHelp->move(left, top);
    m_typeHelp->show();
    // Raising keeps the floating help above the panel's other children.
    m_typeHelp->raise();
}

bool ListEditorPanel::eventFilter(QObject *watched, QEvent *event)
{
    // The filter only watches: it refreshes the status and always passes the event on.
    if ((watched == m_items || watched == m_items->viewport())
        && (event->type() == QEvent::KeyRelease || event->type() == QEvent::MouseButtonPress))
        updateStatus();
    return QWidget::eventFilter(watched, event);
}

} // namespace drill
