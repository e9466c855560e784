#pragma once
// The records program's main window: the buttons that make, rename and lock students,
// the two lock boxes, where records are stored, and the Settings menu.
#include "rostrix/recordscontroller.h"

#include <QList>
#include <QMainWindow>

class QAction;
class QCheckBox;
class QLabel;
class QPushButton;
namespace drill {

struct RecordsState;

class RecordsWindow : public QMainWindow
{
    Q_OBJECT
public:
    RecordsWindow(RecordsState &state, QWidget *parent = nullptr);
    // The flows behind the buttons; set once the user interface they talk to exists.
    void setController(RecordsController *controller) { m_controller = controller; }

    // Sets the button captions, the location text and the check marks of "Allow Erase",
    // "Speak Lists Without Recordings", the display switches and the chosen text size.
    void refresh();
    LockChoice locks() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    RecordsState &m_state;
    RecordsController *m_controller = nullptr;
    QLabel *m_intro = nullptr;
    QPushButton *m_make = nullptr;
    QPushButton *m_lock = nullptr;
    QCheckBox *m_lockOptions = nullptr;
    QCheckBox *m_lockReport = nullptr;
    QLabel *m_location = nullptr;
    QAction *m_allowErase = nullptr;
    QAction *m_speakWithoutRecordings = nullptr;
    QAction *m_highContrast = nullptr;
    QAction *m_announceItems = nullptr;
    QList<QAction *> m_textSizes; // one for each offered size, in the order offered
};

} // namespace drill
