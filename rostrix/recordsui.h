#pragma once
// What the records program asks of its user: message boxes, the student information
// dialog, the password and text prompts, the result dialog, the busy window and the
// storage form. The program's flows talk only to this interface, so tests answer them
// from a script and the program answers them with its forms.
#include <QString>

#include <optional>

namespace drill {

namespace Ui {

enum class Buttons { Ok, OkCancel, YesNo };
enum class Icon { None, Information, Warning, Question };
enum class Answer { Ok, Cancel, Yes, No };

struct Message
{
    QString title;
    QString text;
    Buttons buttons = Buttons::Ok;
    Icon icon = Icon::Warning;
    // The button that Enter presses; none leaves the first button the default.
    std::optional<Answer> defaultAnswer = std::nullopt;
};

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

// Message boxes only: what the storage form and the dialogs need.
class Messenger
{
public:
    virtual ~Messenger() = default;
    virtual Ui::Answer message(const Ui::Message &message) = 0;
};

class RecordsUi : public Messenger
{
public:
    // The student information dialog with the name row and/or the password row.
    virtual Ui::StudentEntry askStudent(bool nameRow, bool passwordRow) = 0;
    // The settings password prompt; no value when cancelled.
    virtual std::optional<QString> askSettingsPassword() = 0;
    // A single-line text prompt; the empty text when cancelled.
    virtual QString askText(const QString &prompt) = 0;
    virtual Ui::ResultChoice showResult(const QString &text) = 0;
    virtual void setBusy(bool busy) = 0;
    // The storage location form, modal; it writes the settings itself on "OK".
    virtual void showStorageForm() = 0;
    // Called after anything that changes what the main window shows.
    virtual void refresh() = 0;
};

} // namespace drill
