/*
 * Maps a flashed item to the words spoken for it, spelling out ÷, × and = and dropping items with
 * nothing to say.
 */
#include "speech/speechtext.h"

namespace drill {

namespace SpeechText {

QString forItem(const QString &item)
{
    QString text;
    text.reserve(item.size() + 16);
    for (const QChar c : item) {
        if (c == u'\u00F7')
            text += QStringLiteral(" divided by ");
        else if (c == u'\u00D7')
            text += QStringLiteral(" times ");
        else if (c == u'=')
            text += QStringLiteral(" equals ");
        else
            text += c;
    }
    // Collapses the spaces added around signs: "3 × 4" becomes "3  times  4", then "3 times 4".
    text = text.simplified();
    for (const QChar c : text)
        if (c.isLetterOrNumber())
            return text;
    return QString();
}

QByteArray utf8ForItem(const QString &item)
{
    return forItem(item).toUtf8();
}

} // namespace SpeechText

} // namespace drill
