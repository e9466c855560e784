#pragma once
// Writing a whole file so that a reader finds either the old content or the complete new
// one, never a part: the bytes go to a temporary file beside the old one, every write is
// checked to have reached that file (nothing waits in a buffer), and only then does it
// take the old file's place in one step. A failure leaves the old file as it was and
// carries the system's description of the failure ("No space left on device").
#include "common/outcome.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <memory>

class QSaveFile;

namespace drill {

// A whole file written in pieces, for content that arrives in parts (an archive entry
// being unpacked). The file takes its place only on commit; a writer that is destroyed
// or cancelled first leaves the old file, and no temporary file, behind.
class WholeFileWriter
{
public:
    explicit WholeFileWriter(const QString &path);
    ~WholeFileWriter();
    WholeFileWriter(const WholeFileWriter &) = delete;
    WholeFileWriter &operator=(const WholeFileWriter &) = delete;

    Outcome open();
    // Fails unless every byte reached the temporary file.
    Outcome write(QByteArrayView bytes);
    // Makes sure the content is on the disk, then puts the file in place of the old one.
    Outcome commit();
    // Drops what was written; the old file stays.
    void cancel();

private:
    Outcome failed(const QString &error);

    QString m_path;
    std::unique_ptr<QSaveFile> m_file;
};

namespace WholeFile {

// Replaces the file at `path`, or creates it, with `bytes`.
Outcome replace(const QString &path, const QByteArray &bytes);

// Writes `bytes` over the file at `path` in place (made when missing): one call to open
// and one to write, for a small file of this program's own whose half-written form reads
// as no content at all (the session marker). A failure removes what was begun.
Outcome writeInPlace(const QString &path, const QByteArray &bytes);

// Removes the file at `path`; true when it is gone. A share's server refuses to remove a
// file that another computer has open at that moment (reading it), so a refusal is tried
// again for up to half a second.
bool remove(const QString &path);

// Writes a small temporary file in `folder` and removes it again: fails with the system's
// reason when files cannot be written there (a read-only or full disk).
Outcome probeFolder(const QString &folder);

} // namespace WholeFile

} // namespace drill
