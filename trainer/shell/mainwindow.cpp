/*
 * Builds the full-screen main window: a drawing surface with a side tool bar for the menu and
 * session buttons, a status bar, an answer box, continue and STOP buttons, and hidden work panels.
 * Panel sizes are given in surface units and the panels are centred to the right of the tool bar.
 * An application-wide event filter hands each key once, in a fixed priority order, to the run, the
 * result screen, the pages or a button, before the focused control sees it. Menu choices go to
 * ShellPages and ShellReport, and Go and STOP go to ShellRun, so setParts must be called before
 * any of these handlers fire. Session.updateFlag is raised while the window sets controls itself,
 * so the signals this causes are not taken as user choices.
 */
#include "trainer/shell/mainwindow.h"

#include "trainer/engine/activity.h"
#include "trainer/engine/errorsink.h"
#include "trainer/ui/flashdisplay.h"
#include "trainer/engine/ticksource.h"
#include "trainer/shell/companionlauncher.h"
#include "common/ui/accessibletext.h"
#include "common/ui/documentopener.h"
#include "common/ui/prompts.h"
#include "trainer/shell/keycodes.h"
#include "trainer/shell/session.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QVBoxLayout>

namespace drill {

namespace {
// Shift, Ctrl, Alt and the like pressed on their own.
bool isModifierOnly(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
        return true;
    default:
        return false;
    }
}

// Distances and sizes in surface units, turned into pixels through the display's pixels-per-unit.
// The exception is kSmallestToolbarPoints, in font points, which is the floor for the tool bar's
// shrinking font.
constexpr double kPanelGap = 10;
constexpr double kPasswordRow = 120;
constexpr double kPasswordWidth = 100;
constexpr double kAnswerBoxHeight = 10;
constexpr double kStatusPanelUnits = 80;
constexpr double kStopBottomGap = 10;
constexpr double kSmallestToolbarPoints = 7;

// Order matters: menuChoice passes rows 0 to 2 to chooseActivity as activity indices and treats
// row 3 as the report. The scroll bar's range is one value per entry.
const char *const kMenuEntries[] = {"Recite", "Spelling", "Vavera Duzivod", "Report!"};

// Reads Latin-1 C strings such as the ShellTexts constants and the menu entries.
QString text(const char *latin1) { return QString::fromLatin1(latin1); }

// Strong focus lets Tab and clicks both reach the button; the object name makes it findable by
// name.
QPushButton *button(QWidget *parent, const char *name, const QString &caption, const QString &tip)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(tip);
    b->setFocusPolicy(Qt::StrongFocus);
    return b;
}

// Starts hidden and fills its background, so once shown it covers the surface drawing beneath it.
QFrame *panel(QWidget *parent, const char *name)
{
    auto *f = new QFrame(parent);
    f->setObjectName(QString::fromLatin1(name));
    f->setAutoFillBackground(true);
    f->hide();
    return f;
}
} // namespace

// Centres a panel in the 320-unit width right of the tool bar, keeping at least kPanelGap from the
// bar. Toolbar 60, panel 200: 60 + (320 - 60 - 200) / 2 = 90, a gap of 30. Panel 250: 60 + 10 / 2
// = 65, a gap of 5 < 10, so the result is 70.
double workPanelLeft(double toolbarWidth, double panelWidth)
{
    const double left = toolbarWidth + (320 - toolbarWidth - panelWidth) / 2;
    return left - toolbarWidth < kPanelGap ? toolbarWidth + kPanelGap : left;
}

MainWindow::MainWindow(Session &session, TickSource &ticks, ErrorSink &errors, QWidget *parent)
    : QWidget(parent)
    , m_session(session)
    , m_ticks(ticks)
    , m_errors(errors)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(text(ShellTexts::kProductTitle));
    build();
    // The filter is on the whole application, so it sees events for every widget; eventFilter then
    // narrows them to this window. The focus connection is kept so the destructor can cut it
    // first.
    qApp->installEventFilter(this);
    m_focusWatch = connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        // The menu's scroll bar shows while the menu or the scroll bar has the focus.
        if (now == m_menu)
            m_menuScroll->show();
        else if (now != m_menuScroll)
            m_menuScroll->hide();
    });
}

