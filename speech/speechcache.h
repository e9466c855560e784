#pragma once
// The spoken sounds made before, kept per user so that a list spoken once is ready almost
// at once the next time: one wave file per voice, pace and text, named by a digest of the
// three, in $XDG_CACHE_HOME/Quorvane/Drillo/speech/. The folder is held within a size
// bound; the sounds used longest ago go first. Several programs may share the folder: a
// sound is written whole under a temporary name and a damaged file counts as missing.
#include "speech/speechengine.h"

#include <QByteArray>
#include <QString>

namespace drill {

class SpeechCache
{
public:
    static constexpr qint64 kDefaultLimitBytes = 50LL * 1024 * 1024;

    explicit SpeechCache(const QString &folder = defaultFolder(), qint64 limitBytes = kDefaultLimitBytes);

    // The user's cache folder for spoken sounds.
    static QString defaultFolder();
    QString folder() const { return m_folder; }

    // The file that holds, or would hold, the sound of `utf8Text` in `voice`.
    QString pathFor(const QByteArray &utf8Text, const SpeechVoice &voice) const;
    // The kept sound's file, marked as just used; empty when there is none or it is damaged.
    QString find(const QByteArray &utf8Text, const SpeechVoice &voice) const;
    // Keeps a sound's wave file; its path, or empty when the folder cannot be written.
    QString store(const QByteArray &utf8Text, const SpeechVoice &voice, const QByteArray &wave) const;
    // Removes the sounds used longest ago until the folder is within its bound, and
    // temporary files an hour old.
    void trim() const;

private:
    QString m_folder;
    qint64 m_limit;
};

} // namespace drill
