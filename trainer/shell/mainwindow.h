#pragma once
// `frmMain`, the trainer's one window: a full-screen drawing surface carrying the tool bar
// with the activity menu, the sign-in prompt, the work panels of the activity, list,
// editor, copy and report pages, and the status bar. It sees every key before the focused
// control and routes it (routeKey). The run, the pages and the report fill the panels
// created here, and the window drives them through the interfaces of shellparts.h.
#include "common/ui/documentopener.h"
#include "trainer/shell/shellparts.h"

#include <QMap>
#include <QPointer>
#include <QRectF>
#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollBar;
class QStatusBar;
class QFrame;
class QKeyEvent;

namespace drill {

class ErrorSink;
class Outcome;
class FlashDisplay;
class Prompts;
struct Session;
class TickSource;

namespace ShellTexts {
inline constexpr char kProductTitle[] = "Vantor Spellorin";
inline constexpr char kReadyForNext[] = "Ready for next student";
inline constexpr char kEnterPassword[] = "Enter Student Password";
inline constexpr char kInsertDisk[] = "Insert Student Disk";
inline constexpr char kConfirmExit[] = "Are you sure you want to exit the program?";
inline constexpr char kConfirmEndSession[] = "Are you sure you want to end your session?";
inline constexpr char kHelpFailed[] = "Could not display Help: ";
} // namespace ShellTexts

// Left edge, in units, of a work panel `panelWidth` units wide: centred in the area right
// of a tool bar `toolbarWidth` units wide, but at least 10 units clear of it.
double workPanelLeft(double toolbarWidth, double panelWidth);

class MainWindow : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kPasswordLength = 8;
    static constexpr double kToolbarUnits = 60;

    // Failures of sign-in go to `errors`, the program's error reporter.
    MainWindow(Session &session, TickSource &ticks, ErrorSink &errors, QWidget *parent = nullptr);
    ~MainWindow() override;

    FlashDisplay *display() const { return m_display; }
    Session &session() { return m_session; }

    // The parts the window drives, set when the program is put together, before the
    // window is used.
    void setParts(ShellRun &run, ShellPages &pages, ShellReport &report);
    ShellRun &run() const { return *m_run; }
    ShellPages &pages() const { return *m_pages; }
    ShellReport &report() const { return *m_report; }

    // The dialogs and message boxes; the window makes real ones unless given others.
    void setPrompter(Prompts *prompter);
    Prompts &prompter();
    // How Instructions opens the help page; unset calls are the system's own.
    void setDocumentSystem(DocumentOpener::System system) { m_documents = std::move(system); }

    // Window states.
    void REFRESH_MENUBAR();
    void backToMenu();
    void hideWorkPanels();
    QString setStatusMessage(const QString &text);
    void showStatusPanels(bool show);
    void setStatusStudent(const QString &name);
    void setStatusPoints(const QString &text);
    void menuChoice(int index);

    // Sign-in and session.
    void signInPrompt();
    void signIn();
    void nextStudent();
    void continuePressed();
    // Removes this program's session marker from the student folder at the end of a
    // session (the sign-in prompt comes back, or the program closes).
    void releaseSessionMarker();

    // Buttons.
    void exitProgram();
    void instructions();
    void go();

    // Work panels: size in units and top row; they are centred right of the tool bar.
    void setPanelUnits(QWidget *panel, QSizeF size, double top);
    void placePanels();

    // The work panels the other parts fill: the activity page (picProgram) with its
    // description (lblProgram) and the Recite and Spelling option panels (picOptions_0
    // and _1), its help frame (fraProgHelp), the list selection (picList), the list
    // editor (picEdit), copy mode (picCopy) and the report (picReport).
    QWidget *activityPanel() const { return m_program; }
    QLabel *activityLabel() const { return m_programLabel; }
    QWidget *optionPanel(int index) const { return m_optionPanels[index]; }
    QWidget *activityHelpPanel() const { return m_programHelp; }
    QWidget *listPanel() const { return m_listPanel; }
    QWidget *editPanel() const { return m_editPanel; }
    QWidget *copyPanel() const { return m_copyPanel; }
    QWidget *reportPanel() const { return m_reportPanel; }
    // The answer box of a run, which is the sign-in prompt's password box too (txt).
    QLineEdit *answerBox() const { return m_txt; }

    // The activity page with its help frame.
    void setActivityPageShown(bool shown);
    void setToolbarShown(bool shown);
    void setStopShown(bool shown);
    void setGoEnabled(bool enabled);
    // During a run only the drawing surface and STOP show, and the hidden dummy has the
    // focus; afterwards the activity page and the tool bar come back, the menu focused.
    void showRunPage(bool running);

    // A control is showing when it and every panel containing it are visible.
    bool isShowing(const QWidget *control) const;

    // The keyboard routing; true when the key is consumed.
    bool routeKey(QKeyEvent *event);

    // Whether the editor's program file exists (the Master List Editor button shows).
    void setEditorAvailable(bool available);

    // Shows the window over the whole screen and lays out its panels.
    void showFullScreenWindow();

signals:
    // Exit Program answered Yes, or the window closed: the program shuts down.
    void shutDownRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void build();
    void buildToolbar();
    void buildPanels();
    void layoutSurface();
    void placeSignInControls();
    double unitsX(int pixels) const;
    int pixelsX(double units) const;
    int pixelsY(double units) const;
    double toolbarUnits() const;
    QPoint confirmPoint(const QWidget *button) const;
    void greetAndOpenSession();
    void reportOutcome(const Outcome &outcome);
    void startCompanion(const QString &program);

    Session &m_session;
    TickSource &m_ticks;
    ErrorSink &m_errors;
    ShellRun *m_run = nullptr;
    ShellPages *m_pages = nullptr;
    ShellReport *m_report = nullptr;
    Prompts *m_prompter = nullptr;
    std::unique_ptr<Prompts> m_ownPrompter;
    DocumentOpener::System m_documents;

    FlashDisplay *m_display = nullptr;
    QStatusBar *m_statusBar = nullptr;
    QLabel *m_statusStudent = nullptr;
    QLabel *m_statusPoints = nullptr;
    QLabel *m_statusMessage = nullptr;

    QFrame *m_toolbar = nullptr;
    QLabel *m_menuHeading = nullptr;
    QListWidget *m_menu = nullptr;
    QScrollBar *m_menuScroll = nullptr;
    QPushButton *m_newStudent = nullptr;
    QPushButton *m_makeDisk = nullptr;
    QPushButton *m_masterEditor = nullptr;
    QPushButton *m_instructions = nullptr;
    QPushButton *m_exit = nullptr;
    QPushButton *m_stop = nullptr;
    QPushButton *m_next = nullptr;
    QLineEdit *m_txt = nullptr;
    QWidget *m_dummy = nullptr;
    QFrame *m_intro = nullptr;
    QPushButton *m_go = nullptr;
    QWidget *m_program = nullptr;
    QLabel *m_programLabel = nullptr;
    QWidget *m_optionPanels[2] = {};
    QWidget *m_programHelp = nullptr;
    QWidget *m_listPanel = nullptr;
    QWidget *m_editPanel = nullptr;
    QWidget *m_copyPanel = nullptr;
    QWidget *m_reportPanel = nullptr;

    struct PanelPlace
    {
        QSizeF size;
        double top;
    };
    QMap<QWidget *, PanelPlace> m_panels;
    QMetaObject::Connection m_focusWatch;
    int m_rowBeforePress = -1;
    bool m_passwordBoxPlaced = false;
    // True while sign-in waits for the store path to answer.
    bool m_checkingStore = false;
};

} // namespace drill
