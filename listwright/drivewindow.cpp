/*
 * Shows the explanation and a list of removable drives that a timer refreshes while the window is
 * active and no lists have been chosen. Picking a line sets the distribution folder, and it
 * enables "Edit Lists" only when that folder exists. "Edit Lists" checks that the chosen place
 * holds a file and copies the lists, plus the installer outside construction mode, through
 * DistributionDrive::prepare. It then emits listsChosen with the drive's words folder, or an empty
 * folder for this computer. Closing the window before that emits cancelled.
 */
#include "listwright/drivewindow.h"

#include "common/inifile.h"
#include "common/storagesettings.h"
#include "common/ui/prompts.h"
#include "listwright/distributiondrive.h"
#include "listwright/programtexts.h"

#include <QCloseEvent>
#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

namespace drill {

namespace {

constexpr char kHeading[] = "List Distribution";
constexpr char kDriveNotFound[] = "Drive not found. Please re-insert media and try again.";
constexpr char kCouldNotReadDrive[] = "Could not read selected drive: ";
constexpr char kCouldNotPrepareDrive[] = "Could not copy the lists to the drive: ";
constexpr char kOneMoment[] = " One moment ...";

} // namespace

QString DriveWindow::explanation()
{
    // Paragraphs are separated by two carriage returns (character 13).
    const QString cr2(2, QChar(13));
    return QStringLiteral("This program is for editing additional lists and groups of lists to use with "
                          "Vantor software.")
           + cr2
           + QStringLiteral("Do you need to distribute the lists to other computers? Then you will need to "
                            "use removable media to do this. ")
           + QStringLiteral("Some examples of removable media are: a memory drive (often called a memory "
                            "stick or flash stick), a floppy disk, or a Zip disk. ")
           + QStringLiteral("After editing the lists, insert the removable media in each computer and run "
                            "the SETUP program that is on it. This will install the new lists. ")
           + QStringLiteral("But first, please select a removable media drive for list distribution. Make "
                            "sure the media is inserted.")
           + cr2
           + QStringLiteral("You may select < This Computer Only > if you do not need to distribute the "
                            "lists at this time.");
}

DriveWindow::DriveWindow(const DriveProvider &drives, Prompts &prompts, const QString &programFolder,
                         const QString &wordsFolder, bool constructionMode, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_drives(drives)
    , m_prompts(prompts)
    , m_programFolder(programFolder)
    , m_wordsFolder(wordsFolder)
    , m_construction(constructionMode)
{
    setObjectName(QStringLiteral("frmDrive"));
    auto *layout = new QVBoxLayout(this);

    auto *heading = new QLabel(QString::fromLatin1(kHeading), this);
    QFont big = heading->font();
    big.setPointSize(big.pointSize() + 6);
    big.setBold(true);
    heading->setFont(big);
    layout->addWidget(heading);

    m_explanation = new QLabel(this);
    m_explanation->setObjectName(QStringLiteral("Label1"));
    m_explanation->setWordWrap(true);
    // The label shows the CR characters of the text as line breaks.
    m_explanation->setText(explanation().replace(QChar(13), QChar(u'\n')));
    // Fixing the minimum height at the label's size hint keeps the list, which takes the stretch,
    // from squeezing the explanation.
    m_explanation->setMinimumHeight(m_explanation->sizeHint().height());
    layout->addWidget(m_explanation);

    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("lstDrives"));
    m_list->setAccessibleName(QStringLiteral("Drives"));
    layout->addWidget(m_list, 1);

    auto *buttons = new QHBoxLayout;
    m_edit = new QPushButton(QStringLiteral("Edit Lists"), this);
    m_edit->setObjectName(QStringLiteral("OKButton"));
    m_edit->setDefault(true);
    auto *cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    auto *manual = new QPushButton(QStringLiteral("Manual"), this);
    manual->setObjectName(QStringLiteral("Command6"));
    manual->setToolTip(QStringLiteral("Click here for instructions."));
    buttons->addWidget(m_edit);
    buttons->addWidget(cancel);
    buttons->addStretch();
    buttons->addWidget(manual);
    layout->addLayout(buttons);

    m_timer = new QTimer(this);
    m_timer->setInterval(kRefreshMs);
    connect(m_timer, &QTimer::timeout, this, &DriveWindow::refreshDrives);
    // A row change made by the teacher reaches driveClicked with reporting on. refreshDrives
    // blocks this signal and calls driveClicked itself with reporting off.
    connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) { driveClicked(row, true); });
    connect(m_edit, &QPushButton::clicked, this, &DriveWindow::editLists);
    connect(cancel, &QPushButton::clicked, this, &DriveWindow::cancelled);
    connect(manual, &QPushButton::clicked, this, &DriveWindow::helpRequested);

    resize(560, 480);
    // The timer is not started here; changeEvent starts it once the window becomes active.
    GET_BUILDINFO();
    refreshDrives();
}

