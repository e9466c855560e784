/*
 * Makes a list's sounds through one worker thread and the asking thread, which share one mutex and
 * one condition variable. m_making holds the item being made, or -1 when none is, and the lock is
 * released around every m_maker.place call so the other thread can go on. Every change to the
 * shared state is followed by notify_all, which wakes every wait here. load() fills the queue,
 * ensure() can take an item out of it, and stopLocked() empties it and waits until nothing is
 * being made.
 */
#include "speech/listspeech.h"

#include "speech/soundmaker.h"
#include "speech/threadpriority.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <chrono>

namespace drill {

ListSpeech::ListSpeech(SoundMaker &maker) : m_maker(maker)
{
    // Started last, in the body, so every member is already set up when the worker first takes the
    // lock.
    m_worker = std::thread([this] { work(); });
}

ListSpeech::~ListSpeech()
{
    {
        const std::lock_guard lock(m_mutex);
        m_quit = true;
        // With the queue cleared, the worker takes no new item; join waits for any sound being
        // made to finish.
        m_queue.clear();
    }
    m_changed.notify_all();
    m_worker.join();
}

QString ListSpeech::pathOfLocked(int index) const
{
    // Item numbers start at 1: index 0 gives "<folder>/1.wav".
    return m_folder + QLatin1Char('/') + QString::number(index + 1) + QStringLiteral(".wav");
}

QString ListSpeech::pathOf(int index) const
{
    const std::lock_guard lock(m_mutex);
    return pathOfLocked(index);
}

bool ListSpeech::active() const
{
    const std::lock_guard lock(m_mutex);
    return m_active;
}

ListSpeech::Sound ListSpeech::sound(int index) const
{
    const std::lock_guard lock(m_mutex);
    // An index outside the list reads as Silent.
    return index >= 0 && size_t(index) < m_sounds.size() ? m_sounds[size_t(index)] : Sound::Silent;
}

void ListSpeech::stopLocked(std::unique_lock<std::mutex> &lock)
{
    m_queue.clear();
    // A sound being made must finish before the list is forgotten, or it would land in a folder
    // that load() is about to empty or refill.
    m_changed.wait(lock, [this] { return m_making < 0; });
    m_active = false;
    m_texts.clear();
    m_sounds.clear();
    m_changed.notify_all();
}

void ListSpeech::stop()
{
    std::unique_lock lock(m_mutex);
    stopLocked(lock);
}

void ListSpeech::cleanUp()
{
    std::unique_lock lock(m_mutex);
    // Files are removed only when a list was still active, so cleanUp() after stop() leaves the
    // folder as it is.
    const bool made = m_active;
    stopLocked(lock);
    if (!made)
        return;
    QDir dir(m_folder);
    for (const QString &file : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
        dir.remove(file);
}

bool ListSpeech::soundsInPlaceLocked() const
{
    for (size_t k = 0; k < m_sounds.size(); ++k)
        if (m_sounds[k] == Sound::Ready && !QFileInfo::exists(pathOfLocked(int(k))))
            return false;
    return true;
}

void ListSpeech::load(const QString &folder, const QList<QByteArray> &texts, const SpeechVoice &voice)
{
    std::unique_lock lock(m_mutex);
    // A Ready sound whose file has since been deleted counts as a change, and the list is made
    // again.
    if (m_active && folder == m_folder && texts == m_texts && voice == m_voice && soundsInPlaceLocked())
        return;
    stopLocked(lock);

    // The worker is idle and its queue empty: the folder is this thread's until the queue
    // is filled again.
    m_folder = folder;
    QDir().mkpath(folder);
    QDir dir(folder);
    for (const QString &file : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
        dir.remove(file);
    m_texts = texts;
    m_voice = voice;
    m_sounds.assign(size_t(texts.size()), Sound::Pending);
    for (qsizetype k = 0; k < texts.size(); ++k)
        if (texts[k].isEmpty())
            m_sounds[size_t(k)] = Sound::Silent;
    m_active = true;

    // The first sound is made before returning; m_making = 0 meanwhile keeps waitUntilDone from
    // reporting done.
    if (!m_sounds.empty() && m_sounds[0] == Sound::Pending) {
        const QString first = pathOfLocked(0);
        m_making = 0;
        lock.unlock();
        const bool made = m_maker.place(texts[0], voice, first);
        lock.lock();
        m_making = -1;
        m_sounds[0] = made ? Sound::Ready : Sound::Silent;
    }
    // The rest are queued in item order; empty texts are already Silent and are not queued.
    for (size_t k = 1; k < m_sounds.size(); ++k)
        if (m_sounds[k] == Sound::Pending)
            m_queue.push_back(int(k));
    m_changed.notify_all();
}

void ListSpeech::ensure(int index)
{
    std::unique_lock lock(m_mutex);
    if (!m_active || index < 0 || size_t(index) >= m_sounds.size() || m_sounds[size_t(index)] != Sound::Pending)
        return;
    if (index == m_making) {
        // The worker is making it: wait for that rather than make it twice.
        const QList<QByteArray> texts = m_texts;
        // A copy of the texts shows whether the list was replaced while waiting; the wait also
        // ends on stop or once the sound is settled.
        m_changed.wait_for(lock, std::chrono::milliseconds(kWaitBoundMs), [&] {
            return !m_active || m_texts != texts || m_sounds[size_t(index)] != Sound::Pending;
        });
        return;
    }
    // Not reached yet: it is taken off the queue and made here, now.
    m_queue.erase(std::remove(m_queue.begin(), m_queue.end(), index), m_queue.end());
    const QByteArray text = m_texts[index];
    const SpeechVoice voice = m_voice;
    const QString destination = pathOfLocked(index);
    lock.unlock();
    const bool made = m_maker.place(text, voice, destination);
    lock.lock();
    // The result is recorded only while a list is loaded and the index is still in range.
    if (m_active && size_t(index) < m_sounds.size())
        m_sounds[size_t(index)] = made ? Sound::Ready : Sound::Silent;
    m_changed.notify_all();
}

bool ListSpeech::waitUntilDone(int boundMs)
{
    std::unique_lock lock(m_mutex);
    // True once the queue is empty and no sound is being made.
    return m_changed.wait_for(lock, std::chrono::milliseconds(boundMs),
                              [this] { return m_queue.empty() && m_making < 0; });
}

void ListSpeech::work()
{
    ThreadPriority::lowerCurrentThread();
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_quit || !m_queue.empty(); });
        if (m_quit)
            return;
        const int k = m_queue.front();
        m_queue.pop_front();
        // ensure() may already have made this item, and a made item is not made twice.
        if (m_sounds[size_t(k)] != Sound::Pending)
            continue;
        m_making = k;
        const QByteArray text = m_texts[k];
        const SpeechVoice voice = m_voice;
        const QString destination = pathOfLocked(k);
        lock.unlock();
        const bool made = m_maker.place(text, voice, destination);
        lock.lock();
        m_making = -1;
        m_sounds[size_t(k)] = made ? Sound::Ready : Sound::Silent;
        const bool listDone = m_queue.empty();
        m_changed.notify_all();
        // The cache is trimmed after the last queued sound, with the lock released so the asking
        // thread is not held up.
        if (listDone) {
            lock.unlock();
            m_maker.trimCache();
            lock.lock();
        }
    }
}

} // namespace drill