MainWindow::~MainWindow()
{
    // Destroying the child controls moves the focus; the window must no longer hear of it.
    disconnect(m_focusWatch);
    qApp->removeEventFilter(this);
    // Hiding moves the focus off the option controls, which saves the options and may
    // report through this window: that must happen while the window is still whole, not
    // in the base class's destructor.
    hide();
}

// The parts are not owned. The STOP button, Go, menuChoice and routeKey all dereference them
// without checks.
void MainWindow::setParts(ShellRun &run, ShellPages &pages, ShellReport &report)
{
    m_run = &run;
    m_pages = &pages;
    m_report = &report;
}

void MainWindow::setPrompter(Prompts *prompter)
{
    m_prompter = prompter;
}

// Creates a message-box prompter owned by the window on first use if none was given. A prompter
// passed to setPrompter is used as it is and is never deleted by the window.
Prompts &MainWindow::prompter()
{
    if (!m_prompter) {
        m_ownPrompter = std::make_unique<MessageBoxPrompts>(this);
        m_prompter = m_ownPrompter.get();
    }
    return *m_prompter;
}

// The display comes first because the other controls are its children. Its resize filter is
// installed last because layoutSurface touches the STOP button, the answer box and every panel,
// which must already exist.
void MainWindow::build()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_display = new FlashDisplay(this);
    m_display->setObjectName(QStringLiteral("picSurface"));
    layout->addWidget(m_display, 1);

    m_statusBar = new QStatusBar(this);
    m_statusBar->setObjectName(QStringLiteral("StatusBar1"));
    m_statusBar->setSizeGripEnabled(false);
    QFont statusFont = m_statusBar->font();
    statusFont.setBold(false);
    m_statusBar->setFont(statusFont);
    m_statusStudent = new QLabel(m_statusBar);
    m_statusStudent->setObjectName(QStringLiteral("StatusBar1_Student"));
    m_statusPoints = new QLabel(m_statusBar);
    m_statusPoints->setObjectName(QStringLiteral("StatusBar1_Points"));
    m_statusMessage = new QLabel(m_statusBar);
    m_statusMessage->setObjectName(QStringLiteral("StatusBar1_Message"));
    m_statusBar->addWidget(m_statusStudent);
    // The points label takes the spare width (stretch 1); layoutSurface gives the student and
    // message labels fixed widths.
    m_statusBar->addWidget(m_statusPoints, 1);
    m_statusBar->addWidget(m_statusMessage);
    layout->addWidget(m_statusBar);

    buildToolbar();
    m_display->setSideBar(m_toolbar);
    // The title screen comes first; the sign-in prompt brings the tool bar.
    m_toolbar->hide();

    // A 1×1 focus target. During runs and after Enter it holds the focus, so keys pass through
    // routeKey without any visible control acting on them.
    m_dummy = new QWidget(m_display);
    m_dummy->setObjectName(QStringLiteral("picDummy"));
    m_dummy->setAccessibleName(QStringLiteral("Keyboard"));
    m_dummy->setFocusPolicy(Qt::StrongFocus);
    m_dummy->setGeometry(0, 0, 1, 1);

    m_txt = new QLineEdit(m_display);
    m_txt->setObjectName(QStringLiteral("txt"));
    m_txt->setAccessibleName(QStringLiteral("Answer"));
    // A password shows one "*" for each character typed, whatever the style's own mask is.
    m_txt->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
    m_txt->hide();

    m_next = button(m_display, "cmdNext", QStringLiteral("Then, click here or press Enter to continue."),
                    QStringLiteral("Click or press Enter to continue."));
    m_next->hide();
    connect(m_next, &QPushButton::clicked, this, &MainWindow::continuePressed);

    m_stop = button(m_display, "cmdCancel", QStringLiteral("STOP"), QStringLiteral("Press Esc to stop."));
    m_stop->hide();
    connect(m_stop, &QPushButton::clicked, this, [this] { m_run->stopExercise(); });

    buildPanels();
    showStatusPanels(false);
    m_display->installEventFilter(this);
}

