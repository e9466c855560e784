#include "trainer/engine/resulttexts.h"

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
    const int halves = tenths / 5;
    QString text = u' ' + QString::number(halves / 2);
    if (halves % 2 != 0) {
        const QChar half(0x00BD);
        if (halves == 1)
            text = half;
        else
            text += half;
    }
    text += QStringLiteral(" point");
    if (halves == 0 || halves > 2)
        text += u's';
    return text + QStringLiteral(" today");
}

int pointsFor(int correct)
{
    return correct / 5;
}

} // namespace ResultTexts
