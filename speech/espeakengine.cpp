#include "speech/espeakengine.h"

#include <QFile>

#include <espeak-ng/espeak_ng.h>

#include <mutex>

namespace drill {

namespace {

// The library's state is the process's: one lock, one record of what it was set to.
struct Library
{
    enum class State { Untried, Ready, Failed };

    std::mutex mutex;
    State state = State::Untried;
    int sampleRate = 0;
    QByteArray voice; // the voice last set, empty when unknown
    int rate = 0;
    QByteArray *sink = nullptr; // where the synthesis callback puts samples
};

Library &library()
{
    static Library lib;
    return lib;
}

// Called by the library, during espeak_ng_Synthesize and on its thread, with each block of
// samples; a null block ends the text.
int collect(short *samples, int count, espeak_EVENT *)
{
    Library &lib = library();
    if (samples && count > 0 && lib.sink)
        lib.sink->append(reinterpret_cast<const char *>(samples), qsizetype(count) * 2);
    return 0;
}

bool startLocked(Library &lib, const QString &dataFolder)
{
    if (lib.state != Library::State::Untried)
        return lib.state == Library::State::Ready;
    lib.state = Library::State::Failed;
    const QByteArray folder = QFile::encodeName(dataFolder);
    espeak_ng_InitializePath(folder.isEmpty() ? nullptr : folder.constData());
    espeak_ng_ERROR_CONTEXT context = nullptr;
    const espeak_ng_STATUS status = espeak_ng_Initialize(&context);
    espeak_ng_ClearErrorContext(&context);
    if (status != ENS_OK)
        return false;
    if (espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr) != ENS_OK)
        return false;
    espeak_SetSynthCallback(collect);
    lib.sampleRate = espeak_ng_GetSampleRate();
    if (lib.sampleRate <= 0)
        return false;
    lib.state = Library::State::Ready;
    return true;
}

bool setVoiceLocked(Library &lib, const QString &name)
{
    const QByteArray wanted = name.toUtf8();
    if (wanted.isEmpty())
        return false;
    if (wanted == lib.voice)
        return true;
    lib.voice.clear();
    if (espeak_ng_SetVoiceByName(wanted.constData()) != ENS_OK)
        return false;
    lib.voice = wanted;
    lib.rate = 0; // a new voice starts at its own pace
    return true;
}

} // namespace

EspeakEngine::EspeakEngine(const QString &dataFolder) : m_dataFolder(dataFolder) {}

bool EspeakEngine::start()
{
    Library &lib = library();
    const std::lock_guard lock(lib.mutex);
    return startLocked(lib, m_dataFolder);
}

bool EspeakEngine::hasVoice(const QString &name)
{
    Library &lib = library();
    const std::lock_guard lock(lib.mutex);
    return startLocked(lib, m_dataFolder) && setVoiceLocked(lib, name);
}

std::optional<SpokenSound> EspeakEngine::synthesize(const QByteArray &utf8Text, const SpeechVoice &voice)
{
    Library &lib = library();
    const std::lock_guard lock(lib.mutex);
    if (utf8Text.isEmpty() || !startLocked(lib, m_dataFolder) || !setVoiceLocked(lib, voice.name))
        return std::nullopt;
    const int rate = qBound(kSlowest, voice.wordsPerMinute, kFastest);
    if (rate != lib.rate) {
        if (espeak_ng_SetParameter(espeakRATE, rate, 0) != ENS_OK)
            return std::nullopt;
        lib.rate = rate;
    }

    SpokenSound sound;
    sound.sampleRate = lib.sampleRate;
    lib.sink = &sound.samples;
    // The text with its final NUL; no pause is added after its last word.
    const espeak_ng_STATUS status = espeak_ng_Synthesize(utf8Text.constData(), size_t(utf8Text.size()) + 1, 0,
                                                         POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, nullptr);
    lib.sink = nullptr;
    if (status != ENS_OK || sound.samples.isEmpty())
        return std::nullopt;
    return sound;
}

} // namespace drill
