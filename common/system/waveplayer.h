#pragma once
// Plays the wave files of the trainer: the recording of an item and the signal sound.
// Without waiting, a new sound replaces the one playing; waiting returns once the sound
// has been heard to its end. A missing or unplayable file, or a computer without sound
// output, stays silent.
//
// The samples are fed to an audio sink, and a sound counts as heard when the sink's
// audio clock (what the output has played, its latency taken off) has passed the last
// sample and its length has passed on the wall clock. Only then is the sink stopped:
// stopping it earlier throws away what the sound server still holds, which is the end of
// the word. A bound on the wall clock (the sound's length plus slack) keeps a stalled
// output from holding the program.
#include "common/system/wavefile.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

class QAudioSink;
class QEventLoop;

namespace drill {

class WavePlayer : public QObject
{
    Q_OBJECT
public:
    // Longest wait for one sound to finish.
    static constexpr int kWaitBoundMs = 15000;
    // Time allowed past a sound's length for the output to start and drain it.
    static constexpr int kSlackMs = 1000;
    // How often the audio clock is looked at while a sound plays.
    static constexpr int kPollMs = 5;
    // Silence fed after a sound, longer than the slack of the bound, so the sink never runs
    // dry before the sound has been heard and it is stopped.
    static constexpr int kTrailingSilenceMs = kSlackMs + 500;
    // How long a stopped sink is kept before it is deleted.
    static constexpr int kReleaseDelayMs = 2000;

    explicit WavePlayer(QObject *parent = nullptr);
    ~WavePlayer() override;

    // `path` without its ".wav"; the file name is matched without regard to case.
    void play(const QString &path, bool wait);

    bool isPlaying() const { return m_sink != nullptr; }

    // The wave file that play() would open for `path`.
    static QString waveFile(const QString &path);

private:
    void poll();
    bool heard() const;
    void finish();

    QAudioSink *m_sink = nullptr;
    qint64 m_durationUs = 0;
    qint64 m_boundMs = 0;
    QElapsedTimer m_started;
    QTimer m_poll;
    QEventLoop *m_loop = nullptr;
};

} // namespace drill