void MainWindow::buildToolbar()
{
    m_toolbar = new QFrame(m_display);
    m_toolbar->setObjectName(QStringLiteral("picToolbar"));
    m_toolbar->setAutoFillBackground(true);
    m_toolbar->setFrameShape(QFrame::StyledPanel);
    auto *v = new QVBoxLayout(m_toolbar);
    v->setContentsMargins(4, 4, 4, 4);

    m_menuHeading = new QLabel(QStringLiteral("Menu"), m_toolbar);
    m_menuHeading->setObjectName(QStringLiteral("Label3"));
    v->addWidget(m_menuHeading);

    m_menu = new QListWidget(m_toolbar);
    m_menu->setObjectName(QStringLiteral("lstMenu"));
    m_menu->setAccessibleName(QStringLiteral("Menu"));
    m_menu->setToolTip(QStringLiteral("Click here or press M to select an item in the Menu."));
    for (const char *entry : kMenuEntries)
        m_menu->addItem(text(entry));
    m_menu->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_menu->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Keys reach the window through its application-wide filter; a second filter on the
    // menu would route them twice. The viewport's filter only notes mouse presses.
    m_menu->viewport()->installEventFilter(this);
    m_menuHeading->setBuddy(m_menu);

    m_menuScroll = new QScrollBar(Qt::Vertical, m_toolbar);
    m_menuScroll->setObjectName(QStringLiteral("VScroll1"));
    m_menuScroll->setAccessibleName(QStringLiteral("Menu scroll bar"));
    // Scroll values equal row indices, so the valueChanged handler can set the menu row directly.
    m_menuScroll->setRange(0, m_menu->count() - 1);
    m_menuScroll->installEventFilter(this);
    m_menuScroll->hide();
    // The menu is as tall as its entries.
    m_menu->setFixedHeight(m_menu->sizeHintForRow(0) * (m_menu->count() + 1) + 2 * m_menu->frameWidth());

    auto *menuRow = new QHBoxLayout;
    menuRow->addWidget(m_menu, 1);
    menuRow->addWidget(m_menuScroll);
    v->addLayout(menuRow);

    // updateFlag suppresses this while the window itself moves the row or the scroll bar, so only
    // user moves choose an entry.
    connect(m_menu, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!m_session.updateFlag)
            menuChoice(row);
    });
    // currentRowChanged does not fire for the row that is already current. The viewport filter
    // records the row before the list handles the press, so a press that leaves the row unchanged
    // is treated as choosing it again. A new row is handled through currentRowChanged.
    connect(m_menu, &QListWidget::itemPressed, this, [this](QListWidgetItem *item) {
        // A click on the entry already chosen chooses it again.
        const int row = m_menu->row(item);
        if (row == m_rowBeforePress && !m_session.updateFlag)
            menuChoice(row);
    });
    // Moving the scroll bar sets the menu row, which in turn fires currentRowChanged and
    // menuChoice.
    connect(m_menuScroll, &QScrollBar::valueChanged, this, [this](int value) {
        if (!m_session.updateFlag)
            m_menu->setCurrentRow(value);
    });

    m_newStudent = button(m_toolbar, "cmdNewStudent", QStringLiteral("Next Student"),
                          QStringLiteral("This will end your session so that another student can begin using the program."));
    m_makeDisk = button(m_toolbar, "cmdMakeDisk", QStringLiteral("Add or Change Student Name"),
                        QStringLiteral("Prepare or change a student disk or folder."));
    m_masterEditor = button(m_toolbar, "cmdMasterEditor", QStringLiteral("Master List Editor"),
                            QStringLiteral("Edit the master word lists of this computer."));
    m_instructions = button(m_toolbar, "Command6", QStringLiteral("Instructions"), QStringLiteral("Click here for instructions."));
    m_exit = button(m_toolbar, "Command5", QStringLiteral("Exit Program"), QStringLiteral("Click here to exit program."));
    // Stays hidden until setEditorAvailable shows it.
    m_masterEditor->setVisible(false);
    for (QPushButton *b : {m_newStudent, m_makeDisk, m_masterEditor, m_instructions, m_exit})
        v->addWidget(b);
    v->addStretch(1);

    connect(m_newStudent, &QPushButton::clicked, this, [this] {
        if (m_session.updateFlag)
            return;
        // The confirmation appears beside the button; only a yes ends the session.
        if (prompter().confirm(text(ShellTexts::kConfirmEndSession), confirmPoint(m_newStudent)))
            nextStudent();
    });
    connect(m_makeDisk, &QPushButton::clicked, this,
            [this] { startCompanion(Companion::recordsProgram(m_session.folders.program)); });
    connect(m_masterEditor, &QPushButton::clicked, this,
            [this] { startCompanion(Companion::editorProgram(m_session.folders.program)); });
    connect(m_exit, &QPushButton::clicked, this, &MainWindow::exitProgram);
    connect(m_instructions, &QPushButton::clicked, this, &MainWindow::instructions);
}

