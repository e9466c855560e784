#pragma once
// What is said for a list item: the item as it is flashed, with the signs of math lists
// read as words ("÷" divided by, "×" times, "=" equals). An item of punctuation only says
// nothing. Items come from the list reader already decoded from the code page; the engine
// takes UTF-8.
#include <QByteArray>
#include <QString>

namespace drill {

namespace SpeechText {

// The words said for `item`; empty when nothing is said.
QString forItem(const QString &item);

// forItem() as the UTF-8 text the engine takes.
QByteArray utf8ForItem(const QString &item);

} // namespace SpeechText

} // namespace drill
