#pragma once
// The records program's own windows that its flows open: the student information dialog,
// the result dialog, the busy window and the storage form. The flows talk only to this
// interface and to the shared prompts, so tests answer them from a script and the program
// answers them with its forms.
#include <QString>

namespace drill {

namespace Ui {

// What the student information dialog gave back.
struct StudentEntry
{
    bool cancelled = true;
    QString name;     // trimmed
    QString password; // trimmed, upper case
};

// Index of the result dialog's button.
enum class ResultChoice { MakeMore = 0, Exit = 1, MainWindow = 2 };

} // namespace Ui

class RecordsUi
{
public:
    virtual ~RecordsUi() = default;
    // The student information dialog with the name row and/or the password row.
    virtual Ui::StudentEntry askStudent(bool nameRow, bool passwordRow) = 0;
    virtual Ui::ResultChoice showResult(const QString &text) = 0;
    virtual void setBusy(bool busy) = 0;
    // The storage location form, modal; it writes the settings itself on "OK".
    virtual void showStorageForm() = 0;
    // The class overview, modal; it reads the students under the storage location.
    virtual void showClassOverview() = 0;
    // Called after anything that changes what the main window shows.
    virtual void refresh() = 0;
};

} // namespace drill
