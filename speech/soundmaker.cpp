#include "speech/soundmaker.h"

#include "common/wholefile.h"

#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

namespace {

// Puts a kept file at `destination` in one step: a second name for it where the folders
// share a file system, a copy otherwise, made under a temporary name and then renamed.
bool placeCopy(const QString &source, const QString &destination)
{
    namespace fs = std::filesystem;
    const fs::path from = QFileInfo(source).filesystemFilePath();
    const fs::path to = QFileInfo(destination).filesystemFilePath();
    fs::path part = to;
    part += ".part";
    std::error_code error;
    fs::remove(part, error);
    fs::create_hard_link(from, part, error);
    if (error) {
        error.clear();
        fs::copy_file(from, part, fs::copy_options::overwrite_existing, error);
    }
    if (!error)
        fs::rename(part, to, error);
    if (error) {
        std::error_code ignored;
        fs::remove(part, ignored);
        return false;
    }
    return true;
}

} // namespace

SoundMaker::SoundMaker(SpeechEngine &engine, const SpeechCache &cache) : m_engine(engine), m_cache(cache) {}

bool SoundMaker::place(const QByteArray &utf8Text, const SpeechVoice &voice, const QString &destination)
{
    if (utf8Text.isEmpty())
        return false;
    if (const QString kept = m_cache.find(utf8Text, voice); !kept.isEmpty() && placeCopy(kept, destination))
        return true;
    const std::optional<SpokenSound> sound = m_engine.synthesize(utf8Text, voice);
    if (!sound)
        return false;
    const QByteArray wave = sound->toWave();
    if (const QString kept = m_cache.store(utf8Text, voice, wave); !kept.isEmpty() && placeCopy(kept, destination))
        return true;
    // No cache to keep it in: the sound goes straight to its place.
    return bool(WholeFile::replace(destination, wave));
}
