#pragma once
// The texts of a run's result screen and of the status bar's points panel.
#include <QString>

namespace drill {

namespace ResultTexts {

inline constexpr char kTryForMastery[] = "Try for mastery.";
inline constexpr char kPressToReview[] = "Press any key to review.";
inline constexpr char kExcellent[] = "Excellent!";
inline constexpr char kPressAnyKey[] = "Press any key.";
inline constexpr char kAllCorrectOnReview[] = "Very good. All correct upon review.";

// "You have 8 correct."
QString correctLine(int correct);
// "Keep trying! You missed 2 during review."
QString missedOnReviewLine(int stillMissed);

// The points panel for a day's point tenths: " 0 points today", "½ point today",
// " 1 point today", " 1½ points today" (the leading space is kept); below zero "-" stands
// in the space's place: "-½ point today", "-1½ points today".
QString pointsToday(int tenths);

// Points of a scored first result: one for every five items right at the first try.
int pointsFor(int correct);

} // namespace ResultTexts

} // namespace drill
