#pragma once
// The small windows of the records program: the student information dialog, the result
// dialog and the busy window.
#include "rostrix/recordsui.h"

#include <QDialog>

class QLabel;
class QLineEdit;

namespace drill {

class Prompts;

// "Enter Student Information": a name row, a password row, or both.
class StudentEntryDialog : public QDialog
{
    Q_OBJECT
public:
    explicit StudentEntryDialog(Prompts &prompts, QWidget *parent = nullptr);

    // Shows the rows asked for, sets the instruction and puts the focus in the first box.
    void prepare(bool nameRow, bool passwordRow);
    // The entry of the last "OK" or "Cancel".
    Ui::StudentEntry result() const { return m_result; }
    // prepare, then modal; both boxes are emptied afterwards.
    Ui::StudentEntry ask(bool nameRow, bool passwordRow);

private:
    void okClicked();
    void nameEntered();

    Prompts &m_prompts;
    QLabel *m_nameLabel = nullptr;
    QLineEdit *m_name = nullptr;
    QLabel *m_passwordLabel = nullptr;
    QLineEdit *m_password = nullptr;
    QLabel *m_instruction = nullptr;
    bool m_nameRow = true;
    bool m_passwordRow = true;
    Ui::StudentEntry m_result;
};

// The result of making: "Make More", "Exit" or "Main Window".
class MakeResultDialog : public QDialog
{
    Q_OBJECT
public:
    explicit MakeResultDialog(QWidget *parent = nullptr);
    void setMessage(const QString &text);
    Ui::ResultChoice choice() const { return m_choice; }
    Ui::ResultChoice ask(const QString &text);

private:
    QLabel *m_message = nullptr;
    Ui::ResultChoice m_choice = Ui::ResultChoice::MainWindow;
};

// "Just a moment ...", shown while files are written.
class BusyWindow : public QDialog
{
    Q_OBJECT
public:
    explicit BusyWindow(QWidget *parent = nullptr);
};

} // namespace drill