void MainWindow::buildPanels()
{
    // The activity page: the Go button and the activity's description are the shell's;
    // the option panels, step buttons and the page's other controls are filled in by the
    // option and step code.
    m_program = panel(m_display, "picProgram");
    auto *programLayout = new QVBoxLayout(m_program);
    m_programLabel = new QLabel(m_program);
    m_programLabel->setObjectName(QStringLiteral("lblProgram"));
    m_programLabel->setWordWrap(true);
    programLayout->addWidget(m_programLabel);
    // Two option panels, hidden until the option code fills them; stretch 1 makes them share the
    // page height left over by the label and Go.
    for (int i = 0; i < 2; ++i) {
        m_optionPanels[i] = new QFrame(m_program);
        m_optionPanels[i]->setObjectName(QStringLiteral("picOptions_%1").arg(i));
        m_optionPanels[i]->hide();
        programLayout->addWidget(m_optionPanels[i], 1);
    }
    m_go = button(m_program, "cmdGo", QStringLiteral("&Go"), QStringLiteral("Start the selected activity."));
    programLayout->addWidget(m_go, 0, Qt::AlignHCenter);
    connect(m_go, &QPushButton::clicked, this, &MainWindow::go);
    // Each call records the panel's size and top and re-places every panel. The activity page is
    // 200×140 units at top 8.
    setPanelUnits(m_program, QSizeF(200, 140), 8);

    m_programHelp = panel(m_display, "fraProgHelp");
    // The help frame sits under the activity page: 8 + 140 = 148, so a top of 152 leaves a 4-unit
    // gap.
    setPanelUnits(m_programHelp, QSizeF(200, 36), 152);
    m_listPanel = panel(m_display, "picList");
    // The list, edit and copy panels share one size and top, so they occupy the same spot.
    setPanelUnits(m_listPanel, QSizeF(220, 170), 10);
    m_editPanel = panel(m_display, "picEdit");
    setPanelUnits(m_editPanel, QSizeF(220, 170), 10);
    m_copyPanel = panel(m_display, "picCopy");
    setPanelUnits(m_copyPanel, QSizeF(220, 170), 10);
    m_reportPanel = panel(m_display, "picReport");
    setPanelUnits(m_reportPanel, QSizeF(240, 180), 8);

    m_intro = panel(m_display, "picIntro");
    auto *introLayout = new QVBoxLayout(m_intro);
    auto *introText = new QLabel(
        QStringLiteral("Welcome! If you are not yet familiar with this software, we recommend that you click on "
                       "the Help button and read the Quick Start section. For future reference, the software "
                       "manual is also available in Help."),
        m_intro);
    introText->setObjectName(QStringLiteral("Label14"));
    introText->setWordWrap(true);
    introLayout->addWidget(introText, 1);
    auto *introOk = button(m_intro, "Command9", QStringLiteral("OK"), QString());
    introLayout->addWidget(introOk, 0, Qt::AlignHCenter);
    // signInPrompt cleared welcomeMark before showing the intro, so this second call goes on to
    // the password or disk prompt.
    connect(introOk, &QPushButton::clicked, this, [this] {
        m_intro->hide();
        signInPrompt();
    });
    setPanelUnits(m_intro, QSizeF(170, 45), 60);
}

void MainWindow::setPanelUnits(QWidget *panel, QSizeF size, double top)
{
    // A second call for the same panel replaces its earlier place.
    m_panels[panel] = PanelPlace{size, top};
    placePanels();
}

// pixelsX and pixelsY round to the nearest pixel; unitsX keeps the fraction.
double MainWindow::unitsX(int pixels) const { return pixels / m_display->pixelsPerUnitX(); }
int MainWindow::pixelsX(double units) const { return qRound(units * m_display->pixelsPerUnitX()); }
int MainWindow::pixelsY(double units) const { return qRound(units * m_display->pixelsPerUnitY()); }

double MainWindow::toolbarUnits() const
{
    // Counts as zero while the tool bar is hidden, so panels then centre across the full 320
    // units. isVisibleTo only checks the bar's own state, so the result holds before the window is
    // shown.
    return m_toolbar->isVisibleTo(m_display) ? unitsX(m_toolbar->width()) : 0;
}

