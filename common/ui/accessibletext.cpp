/*
 * Sets a label's text and, only on a real change, sends a NameChanged event so screen readers
 * announce it.
 */
#include "common/ui/accessibletext.h"

#include <QAccessible>
#include <QLabel>

namespace drill {

void setAnnouncedText(QLabel *label, const QString &text)
{
    if (label->text() == text)
        return;
    label->setText(text);
    QAccessibleEvent event(label, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

} // namespace drill
