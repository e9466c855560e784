/*
 * Writes or places sound files so that the final name is taken by one rename of a neighbouring
 * ".part" file holding the complete content; on failure the target is left as it was.
 */
#include "speech/soundfile.h"

#include <QFileInfo>
#include <QTemporaryFile>

#include <filesystem>
#include <system_error>

namespace drill {

namespace fs = std::filesystem;

namespace SoundFile {

bool writeWhole(const QString &path, const QByteArray &bytes)
{
    QTemporaryFile part(path + QStringLiteral(".XXXXXX.part"));
    // A short write or failed flush gives up; `part` removes its file when it goes out of scope.
    if (!part.open() || part.write(bytes) != bytes.size() || !part.flush())
        return false;
    std::error_code error;
    fs::rename(QFileInfo(part.fileName()).filesystemFilePath(), QFileInfo(path).filesystemFilePath(), error);
    if (error)
        return false;
    part.setAutoRemove(false); // it has taken the sound's name
    return true;
}

bool placeCopy(const QString &source, const QString &destination)
{
    const fs::path from = QFileInfo(source).filesystemFilePath();
    const fs::path to = QFileInfo(destination).filesystemFilePath();
    fs::path part = to;
    part += ".part";
    std::error_code error;
    // Clears a ".part" left by an earlier attempt, since create_hard_link fails when its target
    // exists.
    fs::remove(part, error);
    error.clear();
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

} // namespace SoundFile

} // namespace drill
