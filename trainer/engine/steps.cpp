/*
 * Moves through the practice steps of the Vavera Duzivod and builds what the activity page shows
 * for a step. choose() picks a plain activity or starts the steps. next(), previous() and
 * listChosen() change only the step number, so enter() must follow to set the activity code and
 * write the step's presets into the option table. page() derives the texts and the shown buttons
 * from the step, the activity code, the list type, the audio flag and the spelling Speak option,
 * without touching a machine.
 */
#include "trainer/engine/steps.h"

#include "trainer/engine/optiontable.h"

namespace drill {

namespace {

constexpr char kStepHeading[] = "Vavera Duzivod Step ";
constexpr char kManual[] = " See Manual for further details.";

// Any type other than 'P' or 'Q', an unknown one included, counts as Normal.
bool isNormal(QChar listType) { return listType != QLatin1Char('P') && listType != QLatin1Char('Q'); }

} // namespace

void StepMachine::choose(int menuEntry)
{
    // Choosing a plain activity leaves the steps at 0; entry 2 sets step 1 but leaves the activity
    // to enter(); other entries change nothing.
    switch (menuEntry) {
    case 0:
        m_activity = Activity::Recite;
        m_step = kNone;
        break;
    case 1:
        m_activity = Activity::Spelling;
        m_step = kNone;
        break;
    case 2:
        m_step = kFirst;
        break;
    default:
        break;
    }
}

void StepMachine::reset()
{
    m_step = kNone;
    m_activity = Activity::None;
}

void StepMachine::enter(QChar listType, OptionTable &o)
{
    switch (m_step) {
    case 1:
        // On a Normal list the step becomes 6 and neither the activity nor any option changes.
        if (isNormal(listType)) {
            m_step = kNotUsable;
            return;
        }
        m_activity = Activity::Recite;
        // Steps 1 and 3 differ only in randomizing, as do steps 2 and 4, which also both switch to
        // typed items.
        o.setValue(OptionTable::ReciteRandomize, 0);
        break;
    case 2:
        m_activity = Activity::Spelling;
        o.setValue(OptionTable::SpellingRandomize, 0);
        o.setValue(OptionTable::TypeAnswers, OptionTable::TypeItems);
        break;
    case 3:
        m_activity = Activity::Recite;
        o.setValue(OptionTable::ReciteRandomize, 1);
        break;
    case 4:
        m_activity = Activity::Spelling;
        o.setValue(OptionTable::SpellingRandomize, 1);
        o.setValue(OptionTable::TypeAnswers, OptionTable::TypeItems);
        break;
    // The Test is Spelling at pause speed 1 with the paired item typed; steps 0 and 6 fall to the
    // default and change nothing.
    case kTest:
        m_activity = Activity::Spelling;
        o.setValue(OptionTable::SpellingPauseSpeed, 1);
        o.setValue(OptionTable::TypeAnswers, OptionTable::TypePairedItem);
        break;
    default:
        break;
    }
}

void StepMachine::next()
{
    // The step never leaves 1..5 here: next from 5 and previous from 1 do nothing, and steps 0 and
    // 6 stay where they are.
    if (hasNext())
        ++m_step;
}

void StepMachine::previous()
{
    if (hasPrevious())
        --m_step;
}

void StepMachine::listChosen(QChar listType)
{
    // Step 6 returns to 1 once a paired or question list is chosen; steps 1 to 5 go back to 1 on a
    // Normal list, so that enter() then turns it into 6. On a paired list steps 1 to 5 keep their
    // place.
    if (m_step == kNotUsable && !isNormal(listType))
        m_step = kFirst;
    else if (m_step >= 1 && m_step <= kTest && isNormal(listType))
        m_step = kFirst;
}

namespace StepTexts {

StepPage page(int step, int activity, QChar listType, bool audio, int spellingSpeak)
{
    StepPage p;
    // Steps 0 and 6 show neither button; Next shows on steps 1 to 4, Previous on steps 2 to 5.
    if (step != 0 && step != StepMachine::kNotUsable) {
        p.nextShown = step >= 1 && step <= 4;
        p.previousShown = step >= 2 && step <= 5;
    }
    // On step 4 the next button leads to the Test.
    p.nextCaption = QStringLiteral("Click for ") + (step == 4 ? QStringLiteral("Test") : QStringLiteral("Next Step"));

    QString shown = QStringLiteral("flashed");
    // The wording follows the spelling Speak option only when the list has recordings; without
    // them the item is always "flashed".
    if (audio && spellingSpeak == OptionTable::SpeakYes)
        shown = QStringLiteral("flashed and spoken");
    else if (audio && spellingSpeak == OptionTable::SpeakOnly)
        shown = QStringLiteral("spoken");

    QString name, blurb;
    // Any other activity code leaves the name and blurb empty.
    if (activity == Activity::Recite) {
        name = QStringLiteral("Viduzaduzodo Zidore");
        blurb = QStringLiteral("helps you to check your reading ability or memorize items.");
    } else if (activity == Activity::Spelling) {
        name = QStringLiteral("Dozavozeveza Zivediri");
        blurb = QStringLiteral("helps you to master a spelling or vocabulary list, or to learn any facts.");
    }

    const QString stepHeading = QLatin1String(kStepHeading) + QString::number(step);
    QString heading, text;
    switch (step) {
    case 0:
        heading = name;
        text = blurb;
        // The note appears only on step 0 and only for a paired or question list.
        p.noteShown = !isNormal(listType);
        break;
    case 1:
        heading = stepHeading;
        text = QStringLiteral(": Say each item as it is flashed. Keep increasing the speed of the Flash and "
                              "Pause items as quickly as possible.");
        break;
    case 2:
        heading = stepHeading;
        text = QStringLiteral(": Type (or write) each item as it is ") + shown
            + QStringLiteral(", also saying it. Keep increasing the flash since the faster the flash, the greater "
                             "the impact.");
        break;
    case 3:
        heading = stepHeading;
        text = QStringLiteral(": Say each item as it is flashed. All items are randomized.");
        break;
    case 4:
        heading = stepHeading;
        // When items are only spoken, step 4 drops the advice about the flash speed.
        text = QStringLiteral(":")
            + (shown == QLatin1String("spoken") ? QString() : QStringLiteral(" Keep increasing the flash speed."))
            + QStringLiteral(" Remember to say the items as you type them. All items are randomized. When you "
                             "think you are ready, do the Test. Otherwise, repeat Steps 1-4.");
        break;
    case StepMachine::kTest:
        heading = stepHeading + QStringLiteral("  ( Test )");
        text = QStringLiteral(": Now only type the item which is associated with the item ") + shown
            + QStringLiteral(". For example, if Arizona is flashed, type the paired item (or answer) Phoenix.  "
                             "All items are randomized.");
        break;
    // Step 6 sets no heading, so its help starts with the text itself.
    case StepMachine::kNotUsable:
        text = QStringLiteral("Vavera Duzivod cannot be used with the selected Word List. Only lists containing "
                              "paired items may be used with Vavera Duzivod.");
        break;
    default:
        break;
    }
    p.program = name;
    // A space joins heading and text only when there is a heading; step 3 gives "Vavera Duzivod
    // Step 3 : Say each item ...". The manual sentence brings its own leading space and is added
    // on step 0 only.
    p.help = heading + (heading.isEmpty() ? QString() : QStringLiteral(" ")) + text
        + (step == 0 ? QLatin1String(kManual) : QLatin1String(""));
    return p;
}

} // namespace StepTexts

} // namespace drill
