/*
 * Plays a wave file through one sound effect, created on first use and reused, and starts it once
 * the file is loaded. When asked to wait, a local event loop runs until the sound stops, loading
 * fails or a time bound from the file's header runs out.
 */
#include "trainer/engine/waveplayer.h"

#include "trainer/engine/listaudio.h"

#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

namespace {

// How long a wave file plays, from the byte rate in its header, plus a second of slack;
// the full bound when the header cannot tell.
int waitBound(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return WavePlayer::kWaitBoundMs;
    const QByteArray head = f.read(32);
    if (head.size() < 32 || !head.startsWith("RIFF") || head.mid(8, 4) != "WAVE")
        return WavePlayer::kWaitBoundMs;
    // The byte rate is the little-endian 32-bit field at offset 28 of the header.
    const quint32 byteRate = quint8(head[28]) | quint8(head[29]) << 8 | quint8(head[30]) << 16 | quint32(quint8(head[31])) << 24;
    if (byteRate == 0)
        return WavePlayer::kWaitBoundMs;
    // A 441000-byte file at 88200 bytes per second gives 5000 + 1000 = 6000 ms; longer results are
    // capped at 15000 ms.
    const qint64 ms = f.size() * 1000 / byteRate + 1000;
    return int(qMin<qint64>(ms, WavePlayer::kWaitBoundMs));
}

} // namespace

WavePlayer::WavePlayer(QObject *parent)
    : QObject(parent)
{
}

void WavePlayer::play(const QString &path, bool wait)
{
    const QString file = path + QLatin1String(ListAudio::kWaveSuffix);
    if (!QFileInfo(file).isFile())
        return;
    if (!m_effect)
        m_effect = new QSoundEffect(this);
    // Stopping first lets the new sound replace the one playing.
    m_effect->stop();
    m_effect->setSource(QUrl::fromLocalFile(file));

    QEventLoop loop;
    QTimer bound;
    bound.setSingleShot(true);
    connect(&bound, &QTimer::timeout, &loop, &QEventLoop::quit);
    // The loop ends as soon as playing stops.
    connect(m_effect, &QSoundEffect::playingChanged, &loop, [this, &loop] {
        if (!m_effect->isPlaying())
            loop.quit();
    });
    // Loading may finish later, so the sound starts when the status turns Ready, and a load error
    // ends the loop.
    connect(m_effect, &QSoundEffect::statusChanged, &loop, [this, &loop] {
        if (m_effect->status() == QSoundEffect::Ready && !m_effect->isPlaying())
            m_effect->play();
        else if (m_effect->status() == QSoundEffect::Error)
            loop.quit();
    });
    // A source that is already Ready starts here, since no status change may follow.
    if (m_effect->status() == QSoundEffect::Ready)
        m_effect->play();
    if (!wait) {
        // The connections above end with the loop; later status changes start the sound.
        disconnect(m_effect, nullptr, &loop, nullptr);
        if (m_effect->status() != QSoundEffect::Ready)
            connect(m_effect, &QSoundEffect::statusChanged, this, [this] {
                if (m_effect->status() == QSoundEffect::Ready)
                    m_effect->play();
            }, Qt::SingleShotConnection);
        return;
    }
    // A file that failed to load is not waited for.
    if (m_effect->status() == QSoundEffect::Error)
        return;
    bound.start(waitBound(file));
    // Events keep running here until one of the quits above ends the loop.
    loop.exec();
}