void MainWindow::placePanels()
{
    const double toolbar = toolbarUnits();
    for (auto it = m_panels.cbegin(); it != m_panels.cend(); ++it) {
        // Every registered panel is placed, hidden or not, so a panel shown later is already in
        // the right spot.
        const double left = workPanelLeft(toolbar, it.value().size.width());
        it.key()->setGeometry(pixelsX(left), pixelsY(it.value().top), pixelsX(it.value().size.width()),
                              pixelsY(it.value().size.height()));
    }
}

void MainWindow::layoutSurface()
{
    // The tool bar keeps its width in units (centred texts move right by it); its font
    // shrinks until the longest caption fits.
    const int toolbarWidth = pixelsX(kToolbarUnits);
    // Applies a point size and returns the width the widest button would need, including the
    // layout margins and frame.
    const auto setToolbarPoints = [this](double points) {
        // Compact buttons, so the captions fit the narrow bar on an 800-pixel screen.
        m_toolbar->setStyleSheet(QStringLiteral("* { font-size: %1pt; } QPushButton { padding: 3px 2px; }")
                                     .arg(points));
        int widest = 0;
        for (const QPushButton *b : {m_newStudent, m_makeDisk, m_masterEditor, m_instructions, m_exit}) {
            b->ensurePolished();
            widest = std::max(widest, b->sizeHint().width());
        }
        const QMargins margins = m_toolbar->layout()->contentsMargins();
        return widest + margins.left() + margins.right() + 2 * m_toolbar->frameWidth();
    };
    double points = QApplication::font().pointSizeF();
    // Steps down by 0.5 pt and stops once the bar fits or the floor is reached; the size last
    // tried stays applied. Starting at 9 pt, if 8.5 fits the bar keeps 8.5. If nothing fits, the
    // loop ends at 7 (or just below it when the starting size is off the half steps).
    while (setToolbarPoints(points) > toolbarWidth && points > kSmallestToolbarPoints)
        points -= 0.5;
    m_toolbar->setGeometry(0, 0, toolbarWidth, m_display->height());
    // At least 10 units tall, but never below the box's own minimum height.
    m_txt->setFixedHeight(std::max(pixelsY(kAnswerBoxHeight), m_txt->minimumSizeHint().height()));
    const QSize stop = m_stop->sizeHint();
    // STOP is centred across the whole display, with its bottom 10 units above the display's
    // bottom.
    m_stop->setGeometry((m_display->width() - stop.width()) / 2,
                        m_display->height() - pixelsY(kStopBottomGap) - stop.height(), stop.width(), stop.height());
    m_statusStudent->setFixedWidth(pixelsX(kStatusPanelUnits));
    m_statusMessage->setFixedWidth(pixelsX(kStatusPanelUnits));
    placePanels();
    // Before the first sign-in prompt has placed them, resizes leave the password box and continue
    // button alone.
    if (m_passwordBoxPlaced)
        placeSignInControls();
}

void MainWindow::placeSignInControls()
{
    // The password box and the continue button sit centred under the prompt texts,
    // which move right with the tool bar.
    const double centre = 160 + toolbarUnits();
    const int width = pixelsX(kPasswordWidth);
    const int height = m_txt->height();
    m_txt->setGeometry(pixelsX(centre) - width / 2, pixelsY(kPasswordRow), width, height);
    const QSize next = m_next->sizeHint();
    // The button's top is 8 units below the password row plus the box's height.
    m_next->setGeometry(pixelsX(centre) - next.width() / 2, pixelsY(kPasswordRow + 8) + height, next.width(),
                        next.height());
    m_passwordBoxPlaced = true;
}

void MainWindow::showFullScreenWindow()
{
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        setGeometry(screen->geometry());
    showFullScreen();
    // Lays the surface out at once instead of waiting for the display's resize event.
    layoutSurface();
}

void MainWindow::setEditorAvailable(bool available)
{
    m_masterEditor->setVisible(available);
}

bool MainWindow::isShowing(const QWidget *control) const
{
    // False for null, while the window is hidden, or if the control or any ancestor up to the
    // window is hidden.
    return control && isVisible() && control->isVisibleTo(this);
}

// ---- window states ----

