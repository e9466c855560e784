#pragma once
// The key code under which the main window routes a key: a letter or a digit of the main
// keyboard is that letter or digit whatever Shift (or the keyboard layout) turns it into,
// as the program's key codes have always been. Shift with 2 arrives from the system as
// "@"; the shortcuts and the run's key waits still take it as 2. The event itself is left
// as it is, so a text box still receives what was typed.
class QKeyEvent;

namespace drill {

namespace KeyCodes {

// Qt::Key_0 to Qt::Key_9 for a key of the main keyboard's digit row, Qt::Key_A to
// Qt::Key_Z for a letter, otherwise the event's own key. The keypad's digits keep their
// own code (they carry the keypad modifier).
int routingKey(const QKeyEvent &event);

} // namespace KeyCodes

} // namespace drill
