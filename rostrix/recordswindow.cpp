/*
 * Builds the records program's main window and routes each menu action and button to the
 * controller, doing nothing for that step while no controller is set. The window only reads the
 * shared RecordsState, for its captions, location text and check marks. Actions that toggle a
 * setting call refresh() afterwards, so every check mark mirrors the state the controller left
 * rather than Qt's own toggle on click. Make Disk closes the window when the controller answers
 * Quit. The two lock boxes are read through locks() each time Make or Change Options is pressed,
 * and Escape closes the window as Quit does.
 */
#include "rostrix/recordswindow.h"

#include "rostrix/recordsstate.h"
#include "rostrix/storagechoice.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace drill {

RecordsWindow::RecordsWindow(RecordsState &state, QWidget *parent) : QMainWindow(parent), m_state(state)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Vantor Set Up Student Records"));

    auto *fileMenu = menuBar()->addMenu(QStringLiteral("&File"));
    fileMenu->setObjectName(QStringLiteral("mnuFile"));
    QAction *overview = fileMenu->addAction(QStringLiteral("Class Overview..."));
    overview->setObjectName(QStringLiteral("mnuClassOverview"));
    // The menu entry and the Class Overview button further down call the same controller flow.
    connect(overview, &QAction::triggered, this, [this] {
        if (m_controller)
            m_controller->classOverview();
    });
    QAction *quit = fileMenu->addAction(QStringLiteral("Quit"));
    quit->setObjectName(QStringLiteral("mnuQuit"));
    connect(quit, &QAction::triggered, this, &QWidget::close);

    auto *settings = menuBar()->addMenu(QStringLiteral("&Settings"));
    settings->setObjectName(QStringLiteral("menuoptionssub"));
    QAction *location = settings->addAction(QStringLiteral("Set Location"));
    location->setObjectName(QStringLiteral("mnuSetLocation"));
    // Checkable actions whose marks are set by refresh() from the state, not by the click alone.
    m_allowErase = settings->addAction(QStringLiteral("Allow Erase"));
    m_allowErase->setObjectName(QStringLiteral("mnuAllowErase"));
    m_allowErase->setCheckable(true);
    QAction *password = settings->addAction(QStringLiteral("Options Password"));
    password->setObjectName(QStringLiteral("mnuOptionsPassword"));
    m_speakWithoutRecordings = settings->addAction(QStringLiteral("Speak Lists Without Recordings"));
    m_speakWithoutRecordings->setObjectName(QStringLiteral("mnuSpeakWithoutRecordings"));
    m_speakWithoutRecordings->setCheckable(true);
    m_highContrast = settings->addAction(QStringLiteral("High Contrast"));
    m_highContrast->setObjectName(QStringLiteral("mnuHighContrast"));
    m_highContrast->setCheckable(true);
    m_announceItems = settings->addAction(QStringLiteral("Announce Flashed Items"));
    m_announceItems->setObjectName(QStringLiteral("mnuAnnounceItems"));
    m_announceItems->setCheckable(true);
    QMenu *textSize = settings->addMenu(QStringLiteral("Text Size"));
    textSize->setObjectName(QStringLiteral("mnuTextSize"));
    // The action group makes the size entries exclusive, so at most one of them carries a check.
    auto *sizes = new QActionGroup(textSize);
    // One entry per scale in DisplaySettings::kTextScales, in that order, so m_textSizes[i] pairs
    // with kTextScales[i], which refresh() relies on; a percent of 125 would give the caption "125
    // %" and the object name mnuTextSize_125.
    for (const int percent : DisplaySettings::kTextScales) {
        QAction *size = textSize->addAction(QString::number(percent) + QStringLiteral(" %"));
        size->setObjectName(QStringLiteral("mnuTextSize_%1").arg(percent));
        size->setCheckable(true);
        sizes->addAction(size);
        m_textSizes.append(size);
        // The percent is captured by value, so each entry sets its own scale.
        connect(size, &QAction::triggered, this, [this, percent] {
            if (m_controller)
                m_controller->setTextScale(percent);
            refresh();
        });
    }
    connect(m_highContrast, &QAction::triggered, this, [this] {
        if (m_controller)
            m_controller->toggleHighContrast();
        refresh();
    });
    connect(m_announceItems, &QAction::triggered, this, [this] {
        if (m_controller)
            m_controller->toggleAnnounceItems();
        refresh();
    });
    connect(location, &QAction::triggered, this, [this] {
        if (m_controller)
            m_controller->setLocation();
    });
    connect(m_allowErase, &QAction::triggered, this, [this] {
        if (m_controller)
            m_controller->toggleAllowErase();
        refresh(); // the check mark follows the state, not the click
    });
    connect(password, &QAction::triggered, this, [this] {
        if (m_controller)
            m_controller->changeOptionsPassword();
    });
    connect(m_speakWithoutRecordings, &QAction::triggered, this, [this] {
        if (m_controller)
            m_controller->toggleSpeakWithoutRecordings();
        refresh();
    });

    auto *central = new QWidget(this);
    setCentralWidget(central);

    m_intro = new QLabel(central);
    m_intro->setObjectName(QStringLiteral("Label1"));
    m_intro->setWordWrap(true);
    m_intro->setAlignment(Qt::AlignCenter);
    // The intro sentence is fixed here: a later switch between disk and folder storage changes the
    // button captions through refresh() but not this text.
    if (m_state.startedBySetup())
        m_intro->setText(QStringLiteral("Please make a student ") + (m_state.diskStorage() ? QStringLiteral("disk") : QStringLiteral("folder"))
                         + QStringLiteral(" for each student."));
    else
        m_intro->setText(QStringLiteral("Student Disks and Folders made with this program work with all Quorvane\u00ae programs."));

    // Make and Change Options get their captions only from refresh(), so they stay blank until it
    // is first called.
    m_make = new QPushButton(central);
    m_make->setObjectName(QStringLiteral("cmdMakeDisk"));
    m_lock = new QPushButton(central);
    m_lock->setObjectName(QStringLiteral("cmdLockDisk"));
    auto *rename = new QPushButton(QStringLiteral("Change Name"), central);
    rename->setObjectName(QStringLiteral("Command2"));
    m_lockOptions = new QCheckBox(QStringLiteral("Lock Options"), central);
    m_lockOptions->setObjectName(QStringLiteral("Check1_0"));
    m_lockReport = new QCheckBox(QStringLiteral("Lock Report"), central);
    m_lockReport->setObjectName(QStringLiteral("Check1_1"));
    m_location = new QLabel(central);
    m_location->setObjectName(QStringLiteral("lbllocation"));
    m_location->setWordWrap(true);
    // The build text is copied once, so the label shows whatever m_state.build holds when the
    // window is created.
    auto *build = new QLabel(QStringLiteral("Build ") + m_state.build, central);
    build->setObjectName(QStringLiteral("LabelBuild"));
    auto *overviewButton = new QPushButton(QStringLiteral("Class Overview"), central);
    overviewButton->setObjectName(QStringLiteral("cmdClassOverview"));
    auto *quitButton = new QPushButton(QStringLiteral("Quit"), central);
    quitButton->setObjectName(QStringLiteral("cmdQuit"));

    // Enter presses the button that has the focus, as Space does (the window is no dialog,
    // where that is the rule).
    for (QPushButton *b : {m_make, m_lock, rename, overviewButton, quitButton}) {
        b->setMinimumSize(180, 36);
        b->setAutoDefault(true);
    }

    connect(m_make, &QPushButton::clicked, this, [this] {
        // makeStudent gets the lock boxes as they stand at the click; only an After::Quit answer
        // closes the window, any other leaves it open.
        if (m_controller && m_controller->makeStudent(locks()) == RecordsController::After::Quit)
            close();
    });
    connect(m_lock, &QPushButton::clicked, this, [this] {
        if (m_controller)
            m_controller->lockStudent(locks());
    });
    connect(rename, &QPushButton::clicked, this, [this] {
        if (m_controller)
            m_controller->changeName();
    });
    connect(overviewButton, &QPushButton::clicked, this, [this] {
        if (m_controller)
            m_controller->classOverview();
    });
    connect(quitButton, &QPushButton::clicked, this, &QWidget::close);

    // Make and Change Options share the first row, Change Name sits beside the two lock boxes on
    // the second, Class Overview is alone on the third.
    auto *grid = new QGridLayout;
    grid->addWidget(m_make, 0, 0);
    grid->addWidget(m_lock, 0, 1);
    grid->addWidget(rename, 1, 0);
    auto *boxes = new QVBoxLayout;
    boxes->addWidget(m_lockOptions);
    boxes->addWidget(m_lockReport);
    grid->addLayout(boxes, 1, 1);
    grid->addWidget(overviewButton, 2, 0);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(build);
    bottom->addStretch();
    bottom->addWidget(quitButton);

    auto *layout = new QVBoxLayout(central);
    layout->addWidget(m_intro);
    layout->addSpacing(12);
    layout->addLayout(grid);
    layout->addSpacing(12);
    layout->addWidget(m_location);
    // The stretch keeps the build label and Quit at the bottom edge when the window is taller than
    // its contents.
    layout->addStretch();
    layout->addLayout(bottom);
    resize(520, 340);
}

