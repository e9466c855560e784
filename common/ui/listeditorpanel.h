#pragma once
// The list editing panel both programs carry: the item box (one item per line) with its
// live status line, the title box, the list type buttons with their help frame, and the
// Save and Cancel buttons. The trainer and the master list editor each wrap it with what
// only they have and tell it their extras; the panel itself writes no file and asks no
// question.
#include <QChar>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class QBoxLayout;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace drill {

class ListEditorPanel : public QWidget
{
    Q_OBJECT
public:
    // What differs between the programs that carry the panel.
    struct Extras
    {
        QString cancelName;     // object name of the Cancel button
        QString tooLongWarning; // shown while the item at the cursor is too long to flash
        QString typeHelpNote;   // a paragraph put before the list type help; empty for none
    };
    // Width of an item in units of the flash measure.
    using Measure = std::function<int(const QString &)>;

    explicit ListEditorPanel(const Extras &extras, QWidget *parent = nullptr);

    void setMeasure(Measure measure);

    // Shows a list; the unsaved-changes flag becomes "N".
    void setList(const QString &title, const QStringList &items, QChar typeLetter);
    void clearList();

    QString title() const;
    // The item box text with every line break as CR LF, as the list writers take it.
    QString itemText() const;
    QChar typeLetter() const;
    void setTypeLetter(QChar letter);

    // Locks the item and title boxes and disables the type frame.
    void setReadOnly(bool readOnly);
    bool isReadOnly() const { return m_readOnly; }

    // The unsaved-changes flag, kept as the Save button's tag ("Y"/"N").
    bool hasChanges() const;
    void setChanges(bool changed);

    int itemNumber() const { return m_itemNumber; }
    int totalItems() const { return m_totalItems; }
    bool isWarningShown() const;

    // Focus to the item box when the title box holds text, else to the title box.
    void focusFirstField();

    QPlainTextEdit *itemBox() const { return m_items; }
    QLineEdit *titleBox() const { return m_title; }
    QPushButton *saveButton() const { return m_save; }
    QPushButton *cancelButton() const { return m_cancel; }
    QGroupBox *typeFrame() const { return m_typeFrame; }
    // A row under the title box where a program adds controls of its own.
    QBoxLayout *extrasLayout() const { return m_extras; }

public slots:
    void updateStatus();
    void openTypeHelp();

signals:
    void saveRequested();
    void cancelRequested();
    // The item box changed (the unsaved-changes flag is now "Y").
    void itemsEdited();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void onItemsChanged();
    void limitItemBox();

    Measure m_measure;
    bool m_readOnly = false;
    bool m_loading = false;
    int m_itemNumber = 1;
    int m_totalItems = 0;

    QPlainTextEdit *m_items = nullptr;
    QLineEdit *m_title = nullptr;
    QGroupBox *m_typeFrame = nullptr;
    QRadioButton *m_type[3] = {};
    QPushButton *m_typeHelpButton = nullptr;
    QFrame *m_typeHelp = nullptr;
    QLabel *m_position = nullptr;
    QLabel *m_words = nullptr;
    QLabel *m_warning = nullptr;
    QPushButton *m_save = nullptr;
    QPushButton *m_cancel = nullptr;
    QBoxLayout *m_extras = nullptr;
};

} // namespace drill
