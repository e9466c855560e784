/*
 * Draws each part of a run's screen by handing fixed boxes, rows and colour codes to the surface:
 * the flashed item, its place and review mark, key help, prompts, answers, and the pass and review
 * results. Result lines are also joined with newlines and passed to announce().
 */
#include "trainer/engine/runscreen.h"

#include "trainer/engine/surface.h"

#include <QStringList>

namespace drill {

void RunScreen::fill(const Box &box, int colour)
{
    m_surface.fillRect(box.left, box.top, box.right, box.bottom, colour);
}

void RunScreen::drawFrame()
{
    m_surface.drawExerciseFrame();
}

void RunScreen::clearAll()
{
    m_surface.repaintBackground();
}

FittedItem RunScreen::fit(const QString &item)
{
    // fitItem measures widths through this lambda, which asks the surface for the width of a text
    // in a given colour code.
    return fitItem(item, [this](const QString &text, int code) { return m_surface.textWidth(text, code); });
}

void RunScreen::showItem(const FittedItem &item)
{
    m_surface.showCentred(item.text, kItemRow, item.code);
}

void RunScreen::clearItem()
{
    m_surface.clearArea(kClearCode, kFlashArea);
}

void RunScreen::showPlace(int number, const QString &reviewMark)
{
    // The place box is always cleared. The old review mark is cleared only when no mark is given;
    // otherwise the new mark is drawn without clearing its box first.
    fill(kPlaceBox, kBackground);
    if (reviewMark.isEmpty())
        fill(kReviewMarkBox, kBackground);
    m_surface.drawText(kPlaceLeft, kPlaceRow, QString::number(number), kPromptCode);
    if (!reviewMark.isEmpty())
        m_surface.showCentred(reviewMark, kReviewMarkRow, kResultCode);
}

void RunScreen::showKeyHelp(const QString &first, const QString &second)
{
    m_surface.showCentred(first, kKeyHelpRow, kPromptCode);
    // The second help line goes on the answer row.
    m_surface.showCentred(second, kAnswerRow, kPromptCode);
}

void RunScreen::askForKey(const QString &text)
{
    clearPromptLine();
    m_surface.showCentred(text, kPromptLineRow, kPromptCode);
}

void RunScreen::clearPromptLine()
{
    m_surface.clearArea(kClearCode, kPromptLine);
}

void RunScreen::showAnswerLine(const QString &text)
{
    m_surface.showCentred(text, kAnswerRow, kPromptCode);
}

void RunScreen::showAnswerChoice(const QString &text)
{
    m_surface.showCentred(text, kAnswerRow, kSmallPromptCode);
}

void RunScreen::clearVerdict()
{
    fill(kVerdictBox, kBackground);
}

void RunScreen::clearAnswerRow()
{
    fill(kAnswerRowBox, kBackground);
}

void RunScreen::clearField()
{
    fill(kField, kBackground);
}

void RunScreen::showPassResult(const QString &headline, const QString &count, const QString &prompt)
{
    // The panel is filled first so that earlier text beneath it is covered. The lines are drawn
    // headline, prompt, count but announced headline, count, prompt.
    fill(kResultPanel, kPanelColour);
    m_surface.showCentred(headline, kHeadlineRow, kResultCode);
    m_surface.showCentred(prompt, kResultPromptRow, kResultCode);
    m_surface.showCentred(count, kCountRow, kResultCode);
    m_surface.announce(QStringList{headline, count, prompt}.join(QLatin1Char('\n')));
}

void RunScreen::showReviewResult(const QString &line, const QString &prompt)
{
    // Unlike the pass result, no panel fill comes before these lines.
    m_surface.showCentred(line, kReviewResultRow, kResultCode);
    m_surface.showCentred(prompt, kResultPromptRow, kResultCode);
    m_surface.announce(line + QLatin1Char('\n') + prompt);
}

} // namespace drill