void RecordsWindow::refresh()
{
    // Disk or folder wording is chosen anew on each call, so a storage type changed in the storage
    // form shows after the next refresh().
    const bool disk = m_state.diskStorage();
    m_make->setText(disk ? QStringLiteral("Make Disk") : QStringLiteral("Make Folder"));
    m_lock->setText(QStringLiteral("Change ") + (disk ? QStringLiteral("Disk ") : QStringLiteral("Folder "))
                    + QStringLiteral("Options"));
    m_location->setText(StorageChoice::locationText(m_state.storeType, m_state.storePath));
    m_allowErase->setChecked(m_state.allowErase);
    m_speakWithoutRecordings->setChecked(m_state.speakWithoutRecordings);
    m_highContrast->setChecked(m_state.display.highContrast);
    m_announceItems->setChecked(m_state.display.announceItems);
    // Checks the entry whose percent equals the current text scale and clears the others; a stored
    // scale that is none of the offered ones leaves no entry checked. For example, with scales
    // 100, 125 and 150 and a text scale of 125 only index 1 is checked.
    for (int i = 0; i < m_textSizes.size(); ++i)
        m_textSizes[i]->setChecked(DisplaySettings::kTextScales[static_cast<size_t>(i)] == m_state.display.textScale);
}

LockChoice RecordsWindow::locks() const
{
    // Read at each call: the first field is the Lock Options box, the second Lock Report.
    return LockChoice{m_lockOptions->isChecked(), m_lockReport->isChecked()};
}

void RecordsWindow::keyPressEvent(QKeyEvent *event)
{
    // Escape closes the main window directly; every other key goes to QMainWindow so its default
    // handling still applies.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

} // namespace drill
