/*
 * Turns the option table into the settings of one run and packs those settings into the seven
 * codes of the session record. Only Recite and Spelling read any options; for every other activity
 * the settings keep their defaults apart from the activity and the list number.
 */
#include "trainer/engine/runsettings.h"

#include "trainer/engine/optiontable.h"

namespace drill {

RunSettings RunSettings::fromOptions(const OptionTable &table, int activity, int listNumber)
{
    RunSettings s;
    s.activity = Activity::Code(activity);
    s.listNumber = listNumber;
    if (activity != Activity::Recite && activity != Activity::Spelling)
        return s;
    s.flashSpeed = table.ofPanel(activity, OptionTable::FlashSpeed);
    s.pauseSpeed = table.ofPanel(activity, OptionTable::PauseSpeed);
    s.randomize = table.ofPanel(activity, OptionTable::Randomize) != 0;
    s.repeat = table.ofPanel(activity, OptionTable::Repeat);
    // Only Spelling reads the answer mode, so a Recite run keeps typeAnswers at 0.
    if (activity == Activity::Spelling) {
        s.typeAnswers = table.value(OptionTable::TypeAnswers);
        s.speak = table.value(OptionTable::SpellingSpeak);
    } else {
        s.speak = table.value(OptionTable::ReciteSpeak);
    }
    return s;
}

std::array<quint8, 7> RunSettings::summary() const
{
    constexpr quint8 kYes = 255, kNo = 254, kOnly = 245, kTest = 246, kNothing = 241;
    // Clamping to 0..127 keeps a number from reaching the codes from 241 up; 200 becomes 127 and
    // -3 becomes 0.
    const auto number = [](int v) { return quint8(qBound(0, v, 127)); };
    const auto speakCode = [&](int v) { return v == 2 ? kOnly : v == 1 ? kYes : kNo; };
    // A repeat of 0 is stored as the no code rather than as the number 0.
    const quint8 repeatCode = repeat == 0 ? kNo : number(repeat);
    if (activity == Activity::Recite) {
        return {number(flashSpeed), number(pauseSpeed), randomize ? kYes : kNo, repeatCode,
                speakCode(speak), kNothing, kNothing};
    }
    // Spelling puts the answer mode fifth and Speak sixth, where Recite has Speak fifth and two
    // empty codes after it.
    const quint8 answers = typeAnswers == 2 ? kTest : typeAnswers == 1 ? kYes : kNo;
    return {number(flashSpeed), number(pauseSpeed), randomize ? kYes : kNo, repeatCode,
            answers, speakCode(speak), kNothing};
}

} // namespace drill
