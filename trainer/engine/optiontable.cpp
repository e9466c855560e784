/*
 * Holds the twelve option values as ints and converts them to and from the twelve bytes of an
 * options record. Indexes outside 0..11 are ignored on write and read as 0. OptionRules says how
 * each index is shown: a speed or repeat slider with its range and text, or a button group.
 */
#include "trainer/engine/optiontable.h"

namespace drill {

int OptionTable::value(int index) const
{
    return index >= 0 && index < kSize ? m_values[static_cast<size_t>(index)] : 0;
}

void OptionTable::setValue(int index, int value)
{
    if (index >= 0 && index < kSize)
        m_values[static_cast<size_t>(index)] = value;
}

void OptionTable::setDefaults()
{
    m_values[ReciteFlashSpeed] = 6;
    m_values[RecitePauseSpeed] = 5;
    m_values[ReciteRandomize] = 0;
    m_values[ReciteRepeat] = 0;
    m_values[SpellingFlashSpeed] = 6;
    m_values[SpellingPauseSpeed] = 5;
    m_values[SpellingRandomize] = 1;
    m_values[SpellingRepeat] = 0;
    m_values[SpellingSpeak] = 1;
    m_values[ReciteSpeak] = 1;
}

int OptionTable::panelIndex(int activity, int k)
{
    // Example: k = Repeat (3) gives index 4, ReciteRepeat, for Recite and index 8, SpellingRepeat,
    // for Spelling.
    if (activity == Activity::Recite)
        return k + 1;
    if (activity == Activity::Spelling)
        return k + 5;
    return k;
}

int OptionTable::ofPanel(int activity, int k) const
{
    return value(panelIndex(activity, k));
}

QByteArray OptionTable::toBytes() const
{
    QByteArray bytes(kSize, '\0');
    // Each value keeps only its low byte, so values outside 0..255 change on a round trip: 300 is
    // stored as 44, and -1 as 255.
    for (int i = 0; i < kSize; ++i)
        bytes[i] = static_cast<char>(static_cast<unsigned char>(m_values[static_cast<size_t>(i)]));
    return bytes;
}

void OptionTable::setFromBytes(QByteArrayView bytes)
{
    // Clearing first leaves options past the end of a short view at 0. Bytes beyond twelve are
    // ignored, and each byte reads back as 0..255.
    m_values.fill(0);
    for (int i = 0; i < kSize && i < bytes.size(); ++i)
        m_values[static_cast<size_t>(i)] = static_cast<unsigned char>(bytes[i]);
}

namespace OptionRules {

bool isSlider(int index)
{
    switch (index) {
    case OptionTable::ReciteFlashSpeed:
    case OptionTable::RecitePauseSpeed:
    case OptionTable::ReciteRepeat:
    case OptionTable::SpellingFlashSpeed:
    case OptionTable::SpellingPauseSpeed:
    case OptionTable::SpellingRepeat:
        return true;
    default:
        return false;
    }
}

SliderKind sliderKind(int index)
{
    return index == OptionTable::ReciteRepeat || index == OptionTable::SpellingRepeat ? SliderKind::Repeat
                                                                                      : SliderKind::Speed;
}

// Every slider starts at 0, which shows as WAIT for speeds and NO for repeats.
int sliderMinimum(int) { return 0; }

// Any index that is not a repeat, even one that is not a slider, gets 10, because sliderKind falls
// back to Speed.
int sliderMaximum(int index) { return sliderKind(index) == SliderKind::Repeat ? 9 : 10; }

QString sliderText(SliderKind kind, int value)
{
    if (kind == SliderKind::Speed)
        return value == 0 ? QStringLiteral("WAIT") : QString::number(value);
    switch (value) {
    case 0:
        return QStringLiteral("NO");
    case 1:
        return QStringLiteral("ONCE");
    case 2:
        return QStringLiteral("TWICE");
    default:
        return QString::number(value) + QStringLiteral(" TIMES");
    }
}

QString sliderTag(SliderKind kind) { return kind == SliderKind::Speed ? QStringLiteral("PS") : QStringLiteral("RL"); }

bool isButtonOption(int index)
{
    switch (index) {
    case OptionTable::ReciteRandomize:
    case OptionTable::SpellingRandomize:
    case OptionTable::TypeAnswers:
    case OptionTable::SpellingSpeak:
    case OptionTable::ReciteSpeak:
        return true;
    default:
        return false;
    }
}

} // namespace OptionRules

} // namespace drill
