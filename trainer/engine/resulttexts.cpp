/*
 * Builds result-screen lines and the points panel text from plain counts; the points text works in
 * half points derived from tenths.
 */
#include "trainer/engine/resulttexts.h"

namespace drill {

namespace ResultTexts {

QString correctLine(int correct)
{
    return QStringLiteral("You have ") + QString::number(correct) + QStringLiteral(" correct.");
}

QString missedOnReviewLine(int stillMissed)
{
    return QStringLiteral("Keep trying! You missed ") + QString::number(stillMissed)
        + QStringLiteral(" during review.");
}

QString pointsToday(int tenths)
{
    // A day below zero reads as the report's daily totals do: "-" takes the space's place.
    const int halves = qAbs(tenths) / 5;
    const QString sign = tenths < 0 && halves > 0 ? QStringLiteral("-") : QStringLiteral(" ");
    QString text = sign + QString::number(halves / 2);
    if (halves % 2 != 0) {
        const QChar half(0x00BD);
        if (halves == 1)
            text = sign.trimmed() + half;
        else
            text += half;
    }
    text += QStringLiteral(" point");
    // The word stays singular only for exactly one half or one whole point (halves 1 or 2).
    if (halves == 0 || halves > 2)
        text += u's';
    return text + QStringLiteral(" today");
}

int pointsFor(int correct)
{
    return correct / 5;
}

} // namespace ResultTexts

} // namespace drill
