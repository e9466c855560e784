#pragma once
// Answers the editor's questions from a script and records everything it was shown.
#include "listwright/editorprompts.h"

#include <QList>
#include <QString>

#include <optional>

using namespace drill;

class ScriptedPrompts : public EditorPrompts
{
public:
    struct Shown
    {
        QString title;
        QString text;
        Icon icon = Icon::None;
        QString defaultText; // the answer a text prompt offered
    };

    QList<Shown> shown;                     // messages and questions, in order
    QList<bool> answers;                    // Yes/No and OK/Cancel answers; none left: No/Cancel
    QList<std::optional<QString>> texts;    // text answers; none left: Cancel

    void message(const QString &title, const QString &text, Icon icon) override
    {
        shown << Shown{title, text, icon};
    }
    bool yesNo(const QString &title, const QString &text, Icon icon) override
    {
        shown << Shown{title, text, icon};
        return !answers.isEmpty() && answers.takeFirst();
    }
    bool okCancel(const QString &title, const QString &text, Icon icon) override
    {
        shown << Shown{title, text, icon};
        return !answers.isEmpty() && answers.takeFirst();
    }
    std::optional<QString> askText(const QString &title, const QString &prompt, const QString &defaultText) override
    {
        shown << Shown{title, prompt, Icon::None, defaultText};
        return texts.isEmpty() ? std::nullopt : texts.takeFirst();
    }

    QStringList shownTexts() const
    {
        QStringList out;
        for (const Shown &s : shown)
            out << s.text;
        return out;
    }
    QString lastText() const { return shown.isEmpty() ? QString() : shown.last().text; }
};