void MainWindow::REFRESH_MENUBAR()
{
    // The flag spans the changes below so handlers ignore the signals they fire. The tool bar is
    // shown and panels re-placed because panel lefts depend on the bar's width. The "&" gives the
    // heading its Alt+M buddy shortcut only when signed in.
    m_session.updateFlag = true;
    m_newStudent->setEnabled(m_session.signedIn);
    m_menu->setEnabled(m_session.signedIn);
    m_menuHeading->setText(m_session.signedIn ? QStringLiteral("&Menu") : QStringLiteral("Menu"));
    m_toolbar->show();
    placePanels();
    m_session.updateFlag = false;
}

void MainWindow::hideWorkPanels()
{
    // Hides every panel plus STOP and the answer box; the tool bar, intro, continue button and
    // keyboard target stay as they are.
    for (QWidget *w : std::initializer_list<QWidget *>{m_editPanel, m_stop, m_copyPanel, m_txt, m_reportPanel,
                                                        m_program, m_listPanel, m_programHelp})
        w->hide();
    setStatusMessage(QString());
}

void MainWindow::setActivityPageShown(bool shown)
{
    m_program->setVisible(shown);
    m_programHelp->setVisible(shown);
}

void MainWindow::setToolbarShown(bool shown) { m_toolbar->setVisible(shown); }
void MainWindow::setStopShown(bool shown) { m_stop->setVisible(shown); }
void MainWindow::setGoEnabled(bool enabled) { m_go->setEnabled(enabled); }

void MainWindow::showRunPage(bool running)
{
    // While running, the page and tool bar go and focus moves to the keyboard target. Otherwise
    // the work panels are cleared and the page, help frame and tool bar come back, with the focus
    // on the menu.
    if (running) {
        for (QWidget *w : std::initializer_list<QWidget *>{m_program, m_listPanel, m_programHelp, m_toolbar})
            w->hide();
        m_stop->show();
        m_dummy->setFocus();
        return;
    }
    hideWorkPanels();
    for (QWidget *w : std::initializer_list<QWidget *>{m_program, m_programHelp, m_toolbar})
        w->show();
    m_menu->setFocus();
}

void MainWindow::backToMenu()
{
    m_toolbar->show();
    for (QWidget *w : std::initializer_list<QWidget *>{m_program, m_listPanel, m_programHelp})
        w->hide();
    setWindowTitle(text(ShellTexts::kProductTitle));
    m_display->repaintBackground();
    hideWorkPanels();
    // Set before REFRESH_MENUBAR so the menu and Next Student come back enabled.
    m_session.signedIn = true;
    REFRESH_MENUBAR();
    m_menu->setFocus();
}

QString MainWindow::setStatusMessage(const QString &message)
{
    // The old text is returned so a caller can put it back.
    const QString previous = m_statusMessage->text();
    setAnnouncedText(m_statusMessage, message);
    // Repaints at once rather than waiting for the event loop, so the message shows even while
    // work continues.
    m_statusBar->repaint();
    return previous;
}

void MainWindow::showStatusPanels(bool show)
{
    m_statusStudent->setVisible(show);
    m_statusPoints->setVisible(show);
    m_statusMessage->setVisible(show);
}

void MainWindow::setStatusStudent(const QString &name) { setAnnouncedText(m_statusStudent, name); }
void MainWindow::setStatusPoints(const QString &points) { setAnnouncedText(m_statusPoints, points); }

void MainWindow::menuChoice(int index)
{
    // Syncs the scroll bar under updateFlag so its valueChanged does not set the row again. A
    // negative index (no current row) skips the sync but still clears the panels.
    if (index >= 0) {
        m_session.updateFlag = true;
        m_menuScroll->setValue(index);
        m_session.updateFlag = false;
    }
    m_display->repaintBackground();
    hideWorkPanels();
    switch (index) {
    case 0:
    case 1:
    case 2:
        m_pages->chooseActivity(index);
        break;
    case 3:
        setStatusMessage(QStringLiteral("Report"));
        m_report->showReport();
        break;
    // Any other index only clears the surface and panels.
    default:
        break;
    }
}

// ---- buttons ----

