#pragma once
// The activity page: the activity's name and description, the Vavera Duzivod step arrows
// and the option panels. Entering a step applies its presets and shows the page; the page
// texts follow the step, the list and its audio.
#include "trainer/ui/optionpanels.h"
#include "trainer/engine/steps.h"

#include <QObject>

class QLabel;
class QWidget;

namespace drill {

class OptionTable;

class ActivityPage : public QObject
{
    Q_OBJECT
public:
    // What the page needs to know of the current list.
    struct ListFacts
    {
        QChar type = QLatin1Char('N');
        bool audio = false;
        QString caption;
    };

    // What the page asks of the program around it; ListsAndOptions implements it.
    class Host
    {
    public:
        virtual ~Host() = default;
        virtual ListFacts currentList() const = 0;
        // Entering a step: clear the drawing surface, show points today, hide STOP, show the
        // list page's Edit and Copy buttons for activities 6 and 7.
        virtual void prepareWindow() = 0;
        // Show picProgram and fraProgHelp, hide picList.
        virtual void showPage() = 0;
    };

    // The page's places in the main window: the activity's description (lblProgram), the
    // Recite and Spelling option panels (picOptions_0 and _1) and the help frame
    // (fraProgHelp), which the page fills.
    struct Places
    {
        QLabel *program = nullptr;
        QWidget *recitePanel = nullptr;
        QWidget *spellingPanel = nullptr;
        QWidget *help = nullptr;
    };

    // `step` and `activity` are the program's step and activity code; `panelsHost` serves
    // the option panels.
    ActivityPage(const Places &places, OptionTable &options, int &step, int &activity, Host &host,
                 OptionPanels::Host &panelsHost, QObject *parent = nullptr);

    OptionPanels &panels() { return *m_panels; }
    StepMachine &steps() { return m_steps; }

    // Menu entries 0 to 2: choose the activity or the first step, and enter it.
    void choose(int menuEntry);
    void enterStep();
    void nextStep();
    void previousStep();
    // A list was chosen: the Vavera Duzivod starts again at step 1 (Part of the page).
    void listChosen();
    // Rewrites the page texts (option 10 changed, audio changed).
    void writeTexts();
    // Puts the panels on the table's values again.
    void refreshPanels();

    // The frame of the next or previous step's arrow and label (fraNextStep, fraPrevStep).
    QWidget *stepArrow(bool next) const { return next ? m_next : m_previous; }

private:
    ListFacts facts() const;

    OptionTable &m_options;
    int &m_step;
    int &m_activity;
    StepMachine m_steps;
    Host &m_host;
    OptionPanels *m_panels = nullptr;
    QLabel *m_program = nullptr;
    QLabel *m_help = nullptr;
    QLabel *m_note = nullptr;
    QWidget *m_next = nullptr;
    QWidget *m_previous = nullptr;
    QLabel *m_nextLabel = nullptr;
};

} // namespace drill
