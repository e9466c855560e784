/*
 * Builds the activity page's help frame and its two step arrows, and keeps the page in line with
 * the StepMachine. choose(), nextStep(), previousStep() and listChosen() each move the machine and
 * then call enterStep(). enterStep() hands the list type and option table to the machine, lets the
 * host prepare the window, rewrites the texts, refreshes the panels and shows the page, in that
 * order. Texts and panels ask the host for the current list each time, so they follow list and
 * audio changes.
 */
#include "trainer/ui/activitypage.h"

#include "trainer/engine/optiontable.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace drill {

namespace {

// A clickable label: the step labels act like their arrows.
class ClickLabel : public QLabel
{
public:
    ClickLabel(const QString &text, QWidget *parent, std::function<void()> onClick)
        : QLabel(text, parent), m_onClick(std::move(onClick))
    {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    // Any release fires the action, whatever the button and wherever the pointer is released, as
    // long as the press began on the label.
    void mouseReleaseEvent(QMouseEvent *) override { m_onClick(); }

private:
    std::function<void()> m_onClick;
};

// Builds one hidden step frame in which an arrow button and a clickable label run the same action;
// the label goes after a left arrow and before a right one, and is handed back through label.
QFrame *stepFrame(QWidget *parent, const char *frameName, const char *arrowName, Qt::ArrowType arrow,
                  const char *tip, const char *labelName, const QString &caption, std::function<void()> act,
                  QLabel **label)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(frameName));
    auto *row = new QHBoxLayout(frame);
    auto *button = new QToolButton(frame);
    button->setObjectName(QLatin1String(arrowName));
    // The arrow has no caption of its own: a screen reader names it by its direction.
    button->setAccessibleName(arrow == Qt::LeftArrow ? QStringLiteral("Previous step") : QStringLiteral("Next step"));
    button->setArrowType(arrow);
    button->setToolTip(QLatin1String(tip));
    button->setAutoRaise(true);
    // Clicking the arrow leaves keyboard focus where it was.
    button->setFocusPolicy(Qt::NoFocus);
    QObject::connect(button, &QToolButton::clicked, frame, act);
    *label = new ClickLabel(caption, frame, act);
    (*label)->setObjectName(QLatin1String(labelName));
    if (arrow == Qt::LeftArrow) {
        row->addWidget(button);
        row->addWidget(*label);
    } else {
        row->addWidget(*label);
        row->addWidget(button);
    }
    // Frames start hidden; writeTexts() shows them according to the step.
    frame->hide();
    return frame;
}

} // namespace

ActivityPage::ActivityPage(const Places &places, OptionTable &options, int &step, int &activity, Host &host,
                           OptionPanels::Host &panelsHost, QObject *parent)
    : QObject(parent), m_options(options), m_step(step), m_activity(activity), m_steps(step, activity),
      m_host(host), m_program(places.program)
{
    m_panels = new OptionPanels(places.recitePanel, places.spellingPanel, options, panelsHost, this);
    // A change of the spelling speak option rewrites the texts, since the page texts depend on it.
    connect(m_panels, &OptionPanels::spellingSpeakChanged, this, &ActivityPage::writeTexts);

    QWidget *help = places.help;
    // An existing layout on the help frame is reused and must be a box layout; otherwise a
    // vertical one is created.
    auto *layout = help->layout() ? static_cast<QBoxLayout *>(help->layout()) : new QVBoxLayout(help);
    m_help = new QLabel(help);
    m_help->setObjectName(QStringLiteral("lblHelp"));
    m_help->setWordWrap(true);
    // The stretch factor lets the help text take the spare height, pushing the note and the arrows
    // to the bottom.
    layout->addWidget(m_help, 1);
    m_note = new QLabel(QLatin1String(StepTexts::kNote), help);
    m_note->setObjectName(QStringLiteral("lblMemTrain"));
    m_note->hide();
    layout->addWidget(m_note);
    auto *arrows = new QHBoxLayout;
    QLabel *previousLabel = nullptr;
    m_previous = stepFrame(help, "fraPrevStep", "cmdPrevStep", Qt::LeftArrow, StepTexts::kPreviousTip, "Label10",
                           QLatin1String(StepTexts::kPreviousCaption), [this] { previousStep(); }, &previousLabel);
    m_next = stepFrame(help, "fraNextStep", "cmdNextStep", Qt::RightArrow, StepTexts::kNextTip, "Label9",
                       QString(), [this] { nextStep(); }, &m_nextLabel);
    arrows->addWidget(m_previous);
    arrows->addStretch();
    arrows->addWidget(m_next);
    layout->addLayout(arrows);
}

ActivityPage::ListFacts ActivityPage::facts() const { return m_host.currentList(); }

void ActivityPage::choose(int menuEntry)
{
    m_steps.choose(menuEntry);
    enterStep();
}

void ActivityPage::enterStep()
{
    // The machine enters the step first, so the host, texts and panels that follow all see the
    // step and the option values it has set.
    m_steps.enter(facts().type, m_options);
    m_host.prepareWindow();
    writeTexts();
    refreshPanels();
    m_host.showPage();
}

void ActivityPage::nextStep()
{
    // At the last step nothing happens, so an extra arrow key or click leaves the page unchanged.
    if (!m_steps.hasNext())
        return;
    m_steps.next();
    enterStep();
}

void ActivityPage::previousStep()
{
    if (!m_steps.hasPrevious())
        return;
    m_steps.previous();
    enterStep();
}

void ActivityPage::listChosen()
{
    m_steps.listChosen(facts().type);
    enterStep();
}

void ActivityPage::writeTexts()
{
    const ListFacts list = facts();
    // StepTexts::page decides which arrows, the note and the next caption show, from the step,
    // activity, list type, audio and the spelling speak option.
    const StepPage page = StepTexts::page(m_step, m_activity, list.type, list.audio,
                                          m_options.value(OptionTable::SpellingSpeak));
    m_program->setText(page.program);
    m_help->setText(page.help);
    m_note->setVisible(page.noteShown);
    m_next->setVisible(page.nextShown);
    m_previous->setVisible(page.previousShown);
    m_nextLabel->setText(page.nextCaption);
}

void ActivityPage::refreshPanels()
{
    const ListFacts list = facts();
    m_panels->refresh({m_activity, m_step, list.type, list.audio, list.caption});
}

} // namespace drill
