/*
 * Judges a typed answer. trimmed() strips only space characters from both ends, check() compares
 * exactly and, on a miss, compares again with blanks removed, and typedCharacter() maps "/" to the
 * division sign.
 */
#include "trainer/engine/answercheck.h"

namespace drill {

namespace AnswerCheck {

namespace {

QString withoutBlanks(const QString &text)
{
    QString kept;
    kept.reserve(text.size());
    for (QChar c : text) {
        // Tabs and control characters count as blanks as well, so "a\tb" and "a b" both reduce to
        // "ab".
        if (c.unicode() > 32)
            kept.append(c);
    }
    return kept;
}

} // namespace

QString trimmed(const QString &response)
{
    qsizetype first = 0;
    qsizetype last = response.size();
    // Only U+0020 is stripped, so a tab at either end stays and makes the answer wrong.
    while (first < last && response.at(first) == u' ')
        ++first;
    while (last > first && response.at(last - 1) == u' ')
        --last;
    return response.mid(first, last - first);
}

Verdict check(const QString &response, const QString &expected)
{
    const QString given = trimmed(response);
    Verdict verdict;
    verdict.right = given == expected;
    verdict.onlySpacesDiffer = !verdict.right && withoutBlanks(given) == withoutBlanks(expected);
    return verdict;
}

QChar typedCharacter(QChar typed, const QString &expected)
{
    if (typed == u'/' && expected.contains(kDivisionSign))
        return kDivisionSign;
    return typed;
}

} // namespace AnswerCheck

} // namespace drill
