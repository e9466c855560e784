#pragma once
// The result of an operation that reports failures through the trainer's error reporter:
// success, or the error texts to show in turn. Each text keeps its first-character
// action code ("#" back to sign-in, " " back to the menu, ...); a text may carry the
// system's description of the failure that caused it, which the reporter appends.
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

private:
    QList<ErrorText> m_errors;
};

// Outcome of a file step: success, or the system's text of the error.
struct FileStatus
{
    bool ok = true;
    QString error;
    explicit operator bool() const { return ok; }
    static FileStatus failed(const QString &error) { return FileStatus{false, error}; }
};

} // namespace drill
