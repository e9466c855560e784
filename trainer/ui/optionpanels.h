#pragma once
// The two option panels of the activity page: the Recite panel (picOptions_0) and the
// Spelling panel (picOptions_1), each with its list button and list name, speed and
// repeat sliders, and option buttons whose tags ("0902": option 9, value 2) tie them to
// the option table. The panels show and change the table; the options file is written
// when the focus leaves the option controls.
#include <QObject>
#include <QString>

class QAbstractButton;
class QLabel;
class QRadioButton;
class QSlider;
class QWidget;

namespace drill {

class OptionTable;

class OptionPanels : public QObject
{
    Q_OBJECT
public:
    static constexpr int kButtonCount = 13;
    static constexpr char kNoAudioText[] =
        "There is audio available for this list but it is not installed. See Manual for details.";
    static constexpr char kSaveErrorPrefix[] = "Error saving options: ";

    // What the panels ask of the program; ListsAndOptions implements it.
    class Host
    {
    public:
        virtual ~Host() = default;
        // Writes the table into the options file once a student has signed in; gives the
        // error description, empty on success.
        virtual QString writeOptions() = 0;
        // Asked before any change of an option; false keeps the option as it is.
        virtual bool optionChangeAllowed() = 0;
        // A save failure, for a warning box titled "Attention".
        virtual void showSaveError(const QString &text) = 0;
    };

    // Fills the two panel frames with their controls.
    OptionPanels(QWidget *recitePanel, QWidget *spellingPanel, OptionTable &table, Host &host,
                 QObject *parent = nullptr);

    // What the panels need to know of the program when they are refreshed.
    struct State
    {
        int activity = 0;
        int step = 0;
        QChar listType = QLatin1Char('N');
        bool audio = false;
        QString caption;
    };

    // Shows the panel of the activity, sets the enabled states, puts every control on
    // its stored value (clamping what lies outside) and rewrites the value labels.
    void refresh(const State &state);
    void showNoAudioNotice(bool shown);

    // Focus the slider of the panel on screen (keys 2, 3 and 5).
    void focusSlider(int reciteIndex, int spellingIndex);
    // Select the next enabled button of an option (keys 4, 6 and 7).
    void cycleOption(int optionIndex);

    // The "update flag" of the main window: while set, change events are ignored.
    void setUpdateFlag(bool *flag) { m_updateFlag = flag; }

    // Save options: does nothing while the focus stays on an option control.
    void saveOptions();

    QRadioButton *button(int index) const { return m_buttons[index]; }
    QSlider *slider(int optionIndex) const;
    QLabel *valueLabel(int optionIndex) const;

signals:
    // The list button or a list name label was clicked.
    void listRequested();
    // Spelling Speak (option 10) changed: the activity description depends on it.
    void spellingSpeakChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildRecite(QWidget *panel);
    void buildSpelling(QWidget *panel);
    void addListRow(QWidget *panel, const char *buttonName, int labelIndex);
    void addSlider(QWidget *panel, int optionIndex, const QString &heading, const QString &tip);
    void addButtons(QWidget *panel, const QString &heading, const QList<int> &controls);
    void buttonClicked(int index);
    void sliderMoved(int optionIndex, int value);
    bool updating() const;
    void setLabel(int optionIndex);
    static bool isOptionControl(const QWidget *widget);

    OptionTable &m_table;
    Host &m_host;
    QWidget *m_panels[2] = {};
    QRadioButton *m_buttons[kButtonCount] = {};
    QSlider *m_sliders[12] = {};
    QLabel *m_labels[12] = {};
    QLabel *m_listNames[2] = {};
    QWidget *m_noAudio[2] = {};
    bool m_refreshing = false;
    bool *m_updateFlag = nullptr;
};

} // namespace drill
