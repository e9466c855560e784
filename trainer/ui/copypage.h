#pragma once
// Copy mode (picCopy): the teacher ticks lists of the giving student, names a receiving
// student by password (folder storage) or by the disk in the drive (disk storage), and
// copies; any number of copies until "Finished". Fills the main window's copy panel.
#include "common/outcome.h"
#include "common/storagesettings.h"
#include "common/usermessage.h"
#include "trainer/lists/listcopy.h"

#include <QObject>

#include <memory>

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QWidget;

namespace drill {

class CopyPage : public QObject
{
    Q_OBJECT

public:
    static constexpr const char *kTitle = kAttention;
    static constexpr char kFolderStep3[] = "Then click here and enter student password to receive lists.";
    static constexpr char kDiskStep3[] =
        "Then remove Student Disk and insert disk to receive lists. When ready click this button.";

    // A line of the list menu: its text and list number.
    struct Entry
    {
        QString text;
        int list = 0;
    };

    // What the page asks of the program around it: message boxes titled "Attention",
    // failures for the trainer's error reporter, the receiving folder and the end of copy
    // mode. ReportAndCopy implements it.
    class Host
    {
    public:
        virtual ~Host() = default;
        virtual void message(ListCopier::Result::Icon icon, const QString &title, const QString &text) = 0;
        virtual void reportErrors(const Outcome &errors) = 0;
        // The folder a copy computed; it becomes the trainer's current student folder.
        virtual void receivingFolder(const QString &folder) = 0;
        // "Finished": back to the sign-in prompt.
        virtual void finished() = 0;
    };

    CopyPage(QWidget *panel, Host &host);
    ~CopyPage() override;
    QWidget *panel() const { return m_panel; }

    // Enter copy mode: lists the entries, takes a copy of the giver's list file into the
    // work folder and shows the page. False (with the "Error copying lists: " message
    // shown) when the list file cannot be copied; the page then stays hidden.
    bool enter(const QList<Entry> &entries, const StorageSettings &storage, const QString &giverFolder,
               const QString &workFolder);

    // The Copy button.
    void copyLists();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void toggle(QListWidgetItem *item);
    QList<int> tickedLists() const;
    void show(ListCopier::Result::Icon icon, const QString &text);

    QWidget *m_panel;
    Host &m_host;
    QListWidget *m_lists = nullptr;
    QLabel *m_step3 = nullptr;
    QLineEdit *m_password = nullptr;
    QPushButton *m_copy = nullptr;
    QPushButton *m_finished = nullptr;
    StorageSettings m_storage;
    std::unique_ptr<ListCopier> m_copier;
};

} // namespace drill
