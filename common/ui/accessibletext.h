#pragma once
// Labels whose changes a screen reader should hear (status and result lines): the new text
// is set and announced as a change of the label's name.
class QLabel;
class QString;

namespace drill {

// Sets the label's text; when it changed, tells the accessibility layer.
void setAnnouncedText(QLabel *label, const QString &text);

} // namespace drill
