#pragma once
// The Vavera Duzivod: four practice steps and a Test for lists of paired items, each one
// of the two plain activities with preset options. The machine holds the step and the
// activity code; the page texts are a function of them, the list and its audio.
#include <QChar>
#include <QString>

namespace drill {

class OptionTable;

class StepMachine
{
public:
    // Keeps the step and activity code itself.
    StepMachine() : m_step(m_ownStep), m_activity(m_ownActivity) {}
    // Works on the program's step and activity code.
    StepMachine(int &step, int &activity) : m_step(step), m_activity(activity) {}
    StepMachine(const StepMachine &) = delete;
    StepMachine &operator=(const StepMachine &) = delete;

    static constexpr int kNone = 0;
    static constexpr int kFirst = 1;
    static constexpr int kTest = 5;
    static constexpr int kNotUsable = 6;

    int step() const { return m_step; }
    int activity() const { return m_activity; }

    // Menu entries 0 "Recite", 1 "Spelling", 2 "Vavera Duzivod"; the caller then enters
    // the step with enter().
    void choose(int menuEntry);
    // Back to the state of a fresh sign-in: no activity, no step.
    void reset();

    // Applies the presets of the step to `options` (step 1 on a Normal list becomes 6).
    void enter(QChar listType, OptionTable &options);

    bool hasNext() const { return m_step >= 1 && m_step <= 4; }
    bool hasPrevious() const { return m_step >= 2 && m_step <= 5; }
    // These change the step only; enter() then applies it.
    void next();
    void previous();
    // A list was chosen: a Vavera Duzivod step restarts at step 1 (which enter() turns
    // into 6 for a Normal list), and step 6 becomes 1 for a list of pairs.
    void listChosen(QChar listType);

private:
    int m_ownStep = kNone;
    int m_ownActivity = 0;
    int &m_step;
    int &m_activity;
};

// What the activity page shows for a step.
struct StepPage
{
    QString program;      // lblProgram
    QString help;         // lblHelp
    bool noteShown = false; // lblMemTrain
    bool nextShown = false; // fraNextStep
    bool previousShown = false; // fraPrevStep
    QString nextCaption;  // Label9
};

namespace StepTexts {
inline constexpr char kNote[] = "* Vavera Duzivod can be used with this list.";
inline constexpr char kPreviousCaption[] = "Click for Previous Step";
inline constexpr char kNextTip[] = "Go to the next step.";
inline constexpr char kPreviousTip[] = "Go to the previous step.";

// `spellingSpeak` is option 10; `audio` whether the list's recordings are installed.
StepPage page(int step, int activity, QChar listType, bool audio, int spellingSpeak);
} // namespace StepTexts

} // namespace drill
