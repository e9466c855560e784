#pragma once
// The small questions and messages the shell puts to the user. The program shows real
// dialogs; tests answer them without a screen.
#include <QPoint>
#include <QString>

class QWidget;

namespace drill {

class Prompter
{
public:
    virtual ~Prompter() = default;
    // Yes or No; `at` is the dialog's top left corner relative to the main window.
    virtual bool confirm(const QString &question, QPoint at) = 0;
    // Message box with a warning icon and an OK button.
    virtual void warn(const QString &title, const QString &text) = 0;
    // Message box with an information icon and an OK button.
    virtual void inform(const QString &title, const QString &text) = 0;
    // Message box with a stop icon and an OK button, for a failure the program ends on.
    virtual void stop(const QString &title, const QString &text) = 0;

    struct TextAnswer
    {
        bool accepted = false;
        QString text; // without surrounding spaces
    };
    // The one-line text entry for a teacher's password (typed letters upper-cased and
    // masked). A prompter that cannot ask answers Cancel.
    virtual TextAnswer askForText(const QString & /*prompt*/, const QString & /*title*/,
                                  const QString & /*defaultText*/)
    {
        return {};
    }
};

inline constexpr char kAttentionTitle[] = "Attention";

} // namespace drill
