#pragma once
// The rule that judges a typed answer: the response, trimmed of spaces at both ends, must
// equal the expected answer exactly (case and inner spaces count). A wrong answer that
// differs only in spacing is told apart so the student can be told about spaces.
#include <QChar>
#include <QString>

namespace drill {

namespace AnswerCheck {

inline constexpr QChar kDivisionSign = QChar(0x00F7);

struct Verdict
{
    bool right = false;
    // Wrong, but equal to the expected answer once every character at or below the
    // space character is removed from both.
    bool onlySpacesDiffer = false;
};

// The response with leading and trailing spaces removed.
QString trimmed(const QString &response);

Verdict check(const QString &response, const QString &expected);

// The character a key press puts into the entry box: "/" types "÷" when the expected
// answer holds one.
QChar typedCharacter(QChar typed, const QString &expected);

} // namespace AnswerCheck

} // namespace drill
