/*
 * Converts between single bytes and QString, one character per byte and the same length both ways.
 * Bytes 128–159 go through the 32-entry kHigh table, and every other byte becomes the character of
 * the same value. Encoding reverses this and writes '?' for a character it cannot map.
 */
#include "common/ansi.h"

#include <array>

namespace drill {

namespace {

// Characters of the bytes 128 to 159; the rest of the code page equals Latin-1.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

} // namespace

namespace Ansi {

QString toText(QByteArrayView bytes)
{
    QString text;
    text.resize(bytes.size());
    QChar *out = text.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        out[i] = (b >= 128 && b < 160) ? QChar(kHigh[b - 128]) : QChar(char16_t(b));
    }
    return text;
}

int byteOf(QChar c)
{
    const char16_t u = c.unicode();
    // Characters 128–159 fail this test and have a byte only if they appear in the table, which is
    // searched linearly.
    if (u < 128 || (u >= 160 && u < 256))
        return u;
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == u)
            return 128 + i;
    return -1;
}

QByteArray fromText(QStringView text)
{
    QByteArray bytes;
    bytes.resize(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int b = byteOf(text[i]);
        bytes[i] = static_cast<char>(b < 0 ? '?' : b);
    }
    return bytes;
}

} // namespace Ansi

} // namespace drill