void DriveWindow::GET_BUILDINFO()
{
    const IniFile ini(Settings::filePath(m_programFolder, false), QString::fromLatin1(Settings::kSection));
    setWindowTitle(QString::fromLatin1(ProgramTexts::kDesignTitle) + QStringLiteral(" Version ")
                   + ini.read(QString::fromLatin1(Settings::kBuildEditor)));
}

void DriveWindow::refreshDrives()
{
    const int selectedRow = m_list->currentRow();
    const QString selectedRoot = selectedRow > 0 && selectedRow <= m_listed.size()
                                     ? m_listed[selectedRow - 1].root
                                     : QString();
    m_listed = m_drives.removableDrives();
    {
        // Without the blocker, clear and addItems would fire currentRowChanged for passing rows,
        // and each refresh could pop up an error.
        const QSignalBlocker blocker(m_list);
        m_list->clear();
        m_list->addItems(DriveList::lines(m_listed));
    }
    if (m_list->count() > 0) {
        const int row = DriveList::lineOf(m_listed, selectedRoot);
        {
            const QSignalBlocker blocker(m_list);
            m_list->setCurrentRow(row);
        }
        // Reporting is off here, so a drive that stays unreadable does not bring up a message
        // every kRefreshMs (5000 ms). "Edit Lists" still stays off for it.
        driveClicked(row, false);
    } else {
        m_edit->setEnabled(false);
    }
}

void DriveWindow::driveClicked(int row, bool report)
{
    // The button starts off, and only the paths that reach the end of the method turn it back on.
    // Row 0, or -1 when nothing is selected, clears the folder, meaning this computer only.
    m_edit->setEnabled(false);
    if (row <= 0) {
        m_distribution.clear();
    } else if (row <= m_listed.size()) {
        m_distribution = m_listed[row - 1].root;
        // A root whose folder does not exist keeps m_distribution set but leaves "Edit Lists"
        // disabled.
        if (!QDir(m_distribution).exists()) {
            if (report)
                m_prompts.tell(QStringLiteral("Error"),
                               QString::fromLatin1(kCouldNotReadDrive) + QStringLiteral("the drive is not ready"),
                               Prompts::Icon::Critical);
            return;
        }
    }
    m_edit->setEnabled(true);
}

void DriveWindow::editLists()
{
    // A drive that is in place and readable holds at least one file; for this computer
    // only, the program's own folder is looked at.
    const QString probe = m_distribution.isEmpty() ? m_programFolder : m_distribution;
    // Each failed check asks OK/Cancel. OK checks the same folder again; Cancel leaves without
    // touching anything.
    while (!DistributionDrive::holdsAnyFile(probe)) {
        if (!m_prompts.okCancel(QString::fromLatin1(kAttention), QString::fromLatin1(kDriveNotFound),
                                Prompts::Icon::Question))
            return;
    }
    QString wordsOnDrive;
    if (!m_distribution.isEmpty()) {
        // The explanation is saved so that a failed copy can restore it. repaint draws " One
        // moment ..." at once, because prepare runs on this thread and no events are handled until
        // it returns.
        const QString text = m_explanation->text();
        m_explanation->setAlignment(Qt::AlignCenter);
        m_explanation->setText(QString::fromLatin1(kOneMoment));
        m_explanation->repaint();
        // The list is disabled and the timer stopped so that no refresh or click changes
        // m_distribution during the copy.
        m_list->setEnabled(false);
        m_timer->stop();
        const DistributionDrive::Result r = DistributionDrive::prepare(
            m_distribution, m_wordsFolder,
            m_construction ? QString() : DistributionDrive::installerOf(m_programFolder));
        if (!r.ok) {
            m_explanation->setAlignment(Qt::AlignLeft);
            m_explanation->setText(text);
            m_list->setEnabled(true);
            // The timer restarts only while the window is active; otherwise changeEvent starts it
            // on the next activation.
            if (isActiveWindow())
                m_timer->start();
            m_prompts.tell(QString::fromLatin1(kAttention), QString::fromLatin1(kCouldNotPrepareDrive) + r.error,
                           Prompts::Icon::Warning);
            return;
        }
        wordsOnDrive = r.wordsFolder;
    }
    // Setting m_chosen before emitting stops changeEvent from restarting the timer and stops
    // closeEvent from emitting cancelled.
    m_chosen = true;
    m_timer->stop();
    emit listsChosen(wordsOnDrive);
}

void DriveWindow::changeEvent(QEvent *event)
{
    // Once lists are chosen, activation changes leave the timer off.
    if (event->type() == QEvent::ActivationChange && !m_chosen) {
        if (isActiveWindow())
            m_timer->start();
        else
            m_timer->stop();
    }
    QWidget::changeEvent(event);
}

void DriveWindow::closeEvent(QCloseEvent *event)
{
    // Closing the window without choosing counts as Cancel.
    if (!m_chosen)
        emit cancelled();
    QWidget::closeEvent(event);
}

} // namespace drill
