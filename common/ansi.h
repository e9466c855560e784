#pragma once
// Conversion between the package's single-byte file text (Windows-1252) and QString.
// Files hold bytes; every reader and writer converts at the file boundary through here.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace drill {

namespace Ansi {

// Decodes bytes as Windows-1252. The five bytes with no character (129, 141, 143, 144,
// 157) map to the control characters of the same value, so every byte round-trips.
QString toText(QByteArrayView bytes);

// Encodes text as Windows-1252; a character with no byte becomes '?'.
QByteArray fromText(QStringView text);

// The byte of one character, or -1 when the code page has none.
int byteOf(QChar c);

} // namespace Ansi

} // namespace drill
