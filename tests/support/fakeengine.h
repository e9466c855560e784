#pragma once
// A speech engine for tests: it knows the voices it is given, makes a short tone whose
// samples spell out the voice and text (so different texts give different files), counts
// its calls and notes on which thread they came. Texts listed in `failing` cannot be said;
// calls from other threads than the test's wait while `held` is set, until release().
#include "speech/speechengine.h"

#include <QStringList>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

using namespace drill;

class FakeEngine : public SpeechEngine
{
public:
    bool startable = true;
    QStringList voices{QStringLiteral("en-us"), QStringLiteral("fr")};
    QList<QByteArray> failing;

    std::atomic<int> starts{0};
    std::atomic<int> calls{0};

    bool start() override
    {
        ++starts;
        return startable;
    }
    bool hasVoice(const QString &name) override { return voices.contains(name); }

    std::optional<SpokenSound> synthesize(const QByteArray &utf8Text, const SpeechVoice &voice) override
    {
        if (std::this_thread::get_id() != m_owner) {
            std::unique_lock lock(m_mutex);
            m_heldCalls += m_held ? 1 : 0;
            m_changed.notify_all();
            m_changed.wait(lock, [this] { return !m_held; });
        }
        ++calls;
        {
            const std::lock_guard lock(m_mutex);
            m_said.append(voice.name.toUtf8() + '/' + QByteArray::number(voice.wordsPerMinute) + '/' + utf8Text);
        }
        if (failing.contains(utf8Text) || !voices.contains(voice.name))
            return std::nullopt;
        SpokenSound sound;
        sound.sampleRate = 22050;
        const QByteArray seed = voice.name.toUtf8() + QByteArray::number(voice.wordsPerMinute) + utf8Text;
        for (int i = 0; i < 2205; ++i) {
            const qint16 v = qint16((seed.at(i % seed.size()) - 64) * 200);
            sound.samples.append(reinterpret_cast<const char *>(&v), 2);
        }
        return sound;
    }

    // Holds the calls of other threads (the worker) until release().
    void hold()
    {
        const std::lock_guard lock(m_mutex);
        m_held = true;
    }
    void release()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_held = false;
        }
        m_changed.notify_all();
    }
    // Waits until another thread's call is being held.
    void waitForHeldCall()
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_heldCalls > 0; });
    }
    // "voice/rate/text" of every call, in order.
    QList<QByteArray> said() const
    {
        const std::lock_guard lock(m_mutex);
        return m_said;
    }

private:
    const std::thread::id m_owner = std::this_thread::get_id();
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_held = false;
    int m_heldCalls = 0;
    QList<QByteArray> m_said;
};
