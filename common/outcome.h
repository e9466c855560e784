#pragma once
// The one result type of the programs' operations: success, or the error texts to show in
// turn. Each text keeps its first-character action code ("#" back to sign-in, " " back to
// the menu, ...), which the trainer's error reporter acts on; a text may carry the system's
// description of the failure that caused it, which the reporter appends. A failed file step
// carries only that description until its caller adds the text.
#include <QList>
#include <QString>

namespace drill {

struct ErrorText
{
    QString text;        // first character is the action code
    QString systemError; // the system's description, or empty
};

class Outcome
{
public:
    Outcome() = default;
    static Outcome success() { return Outcome(); }
    static Outcome failure(const QString &text, const QString &systemError = QString())
    {
        Outcome o;
        o.m_errors.append(ErrorText{text, systemError});
        return o;
    }
    // A failed step of a file operation: only the system's description of the failure, to
    // which the caller that knows what the step was for adds its own text.
    static Outcome fileFailure(const QString &systemError) { return failure(QString(), systemError); }
    // Adds a further text, shown after the earlier ones.
    Outcome &then(const QString &text, const QString &systemError = QString())
    {
        m_errors.append(ErrorText{text, systemError});
        return *this;
    }

    bool ok() const { return m_errors.isEmpty(); }
    explicit operator bool() const { return ok(); }
    const QList<ErrorText> &errors() const { return m_errors; }
    // The first text (empty on success); enough where only one is ever given.
    QString text() const { return m_errors.isEmpty() ? QString() : m_errors.first().text; }
    // The system's description given with the first text (empty on success).
    QString systemError() const { return m_errors.isEmpty() ? QString() : m_errors.first().systemError; }

private:
    QList<ErrorText> m_errors;
};

} // namespace drill
