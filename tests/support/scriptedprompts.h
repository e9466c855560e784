#pragma once
// Answers a program's messages and questions from a script and records everything it was
// shown, for the tests of every area.
#include "common/ui/prompts.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <optional>

using namespace drill;

class ScriptedPrompts : public Prompts
{
public:
    enum class Kind { Message, Question, Text };
    struct Shown
    {
        Kind kind = Kind::Message;
        QString title;
        QString text; // the message, the question or the text prompt
        Buttons buttons = Buttons::Ok;
        Icon icon = Icon::None;
        std::optional<Answer> defaultAnswer = std::nullopt;
        QString defaultText = QString(); // the text a text prompt offered
        Entry entry = Entry::Plain;
    };

    QList<Shown> shown; // messages, questions and text prompts, in order
    // Answers to message boxes with two buttons and to the Yes/No question, in order. A box
    // with only OK is answered OK. None left: No or Cancel, and the text is noted in
    // `unanswered`.
    QList<Answer> answers;
    QList<std::optional<QString>> texts; // text answers; none left: Cancel
    QStringList unanswered;

    Answer message(const Message &m) override
    {
        shown << Shown{Kind::Message, m.title, m.text, m.buttons, m.icon, m.defaultAnswer};
        if (m.buttons == Buttons::Ok)
            return Answer::Ok;
        if (answers.isEmpty()) {
            unanswered << m.text;
            return m.buttons == Buttons::YesNo ? Answer::No : Answer::Cancel;
        }
        return answers.takeFirst();
    }
    bool confirm(const QString &question, QPoint) override
    {
        shown << Shown{Kind::Question, QString(), question, Buttons::YesNo, Icon::None};
        if (answers.isEmpty()) {
            unanswered << question;
            return false;
        }
        return answers.takeFirst() == Answer::Yes;
    }
    std::optional<QString> askText(const QString &title, const QString &prompt, const QString &defaultText,
                                   Entry entry) override
    {
        shown << Shown{Kind::Text, title, prompt, Buttons::OkCancel, Icon::None, std::nullopt, defaultText, entry};
        return texts.isEmpty() ? std::nullopt : texts.takeFirst();
    }

    // What was shown of one kind.
    QList<Shown> shownOf(Kind kind) const
    {
        QList<Shown> out;
        for (const Shown &s : shown)
            if (s.kind == kind)
                out << s;
        return out;
    }
    QList<Shown> messages() const { return shownOf(Kind::Message); }
    QList<Shown> textPrompts() const { return shownOf(Kind::Text); }
    // The texts of the message boxes; with `icon`, of those with that icon only.
    QStringList messageTexts(std::optional<Icon> icon = std::nullopt) const
    {
        QStringList out;
        for (const Shown &s : shown)
            if (s.kind == Kind::Message && (!icon || s.icon == *icon))
                out << s.text;
        return out;
    }
    QStringList messageTitles() const
    {
        QStringList out;
        for (const Shown &s : messages())
            out << s.title;
        return out;
    }
    // The Yes/No questions.
    QStringList questions() const
    {
        QStringList out;
        for (const Shown &s : shownOf(Kind::Question))
            out << s.text;
        return out;
    }
    // The text of everything shown, in order.
    QStringList shownTexts() const
    {
        QStringList out;
        for (const Shown &s : shown)
            out << s.text;
        return out;
    }
    QString lastText() const { return shown.isEmpty() ? QString() : shown.last().text; }
};
