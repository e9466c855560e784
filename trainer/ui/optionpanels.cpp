/*
 * Builds the controls of the Recite and Spelling option panels and keeps them in step with the
 * option table in both directions. The constructor makes the thirteen radio buttons from kButtons,
 * each on the panel its option belongs to. The build functions then lay out a grid of list row,
 * sliders and button rows. refresh pushes table values into the controls under m_refreshing, so
 * the change signals this raises are ignored. Clicks and slider moves go the other way: the host
 * is asked first, and a refusal puts the control back on the stored value. When focus leaves an
 * option control, the options file is written through the host.
 */
#include "trainer/ui/optionpanels.h"

#include "trainer/engine/optiontable.h"

#include <QApplication>
#include <QButtonGroup>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

namespace drill {

namespace {

constexpr char kRandomizeTip[] = "Scramble the order of the items flashed.";
constexpr char kRepeatTip[] = "Select the number of times to repeat the list during the exercise.";
constexpr char kSpeakYesTip[] = "Hear the computer speak the item.";
constexpr char kSpeakNoTip[] = "Do not hear the computer speak the item.";
constexpr char kSpeakOnlyTip[] = "Hear the computer speak the item without the flash.";
constexpr char kListHeadingTip[] = "Select or change a spelling list.";
constexpr char kListButtonTip[] = "Click to select, add, or change a spelling list.";

// One option button. The tag's first two digits are the option index and its last two the value.
// The caption becomes the button text.
struct ButtonSpec
{
    const char *tag;
    const char *caption;
    const char *tip;
};

// The option buttons by control index; the tag holds option index and value.
constexpr ButtonSpec kButtons[OptionPanels::kButtonCount] = {
    {"0700", "NO", kRandomizeTip},
    {"0701", "YES", kRandomizeTip},
    {"0300", "NO", kRandomizeTip},
    {"0301", "YES", kRandomizeTip},
    {"0900", "NO", "Write each word instead of typing it after each flash."},
    {"0901", "YES", "Type each word instead of writing it after each flash."},
    {"0902", "TEST", "Type each paired or associated item (the answer) after each flash."},
    {"1001", "YES", kSpeakYesTip},
    {"1000", "NO", kSpeakNoTip},
    {"1002", "ONLY", kSpeakOnlyTip},
    {"1102", "ONLY", kSpeakOnlyTip},
    {"1100", "NO", kSpeakNoTip},
    {"1101", "YES", kSpeakYesTip},
};

// No check is made, so a tag must hold four digits. For "0902", tagOption gives 0*10+9 = 9 and
// tagValue gives 0*10+2 = 2.
int tagOption(const char *tag) { return (tag[0] - '0') * 10 + (tag[1] - '0'); }
int tagValue(const char *tag) { return (tag[2] - '0') * 10 + (tag[3] - '0'); }

// Controls of the Spelling panel; the rest belong to the Recite panel.
bool onSpellingPanel(int optionIndex) { return optionIndex >= 5 && optionIndex <= 10; }

// flash chooses between the flash-speed tip and the pause tip. recite only picks between two
// wordings of the same tip.
QString speedTip(bool recite, bool flash)
{
    if (flash)
        return recite ? QStringLiteral("Controls the speed of each flash. 10 is the fastest, 1 is slowest.  Select 0 to wait during each flash.")
                      : QStringLiteral("Controls the speed of each flash. 10 is the fastest, 1 is the slowest.  Select 0 to wait during each flash.");
    return recite ? QStringLiteral("Controls the delay between each flash. 10 is fastest, 1 is slowest. Select 0 to wait after each flash.")
                  : QStringLiteral("Controls the delay between each flash. 10 is the fastest, 1 is slowest. Select 0 to wait after each flash.");
}

} // namespace

// The buttons must exist before buildRecite/buildSpelling run, because addButtons moves them into
// their rows by control index. The object name carries that index for isOptionControl. The tag
// property is what refresh, setLabel and cycleOption read back.
OptionPanels::OptionPanels(QWidget *recitePanel, QWidget *spellingPanel, OptionTable &table, Host &host,
                           QObject *parent)
    : QObject(parent), m_table(table), m_host(host)
{
    m_panels[0] = recitePanel;
    m_panels[1] = spellingPanel;
    for (int i = 0; i < kButtonCount; ++i) {
        const ButtonSpec &spec = kButtons[i];
        QWidget *panel = onSpellingPanel(tagOption(spec.tag)) ? spellingPanel : recitePanel;
        auto *b = new QRadioButton(QString::fromLatin1(spec.caption), panel);
        b->setObjectName(QStringLiteral("optOpt_%1").arg(i));
        b->setProperty("tag", QString::fromLatin1(spec.tag));
        b->setToolTip(QString::fromLatin1(spec.tip));
        b->installEventFilter(this);
        // The lambda captures the control index, not the option. buttonClicked looks the option
        // and value up in kButtons.
        connect(b, &QRadioButton::clicked, this, [this, i] { buttonClicked(i); });
        m_buttons[i] = b;
    }
    buildRecite(recitePanel);
    buildSpelling(spellingPanel);
}

// Adds the list button row below the existing rows. The panel must already have a QGridLayout,
// because the cast is unchecked. The name label has no click signal, so eventFilter turns a mouse
// release on it into listRequested. Label slot 1 is on the Recite panel and slot 0 on Spelling.
void OptionPanels::addListRow(QWidget *panel, const char *buttonName, int labelIndex)
{
    auto *grid = static_cast<QGridLayout *>(panel->layout());
    auto *heading = new QLabel(QStringLiteral("&1. Word List"), panel);
    heading->setToolTip(QLatin1String(kListHeadingTip));
    auto *button = new QPushButton(QStringLiteral("List"), panel);
    button->setObjectName(QLatin1String(buttonName));
    button->setToolTip(QLatin1String(kListButtonTip));
    heading->setBuddy(button);
    auto *name = new QLabel(panel);
    name->setObjectName(QStringLiteral("lblListName_%1").arg(labelIndex));
    name->setCursor(Qt::PointingHandCursor);
    name->installEventFilter(this);
    m_listNames[labelIndex] = name;
    connect(button, &QPushButton::clicked, this, &OptionPanels::listRequested);
    const int row = grid->rowCount();
    grid->addWidget(heading, row, 0);
    grid->addWidget(button, row, 1);
    grid->addWidget(name, row, 2);
}

// Range and tag come from OptionRules for this option, with a page step of 1. valueChanged also
// fires when refresh sets the value, which is why sliderMoved checks updating() first.
void OptionPanels::addSlider(QWidget *panel, int optionIndex, const QString &heading, const QString &tip)
{
    auto *grid = static_cast<QGridLayout *>(panel->layout());
    auto *label = new QLabel(heading, panel);
    auto *slider = new QSlider(Qt::Horizontal, panel);
    slider->setObjectName(QStringLiteral("Slider1_%1").arg(optionIndex));
    slider->setRange(OptionRules::sliderMinimum(optionIndex), OptionRules::sliderMaximum(optionIndex));
    slider->setPageStep(1);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setProperty("tag", OptionRules::sliderTag(OptionRules::sliderKind(optionIndex)));
    slider->setToolTip(tip);
    slider->installEventFilter(this);
    label->setBuddy(slider);
    connect(slider, &QSlider::valueChanged, this, [this, optionIndex](int v) { sliderMoved(optionIndex, v); });
    m_sliders[optionIndex] = slider;
    auto *value = new QLabel(panel);
    value->setObjectName(QStringLiteral("lblOpt_%1").arg(optionIndex));
    value->setMinimumWidth(60);
    m_labels[optionIndex] = value;
    const int row = grid->rowCount();
    grid->addWidget(label, row, 0);
    grid->addWidget(slider, row, 1);
    grid->addWidget(value, row, 2);
}

// The QButtonGroup makes the listed buttons exclusive. The value label is filed under the option
// of the first control, so every control passed must share one option, and the list must not be
// empty.
void OptionPanels::addButtons(QWidget *panel, const QString &heading, const QList<int> &controls)
{
    auto *grid = static_cast<QGridLayout *>(panel->layout());
    auto *label = new QLabel(heading, panel);
    auto *row = new QHBoxLayout;
    auto *group = new QButtonGroup(panel);
    for (int index : controls) {
        row->addWidget(m_buttons[index]);
        group->addButton(m_buttons[index]);
    }
    row->addStretch();
    label->setBuddy(m_buttons[controls.first()]);
    const int option = tagOption(kButtons[controls.first()].tag);
    auto *value = new QLabel(panel);
    value->setObjectName(QStringLiteral("lblOpt_%1").arg(option));
    m_labels[option] = value;
    const int r = grid->rowCount();
    grid->addWidget(label, r, 0);
    grid->addLayout(row, r, 1);
    grid->addWidget(value, r, 2);
}

// The grid has to be created before the add* calls, which fetch it through panel->layout(). This
// panel uses controls 2–3 and 10–12.
void OptionPanels::buildRecite(QWidget *panel)
{
    auto *grid = new QGridLayout(panel);
    grid->setColumnStretch(1, 1);
    addListRow(panel, "Command7", 1);
    addSlider(panel, OptionTable::ReciteFlashSpeed, QStringLiteral("&2. Flash Speed"), speedTip(true, true));
    addSlider(panel, OptionTable::RecitePauseSpeed, QStringLiteral("&3. Pause Speed"), speedTip(true, false));
    addButtons(panel, QStringLiteral("&4. Randomize Flash"), {2, 3});
    addSlider(panel, OptionTable::ReciteRepeat, QStringLiteral("&5. Repeat List"), QLatin1String(kRepeatTip));
    addButtons(panel, QStringLiteral("&6. Speak"), {10, 11, 12});
    // The audio notice stays hidden until showNoAudioNotice and spans all three columns.
    auto *notice = new QLabel(QLatin1String(kNoAudioText), panel);
    notice->setObjectName(QStringLiteral("fraNoAudio_0"));
    notice->setWordWrap(true);
    notice->hide();
    m_noAudio[0] = notice;
    grid->addWidget(notice, grid->rowCount(), 0, 1, 3);
}

void OptionPanels::buildSpelling(QWidget *panel)
{
    auto *grid = new QGridLayout(panel);
    grid->setColumnStretch(1, 1);
    addListRow(panel, "Command8", 0);
    addSlider(panel, OptionTable::SpellingFlashSpeed, QStringLiteral("&2. Flash Speed"), speedTip(false, true));
    addSlider(panel, OptionTable::SpellingPauseSpeed, QStringLiteral("&3. Pause Speed"), speedTip(false, false));
    addButtons(panel, QStringLiteral("&4. Randomize Flash"), {0, 1});
    addSlider(panel, OptionTable::SpellingRepeat, QStringLiteral("&5. Repeat List"), QLatin1String(kRepeatTip));
    addButtons(panel, QStringLiteral("&6. Type Answers"), {4, 5, 6});
    addButtons(panel, QStringLiteral("&7. Speak"), {7, 8, 9});
    auto *notice = new QLabel(QLatin1String(kNoAudioText), panel);
    notice->setObjectName(QStringLiteral("fraNoAudio_1"));
    notice->setWordWrap(true);
    notice->hide();
    m_noAudio[1] = notice;
    grid->addWidget(notice, grid->rowCount(), 0, 1, 3);
}

// Indices outside 0..11 give null rather than reading past the arrays.
QSlider *OptionPanels::slider(int optionIndex) const
{
    return optionIndex >= 0 && optionIndex < 12 ? m_sliders[optionIndex] : nullptr;
}

QLabel *OptionPanels::valueLabel(int optionIndex) const
{
    return optionIndex >= 0 && optionIndex < 12 ? m_labels[optionIndex] : nullptr;
}

// True during this object's own refresh, or while the main window's update flag, when one was
// given, is set.
bool OptionPanels::updating() const { return m_refreshing || (m_updateFlag && *m_updateFlag); }


// A slider option gets the OptionRules text for its table value. A button option gets the caption
// of its checked button. If no button of that option is checked, the label keeps its old text.
void OptionPanels::setLabel(int optionIndex)
{
    QLabel *label = m_labels[optionIndex];
    if (!label)
        return;
    if (OptionRules::isSlider(optionIndex)) {
        label->setText(OptionRules::sliderText(OptionRules::sliderKind(optionIndex), m_table.value(optionIndex)));
        return;
    }
    for (QRadioButton *b : m_buttons)
        if (b->isChecked() && tagOption(qPrintable(b->property("tag").toString())) == optionIndex)
            label->setText(b->text());
}

void OptionPanels::refresh(const State &state)
{
    m_refreshing = true;
    for (QLabel *name : m_listNames)
        name->setText(state.caption);
    m_panels[0]->setVisible(state.activity == Activity::Recite);
    m_panels[1]->setVisible(state.activity == Activity::Spelling);

    if (state.activity == Activity::Spelling) {
        // Any list type other than 'N' enables TEST (control 6). Otherwise a stored paired-item
        // answer type would have no enabled button, so it falls back to plain items.
        const bool paired = state.listType != QLatin1Char('N');
        m_buttons[6]->setEnabled(paired);
        if (!paired && m_table.value(OptionTable::TypeAnswers) == OptionTable::TypePairedItem)
            m_table.setValue(OptionTable::TypeAnswers, OptionTable::TypeItems);
        for (int i : {7, 8, 9})
            m_buttons[i]->setEnabled(state.audio);
    } else if (state.activity == Activity::Recite) {
        for (int i : {10, 11, 12})
            m_buttons[i]->setEnabled(state.audio);
    }
    // The randomize NO buttons (controls 0 and 2) are enabled only when step is at most 2 or
    // exactly 6.
    const bool randomizeOff = state.step <= 2 || state.step == 6;
    m_buttons[0]->setEnabled(randomizeOff);
    m_buttons[2]->setEnabled(randomizeOff);

    // Options without a slider are skipped. A stored value outside the slider range is reset to
    // the minimum: with a 0..10 range, a stored 15 becomes 0 in the table before the slider is
    // set.
    for (int i = 0; i < OptionTable::kSize; ++i) {
        if (!m_sliders[i])
            continue;
        const int v = m_table.value(i);
        if (v < m_sliders[i]->minimum() || v > m_sliders[i]->maximum())
            m_table.setValue(i, m_sliders[i]->minimum());
        m_sliders[i]->setValue(m_table.value(i));
        setLabel(i);
    }
    // Options 3, 7, 9, 10 and 11 are the button options. wanted is their tag for the stored value:
    // option 9 with value 2 gives "0902".
    for (int option : {3, 7, 9, 10, 11}) {
        const QString wanted = QStringLiteral("%1%2").arg(option, 2, 10, QLatin1Char('0'))
                                   .arg(m_table.value(option), 2, 10, QLatin1Char('0'));
        QRadioButton *match = nullptr;
        QRadioButton *zero = nullptr;
        for (QRadioButton *b : m_buttons) {
            const QString tag = b->property("tag").toString();
            if (tag == wanted)
                match = b;
            if (tag.left(2).toInt() == option && tag.right(2) == QLatin1String("00"))
                zero = b;
        }
        // If no button carries the stored value, the option's "00" button is checked and the table
        // is reset to 0. kButtons has a "00" tag for each of the five options, so match is never
        // null here.
        if (!match) {
            match = zero;
            m_table.setValue(option, 0);
        }
        match->setChecked(true);
        setLabel(option);
    }
    m_refreshing = false;
}

void OptionPanels::showNoAudioNotice(bool shown)
{
    for (QWidget *notice : m_noAudio)
        notice->setVisible(shown);
}

// Clicking the button of the value already stored does nothing. Only a real change reaches the
// host's permission check.
void OptionPanels::buttonClicked(int index)
{
    if (updating())
        return;
    const ButtonSpec &spec = kButtons[index];
    const int option = tagOption(spec.tag);
    if (m_table.value(option) == tagValue(spec.tag))
        return;
    // The restore runs under m_refreshing, so checking the old button does not re-enter this
    // function.
    if (!m_host.optionChangeAllowed()) {
        // Put the button of the stored value back.
        m_refreshing = true;
        for (QRadioButton *b : m_buttons)
            if (b->property("tag").toString().left(2).toInt() == option
                && b->property("tag").toString().right(2).toInt() == m_table.value(option))
                b->setChecked(true);
        m_refreshing = false;
        return;
    }
    m_table.setValue(option, tagValue(spec.tag));
    setLabel(option);
    // Only Spelling Speak is announced, since the activity description depends on it.
    if (option == OptionTable::SpellingSpeak)
        emit spellingSpeakChanged();
}

// Same flow as buttonClicked: the value is written to the table only after the host allows it, and
// otherwise the slider is set back under m_refreshing.
void OptionPanels::sliderMoved(int optionIndex, int value)
{
    if (updating() || m_table.value(optionIndex) == value)
        return;
    if (!m_host.optionChangeAllowed()) {
        m_refreshing = true;
        m_sliders[optionIndex]->setValue(m_table.value(optionIndex));
        m_refreshing = false;
        return;
    }
    m_table.setValue(optionIndex, value);
    setLabel(optionIndex);
}

// Recognises option controls by the object name prefixes given in the constructor and addSlider.
bool OptionPanels::isOptionControl(const QWidget *widget)
{
    if (!widget)
        return false;
    const QString name = widget->objectName();
    return name.startsWith(QLatin1String("Slider1_")) || name.startsWith(QLatin1String("optOpt_"));
}

// This runs on each focus-out from an option control. When focus has merely moved to another
// option control, the write is put off until focus leaves them all. A non-empty error from the
// host is shown with the prefix.
void OptionPanels::saveOptions()
{
    if (isOptionControl(QApplication::focusWidget()))
        return;
    const QString error = m_host.writeOptions();
    if (!error.isEmpty())
        m_host.showSaveError(QLatin1String(kSaveErrorPrefix) + error);
}

// The Recite index is tried first, then the Spelling one. The first slider that exists, whose
// panel is not hidden and which is visible in its window gets the focus.
void OptionPanels::focusSlider(int reciteIndex, int spellingIndex)
{
    for (int index : {reciteIndex, spellingIndex}) {
        QSlider *s = slider(index);
        if (s && !m_panels[onSpellingPanel(index) ? 1 : 0]->isHidden() && s->isVisibleTo(s->window())) {
            s->setFocus();
            return;
        }
    }
}

// Candidates are the enabled buttons of the option, in kButtons order. The next one after the
// checked button is chosen, wrapping at the end. For Spelling Speak (YES, NO, ONLY) with NO
// checked, ONLY is chosen, and after ONLY comes YES. With none checked, selected stays -1 and the
// first is chosen.
void OptionPanels::cycleOption(int optionIndex)
{
    QList<QRadioButton *> candidates;
    for (QRadioButton *b : m_buttons)
        if (b->isEnabled() && b->property("tag").toString().left(2).toInt() == optionIndex)
            candidates << b;
    if (candidates.isEmpty())
        return;
    const bool hidden = m_panels[onSpellingPanel(optionIndex) ? 1 : 0]->isHidden();
    if (hidden)
        return;
    int selected = -1;
    for (int i = 0; i < candidates.size(); ++i)
        if (candidates[i]->isChecked())
            selected = i;
    QRadioButton *next = candidates[(selected + 1) % candidates.size()];
    next->setFocus();
    // click() goes through buttonClicked, so the host's permission and the table update apply as
    // for a mouse click.
    next->click();
}

// The filter only observes: the event is always passed on to QObject::eventFilter.
bool OptionPanels::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut && isOptionControl(qobject_cast<QWidget *>(watched)))
        saveOptions();
    else if (event->type() == QEvent::MouseButtonRelease
             && (watched == m_listNames[0] || watched == m_listNames[1]))
        emit listRequested();
    return QObject::eventFilter(watched, event);
}

} // namespace drill