QPoint MainWindow::confirmPoint(const QWidget *b) const
{
    // Right of the tool bar and just below the asking button.
    const QRect inner = m_toolbar->contentsRect();
    const QPoint toolbarTop = m_toolbar->mapTo(this, inner.topLeft());
    // x is 1.2 times the bar's inner width. y is the button's bottom in window coordinates: with
    // the bar at window y 0, inner top 2, button at y 50 and 30 high, 2 + 50 - 2 + 30 = 82.
    return QPoint(qRound(1.2 * inner.width()), toolbarTop.y() + b->y() - inner.top() + b->height());
}

void MainWindow::exitProgram()
{
    // Ignored while the window is updating itself. On yes it only signals; the receiver decides
    // how to shut down.
    if (m_session.updateFlag)
        return;
    if (prompter().confirm(text(ShellTexts::kConfirmExit), confirmPoint(m_exit)))
        emit shutDownRequested();
}

void MainWindow::instructions()
{
    const QString error = DocumentOpener(m_documents, this).open(m_session.folders.helpPage());
    // An empty string means the page opened; otherwise the error text follows the failure message.
    if (!error.isEmpty())
        prompter().warn(text(kAttention), text(ShellTexts::kHelpFailed) + error);
}

void MainWindow::go()
{
    // STOP is shown before the run starts, so it is there while the run sets up.
    m_stop->show();
    m_run->startExercise();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // The close is accepted, and shutdown is signalled the same way as Exit Program, without a
    // confirmation.
    event->accept();
    emit shutDownRequested();
}

// ---- keyboard ----

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Resizes of the display re-layout the surface and still reach the display.
    if (watched == m_display && event->type() == QEvent::Resize) {
        layoutSurface();
        return false;
    }
    // No return here: the press is only noted, then goes on to the list through the base filter
    // below.
    if (watched == m_menu->viewport() && event->type() == QEvent::MouseButtonPress)
        m_rowBeforePress = m_menu->currentRow();
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);

    auto *key = static_cast<QKeyEvent *>(event);
    // The menu swallows Left and Right, after the window has seen them (step arrows).
    if (watched == m_menu && (key->key() == Qt::Key_Left || key->key() == Qt::Key_Right)) {
        // While a modal dialog is open the arrow is still swallowed but not routed.
        if (!QApplication::activeModalWidget())
            routeKey(key);
        return true;
    }

    // The window sees each key once, before the control that has the focus.
    auto *widget = qobject_cast<QWidget *>(watched);
    // Keys for other top-level windows, or any key while a modal dialog is open, pass through
    // untouched.
    if (!widget || widget->window() != this || QApplication::activeModalWidget())
        return false;
    QWidget *focus = QApplication::focusWidget();
    // An unhandled key is offered again to each parent of the focus widget. Acting only when the
    // watched widget is the focus widget, or the window when nothing has focus, routes each key
    // once.
    if (focus ? widget != focus : widget != this)
        return false;
    return routeKey(key);
}

