/*
 * Implements the help window: a QTextBrowser for local HTML pages, with Back and Close buttons,
 * sized to a share of the screen. showPage reuses a visible viewer among the top-level windows or
 * builds a new one, then loads the page and brings the window to the front. The window deletes
 * itself on close, so a viewer lives from the showPage that creates it until it is closed.
 */
#include "common/ui/helpviewer.h"

#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace drill {

namespace {
// Share of the screen the viewer covers when it opens.
constexpr double kScreenShare = 0.6;
} // namespace

HelpViewer::HelpViewer(QWidget *owner)
    : QWidget(owner ? owner->window() : nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("frmHelp"));
    setAttribute(Qt::WA_DeleteOnClose);

    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("txtHelp"));
    // Pages of the installation open here; addresses on the web go to the system.
    m_browser->setOpenExternalLinks(true);

    m_back = new QPushButton(QStringLiteral("&Back"), this);
    m_back->setObjectName(QStringLiteral("cmdHelpBack"));
    m_back->setEnabled(false);
    auto *close = new QPushButton(QStringLiteral("&Close"), this);
    close->setObjectName(QStringLiteral("cmdHelpClose"));
    connect(m_back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
    // Back is enabled only while the browser has history to go back to.
    connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QPushButton::setEnabled);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    // The title is the page's HTML title, or the file name when the page has none.
    connect(m_browser, &QTextBrowser::sourceChanged, this, [this] {
        const QString title = m_browser->documentTitle();
        setWindowTitle(title.isEmpty() ? m_browser->source().fileName() : title);
    });

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_back);
    buttons->addStretch(1);
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_browser, 1);
    layout->addLayout(buttons);

    // Example: an available area of 1600 × 900 gives a 960 × 540 window centred on it.
    if (const QScreen *screen = owner ? owner->screen() : QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        const QSize size(int(area.width() * kScreenShare), int(area.height() * kScreenShare));
        setGeometry(QRect(area.center() - QPoint(size.width() / 2, size.height() / 2), size));
    }
}

HelpViewer *HelpViewer::showPage(const QString &path, QWidget *owner)
{
    HelpViewer *viewer = nullptr;
    // A viewer closed a moment ago is hidden and about to be deleted: it is not reused.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        auto *open = qobject_cast<HelpViewer *>(window);
        if (open && open->isVisible()) {
            viewer = open;
            break;
        }
    }
    if (!viewer)
        viewer = new HelpViewer(owner);
    viewer->setPage(path);
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
    return viewer;
}

void HelpViewer::setPage(const QString &path)
{
    const QUrl page = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
    // Absolute file URLs are compared, so a relative path and an absolute path to the shown page
    // match, and that page is not loaded again.
    if (m_browser->source() != page)
        m_browser->setSource(page);
}

} // namespace drill
