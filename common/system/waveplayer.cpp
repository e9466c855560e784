#include "common/system/waveplayer.h"

#include "common/pathnames.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QBuffer>
#include <QEventLoop>
#include <QFileInfo>
#include <QMediaDevices>

namespace drill {

WavePlayer::WavePlayer(QObject *parent)
    : QObject(parent)
{
    m_poll.setInterval(kPollMs);
    m_poll.setTimerType(Qt::PreciseTimer);
    connect(&m_poll, &QTimer::timeout, this, &WavePlayer::poll);
}

WavePlayer::~WavePlayer()
{
    if (m_sink) {
        m_sink->stop();
        delete m_sink;
    }
}

QString WavePlayer::waveFile(const QString &path)
{
    const QFileInfo info(path);
    return PathNames::resolve(info.path(), info.fileName() + QLatin1String(PathNames::kWaveSuffix));
}

void WavePlayer::play(const QString &path, bool wait)
{
    // A new sound replaces the one playing, as the system's sound call does.
    finish();

    const std::optional<WaveSound> sound = WaveFile::read(waveFile(path));
    if (!sound || sound->samples.isEmpty())
        return;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return;

    auto *sink = new QAudioSink(device, sound->format, this);
    // The samples belong to the sink, so they live exactly as long as it may read them.
    // Silence after them keeps the sink fed until it is stopped: a sink that runs dry asks
    // the sound server to drain it, and that request may answer after the sink is gone.
    QByteArray samples = sound->samples;
    const char silence = sound->format.sampleFormat() == QAudioFormat::UInt8 ? char(0x80) : char(0);
    samples.append(QByteArray(sound->format.bytesForDuration(qint64(kTrailingSilenceMs) * 1000), silence));
    auto *source = new QBuffer(sink);
    source->setData(samples);
    source->open(QIODevice::ReadOnly);
    sink->start(source);
    if (sink->state() == QAudio::StoppedState) {
        sink->deleteLater();
        return;
    }
    m_sink = sink;
    m_durationUs = sound->durationUs();
    m_boundMs = qMin<qint64>(m_durationUs / 1000 + kSlackMs, kWaitBoundMs);
    m_started.start();
    m_poll.start();
    if (!wait)
        return;

    QEventLoop loop;
    m_loop = &loop;
    loop.exec();
    m_loop = nullptr;
}

bool WavePlayer::heard() const
{
    return m_sink->processedUSecs() >= m_durationUs && m_started.nsecsElapsed() / 1000 >= m_durationUs;
}

void WavePlayer::poll()
{
    if (!m_sink || m_sink->state() == QAudio::StoppedState || heard() || m_started.elapsed() >= m_boundMs)
        finish();
}

void WavePlayer::finish()
{
    m_poll.stop();
    if (m_sink) {
        QAudioSink *sink = m_sink;
        m_sink = nullptr;
        sink->stop();
        // Deleted from the event loop a while later: its destructor processes events itself,
        // and the sound server may still answer a request of the stopped stream.
        QTimer::singleShot(kReleaseDelayMs, sink, &QObject::deleteLater);
    }
    if (m_loop)
        m_loop->quit();
}

} // namespace drill
