#include "trainer/shell/keycodes.h"

#include <QKeyEvent>

namespace drill {

namespace {

// The digit of the main keyboard's digit row that the key sits on, -1 for any other key,
// told by the platform's own code of the physical key.
int digitRowDigit(const QKeyEvent &event)
{
#if defined(Q_OS_WIN)
    // Virtual keys '0' to '9' whatever the modifiers.
    const quint32 vk = event.nativeVirtualKey();
    return vk >= 0x30 && vk <= 0x39 ? int(vk - 0x30) : -1;
#elif defined(Q_OS_MACOS)
    // Virtual key codes of the ANSI keyboard's digit row, for 0 to 9.
    static constexpr quint32 kDigitKeys[] = {0x1D, 0x12, 0x13, 0x14, 0x15, 0x17, 0x16, 0x1A, 0x1C, 0x19};
    const quint32 vk = event.nativeVirtualKey();
    for (int digit = 0; digit < 10; ++digit)
        if (kDigitKeys[digit] == vk)
            return digit;
    return -1;
#else
    // XKB key codes (X11 and Wayland): the row's keys 1 to 9 and 0 are codes 10 to 19.
    const quint32 code = event.nativeScanCode();
    return code >= 10 && code <= 19 ? int(code - 9) % 10 : -1;
#endif
}

} // namespace

namespace KeyCodes {

int routingKey(const QKeyEvent &event)
{
    if (event.modifiers() & Qt::KeypadModifier)
        return event.key();
    const int digit = digitRowDigit(event);
    return digit >= 0 ? Qt::Key_0 + digit : event.key();
}

} // namespace KeyCodes

} // namespace drill
