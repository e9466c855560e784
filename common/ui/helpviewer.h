#pragma once
// The program's own window for its help pages: shows an HTML page of the installation and
// follows the links between the pages, for a computer with no program that shows them.
// One viewer is open at a time; asking again shows the page in it and raises it.
#include <QWidget>

class QPushButton;
class QTextBrowser;

namespace drill {

class HelpViewer : public QWidget
{
    Q_OBJECT
public:
    // Shows `path` in the open viewer, or in a new one owned by `owner`'s window (a window
    // of its own without an owner). The viewer deletes itself when it is closed.
    static HelpViewer *showPage(const QString &path, QWidget *owner = nullptr);

    QTextBrowser *browser() const { return m_browser; }

private:
    explicit HelpViewer(QWidget *owner);
    void setPage(const QString &path);

    QTextBrowser *m_browser = nullptr;
    QPushButton *m_back = nullptr;
};

} // namespace drill
