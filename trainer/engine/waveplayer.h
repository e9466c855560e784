#pragma once
// Plays the wave files of the trainer: the recording of an item and the signal sound.
// Without waiting, a new sound replaces the one playing; waiting returns when the sound
// has finished (bounded, so a broken player cannot hold the program). A missing or
// unplayable file stays silent.
#include <QObject>
#include <QString>

class QSoundEffect;

class WavePlayer : public QObject
{
    Q_OBJECT
public:
    // Longest wait for one sound to finish.
    static constexpr int kWaitBoundMs = 15000;

    explicit WavePlayer(QObject *parent = nullptr);

    // `path` without its ".wav".
    void play(const QString &path, bool wait);

private:
    QSoundEffect *m_effect = nullptr;
};
