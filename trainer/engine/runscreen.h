#pragma once
// Where a flash run draws: the named places of the run screen (the flash area and its item
// row, the place box, the answer row, the prompt line, the result panel) and one drawing
// operation for each thing a run shows there, in the text style that place uses. The run
// decides what to show and when; this plan alone knows where and how it is drawn.
#include "trainer/engine/textstyle.h"

#include <QString>

namespace drill {

class Surface;

class RunScreen
{
public:
    explicit RunScreen(Surface &surface) : m_surface(surface) {}

    // The start of a run: the cleared field with the frame around the flash area.
    void drawFrame();
    // The end of a run: the whole surface back to the background.
    void clearAll();

    // The largest style an item fits the flash area in, or the "too long" text.
    FittedItem fit(const QString &item);
    // Flashes a fitted item on the item row; clears the flash area again.
    void showItem(const FittedItem &item);
    void clearItem();

    // The item's place number (1 for the first) in its box. On a review `reviewMark` is
    // shown above the flash area; an empty mark clears that line instead.
    void showPlace(int number, const QString &reviewMark);

    // The two lines that tell the keys of a written answer.
    void showKeyHelp(const QString &first, const QString &second);
    // Clears the prompt line and asks there for a key; clears the prompt line.
    void askForKey(const QString &text);
    void clearPromptLine();

    // A line on the answer row: prompts, warnings and verdicts. The choice offered after a
    // second wrong answer is longer and comes in the small style.
    void showAnswerLine(const QString &text);
    void showAnswerChoice(const QString &text);
    // Clears the middle of the answer row, where a verdict stands; clears the whole row.
    void clearVerdict();
    void clearAnswerRow();

    // The result screen: the field cleared; the result of a first pass on its panel (the
    // headline, the count of correct items, the key to press); the result of a review.
    void clearField();
    void showPassResult(const QString &headline, const QString &count, const QString &prompt);
    void showReviewResult(const QString &line, const QString &prompt);

private:
    // A rectangle in drawing units, by its edges as Surface::fillRect takes them.
    struct Box
    {
        double left;
        double top;
        double right;
        double bottom;
    };

    // Palette colours of cleared places and of the result panel; the colour code that
    // clears a named area to the background.
    static constexpr int kBackground = 0;
    static constexpr int kPanelColour = 2;
    static constexpr int kClearCode = 0;

    // Size codes: prompts, verdicts and the place number; the small style of the long
    // retry choice; result lines and the review mark.
    static constexpr int kPromptCode = 3;
    static constexpr int kSmallPromptCode = 13;
    static constexpr int kResultCode = 1;

    // The flash area (named area 4) inside the frame, and the row its item stands on.
    static constexpr int kFlashArea = 4;
    static constexpr double kItemRow = 108;
    // The place number: its box below the frame and where the number starts.
    static constexpr Box kPlaceBox{155, 142, 174, 152};
    static constexpr double kPlaceLeft = 155;
    static constexpr double kPlaceRow = 150;
    // The review mark above the frame.
    static constexpr Box kReviewMarkBox{140, 30, 180, 39};
    static constexpr double kReviewMarkRow = 40;
    // The key help of written answers: the line above the answer row, then the answer row.
    static constexpr double kKeyHelpRow = 170;
    // The answer row: its baseline, the whole row and the verdict's middle part of it.
    static constexpr double kAnswerRow = 180;
    static constexpr Box kAnswerRowBox{10, 171, 311, 183};
    static constexpr Box kVerdictBox{40, 171, 279, 183};
    // The prompt line at the foot (named area 5) and the row of its text.
    static constexpr int kPromptLine = 5;
    static constexpr double kPromptLineRow = 190;
    // The result screen: the exercise field, a first pass's panel and the rows of its
    // lines, and the row of a review's result.
    static constexpr Box kField{4, 16, 315, 195};
    static constexpr Box kResultPanel{25, 70, 294, 129};
    static constexpr double kHeadlineRow = 83;
    static constexpr double kCountRow = 100;
    static constexpr double kResultPromptRow = 117;
    static constexpr double kReviewResultRow = 90;

    void fill(const Box &box, int colour);

    Surface &m_surface;
};

} // namespace drill
