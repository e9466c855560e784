#pragma once
// Makes the spoken sounds of a list's items in a folder, as the numbered wave files the
// player plays ("<item number>.wav"): the first item before load() returns, the others on
// a worker thread of lower priority, in order, ahead of need. A sound asked for before the
// worker has reached it is made at once on the asking thread (one the worker is making is
// waited for), so an item is never silent merely because it came early.
//
// The asking thread and the worker share one lock; the folder is emptied or refilled only
// while the worker is idle, so a sound of an earlier list never lands among a new list's.
// All calls but the worker's come from one thread.
#include "speech/speechengine.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace drill {

class SoundMaker;

class ListSpeech
{
public:
    // Longest wait for one sound asked for before the worker has made it.
    static constexpr int kWaitBoundMs = 5000;

    enum class Sound { Pending, Ready, Silent };

    explicit ListSpeech(SoundMaker &maker);
    ~ListSpeech();
    ListSpeech(const ListSpeech &) = delete;
    ListSpeech &operator=(const ListSpeech &) = delete;

    // texts[k] (UTF-8) is said for item k; an empty text has no sound. The same folder,
    // texts and voice as the sounds being made, with those sounds still in place, keep
    // them; anything else empties the folder and starts again.
    void load(const QString &folder, const QList<QByteArray> &texts, const SpeechVoice &voice);
    // Returns once item k's sound is in place or known to be silent (or, while the worker
    // makes it, the bound passed).
    void ensure(int index);
    // Stops making sounds and forgets the list; the folder is left as it is.
    void stop();
    // Stops, and removes the sounds from the folder.
    void cleanUp();

    bool active() const;
    Sound sound(int index) const;
    // The file of item k's sound.
    QString pathOf(int index) const;
    // Waits until every sound has been made; false when the bound passed first.
    bool waitUntilDone(int boundMs);

private:
    void work();
    void stopLocked(std::unique_lock<std::mutex> &lock);
    bool soundsInPlaceLocked() const;
    QString pathOfLocked(int index) const;

    SoundMaker &m_maker;

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    QString m_folder;
    QList<QByteArray> m_texts;
    SpeechVoice m_voice;
    std::vector<Sound> m_sounds;
    std::deque<int> m_queue;
    int m_making = -1;
    bool m_active = false;
    bool m_quit = false;
    std::thread m_worker;
};

} // namespace drill