bool MainWindow::routeKey(QKeyEvent *event)
{
    // Letters and digits are taken regardless of Shift.
    const int key = KeyCodes::routingKey(*event);
    // A true return consumes the key so the focused control never sees it. The checks below run in
    // priority order.
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;

    // The list editor's item box takes every key itself.
    if (m_pages->editorTakesKeys())
        return false;

    // A run waiting for a key gets it; Esc is left to the STOP button.
    // Enter comes as its character code 13; a modifier pressed alone (Shift before "A")
    // is no answer to the wait and is only swallowed.
    if (key != Qt::Key_Escape && m_run->keyWaitArmed()) {
        if (isModifierOnly(key))
            return true;
        // Letters are upper-cased and Enter becomes 13; keys outside the 16-bit range are sent as
        // a null character.
        const QChar character = enter ? QChar(13) : key < 0x10000 ? QChar(key).toUpper() : QChar();
        m_run->keyDuringRun(character);
        return true;
    }

    // A result on the screen takes any key.
    if (m_run->inResult()) {
        if (isModifierOnly(key))
            return true;
        // The result screen gets the key code and the first typed character, or a null character
        // for keys with no text, such as F-keys.
        m_run->resultKey(key, event->text().isEmpty() ? QChar() : event->text().front());
        return true;
    }

    // STOP is the cancel button while it shows.
    if (key == Qt::Key_Escape) {
        if (isShowing(m_stop)) {
            m_stop->click();
            return true;
        }
        return false;
    }

    // The continue button of the sign-in prompt is the default button while it shows.
    if (enter && isShowing(m_next)) {
        m_next->click();
        return true;
    }

    // The digit shortcuts are the main keyboard's; the keypad's digits are only typed.
    const bool activityPage = isShowing(m_program) && !(event->modifiers() & Qt::KeypadModifier);
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
        m_pages->arrowKey(key == Qt::Key_Right);
        // Not consumed, so the focused control still gets the arrow too.
        return false;
    case Qt::Key_F1:
        if (m_instructions->isEnabled())
            m_instructions->click();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Reached only when the continue button is not showing, since it took Enter above. A
        // visible answer box hands over its trimmed text, so " cat " is sent as "cat".
        m_dummy->setFocus();
        m_menuScroll->hide();
        if (m_txt->isVisible()) {
            m_run->answerEntered(m_txt->text().trimmed());
            return true;
        }
        return false;
    case Qt::Key_1:
        if (activityPage)
            m_pages->showListSelection();
        // Opens list selection but lets the key go on to the focused control.
        return false;
    // The option shortcuts act on the activity page only: elsewhere the digits are
    // typed, as passwords and typed answers (math facts) need them.
    case Qt::Key_2:
    case Qt::Key_3:
    case Qt::Key_5:
        if (!activityPage)
            return false;
        // Each pair is the recite slider index, then the spelling one: 2 gives (1, 5), 3 gives (2,
        // 6), 5 gives (4, 8).
        if (key == Qt::Key_2)
            m_pages->focusSlider(1, 5);
        else if (key == Qt::Key_3)
            m_pages->focusSlider(2, 6);
        else
            m_pages->focusSlider(4, 8);
        return true;
    case Qt::Key_4:
    case Qt::Key_6:
    case Qt::Key_7:
        if (!activityPage)
            return false;
        // 4 cycles option 3, 6 cycles option 9, 7 cycles option 10.
        m_pages->cycleOption(key == Qt::Key_4 ? 3 : key == Qt::Key_6 ? 9 : 10);
        return true;
    case Qt::Key_G:
        if (isShowing(m_go)) {
            m_go->click();
            return true;
        }
        return false;
    case Qt::Key_F:
    case Qt::Key_B:
        // F pages the report forward and B back; the report decides whether the key is used.
        return m_report->pageKey(key == Qt::Key_F);
    case Qt::Key_M:
        // The menu is enabled only when signed in, so before sign-in M is typed like any letter.
        if (isShowing(m_menu) && m_menu->isEnabled()) {
            m_menu->setFocus();
            return true;
        }
        return false;
    default:
        return false;
    }
}

// ---- sign-in ----

void MainWindow::signInPrompt()
{
    m_toolbar->hide();
    hideWorkPanels();
    m_display->repaintBackground();
    showStatusPanels(false);

    // The session is reset before the prompt appears: no ticking, no activity, signed out, marker
    // released.
    m_run->tickingOff();
    m_session.activityCode = Activity::None;
    m_session.signedIn = false;
    releaseSessionMarker();
    // This shows the tool bar again, hidden above, now with the menu and Next Student disabled
    // since signedIn is false.
    REFRESH_MENUBAR();

    // The first prompt after welcomeMark is set shows the intro instead; its OK comes back here
    // with the mark cleared.
    if (m_session.welcomeMark) {
        m_session.welcomeMark = false;
        m_intro->show();
        m_intro->raise();
        return;
    }

    // The prompt texts are drawn at rows 80 and 95 units, above the password box at row 120.
    m_display->showCentred(text(ShellTexts::kReadyForNext), 80, 1);
    // With disk storage there is no password box; only the continue button is shown.
    if (m_session.diskStorage()) {
        m_display->showCentred(text(ShellTexts::kInsertDisk), 95, 1);
    } else {
        m_display->showCentred(text(ShellTexts::kEnterPassword), 95, 1);
        m_txt->clear();
        m_txt->setMaxLength(kPasswordLength);
        m_txt->setEchoMode(QLineEdit::Password);
        m_txt->show();
        m_txt->setFocus();
    }
    placeSignInControls();
    m_next->show();
    m_next->raise();
    m_makeDisk->setEnabled(true);
}

void MainWindow::continuePressed()
{
    // When already signed in, continue goes back to the prompt; otherwise it attempts sign-in.
    if (m_session.signedIn)
        signInPrompt();
    else
        signIn();
}

} // namespace drill
