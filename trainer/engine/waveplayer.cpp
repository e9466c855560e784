#include "trainer/engine/waveplayer.h"

#include "trainer/engine/listaudio.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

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
    m_effect->stop();
    m_effect->setSource(QUrl::fromLocalFile(file));

    QEventLoop loop;
    QTimer bound;
    bound.setSingleShot(true);
    connect(&bound, &QTimer::timeout, &loop, &QEventLoop::quit);
    connect(m_effect, &QSoundEffect::playingChanged, &loop, [this, &loop] {
        if (!m_effect->isPlaying())
            loop.quit();
    });
    connect(m_effect, &QSoundEffect::statusChanged, &loop, [this, &loop] {
        if (m_effect->status() == QSoundEffect::Ready && !m_effect->isPlaying())
            m_effect->play();
        else if (m_effect->status() == QSoundEffect::Error)
            loop.quit();
    });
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
    if (m_effect->status() == QSoundEffect::Error)
        return;
    bound.start(kWaitBoundMs);
    loop.exec();
}
