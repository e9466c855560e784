#pragma once
// The exercise options of the signed-in student for the loaded list: twelve small
// integers (flash and pause speed, randomize and repeat for each activity, typed answers,
// speaking). The flash loop, the answer checker and the steps read them from here.
#include "trainer/engine/activity.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <array>

namespace drill {

class OptionTable
{
public:
    static constexpr int kSize = 12;

    enum Index {
        Unused = 0,
        ReciteFlashSpeed = 1,
        RecitePauseSpeed = 2,
        ReciteRandomize = 3,
        ReciteRepeat = 4,
        SpellingFlashSpeed = 5,
        SpellingPauseSpeed = 6,
        SpellingRandomize = 7,
        SpellingRepeat = 8,
        TypeAnswers = 9,
        SpellingSpeak = 10,
        ReciteSpeak = 11,
    };

    // Values of Type Answers (9).
    enum TypeAnswersValue { WriteAnswers = 0, TypeItems = 1, TypePairedItem = 2 };
    // Values of both Speak options (10, 11).
    enum SpeakValue { SpeakNo = 0, SpeakYes = 1, SpeakOnly = 2 };

    // Per-panel option number k of "option of the current panel".
    enum PanelOption { FlashSpeed = 0, PauseSpeed = 1, Randomize = 2, Repeat = 3, TypeAnswer = 4, Speak = 5 };

    int value(int index) const;
    void setValue(int index, int value);

    // The sign-in defaults; indexes 0 and 9 keep their value.
    void setDefaults();

    // Option k of the panel of the activity: index k + 1 for Recite, k + 5 for Spelling,
    // k itself for any other activity.
    int ofPanel(int activity, int k) const;
    static int panelIndex(int activity, int k);

    // The twelve values as one byte each (indexes 0 to 11), and back.
    QByteArray toBytes() const;
    void setFromBytes(QByteArrayView bytes);

    bool operator==(const OptionTable &) const = default;

private:
    std::array<int, kSize> m_values{};
};

// How each option is shown: sliders with their range and value text, button groups with
// their values. Shared by the panels and the refresh rules, so both agree.
namespace OptionRules {

enum class SliderKind { Speed, Repeat };

bool isSlider(int index);
SliderKind sliderKind(int index);
int sliderMinimum(int index);
int sliderMaximum(int index);
// "WAIT"/number for speeds; "NO", "ONCE", "TWICE", "n TIMES" for repeat counts.
QString sliderText(SliderKind kind, int value);
// Tag of a slider ("PS" speed, "RL" repeat).
QString sliderTag(SliderKind kind);

// The five options shown as button groups.
bool isButtonOption(int index);

} // namespace OptionRules

} // namespace drill
