#pragma once
// A file opened for reading with as few calls to the file system as reading needs: one to
// open, one per read, and the size only when asked. On a network share every call is a
// round trip to the server, so the readers of the student files go through this rather
// than QFile, which asks for the file's status several times on opening.
#include <QByteArray>
#include <QString>

#include <memory>

class QFile;

namespace drill {

class ReadFile
{
public:
    ReadFile() = default; // for openIn()
    explicit ReadFile(const QString &path);
    ~ReadFile();
    ReadFile(const ReadFile &) = delete;
    ReadFile &operator=(const ReadFile &) = delete;

    // Opens the file; false with errorString() set when it cannot be opened.
    bool open();
    // Opens `name` in `folder` without regard to ASCII letter case: the exact spelling
    // first, and only when nothing is there the folder's listing. path() then names the
    // file opened (or folder + `name` when there is none).
    bool openIn(const QString &folder, const QString &name);
    bool isOpen() const;
    // The last attempt to open found nothing at the path.
    bool missing() const { return m_missing; }
    const QString &path() const { return m_path; }

    // The file's size now (one status call each time), or -1 with errorString() set. A
    // network share may answer from what it learnt a moment ago; `fresh` asks the server
    // itself (for a writer that must find the end another computer has just moved).
    qint64 size(bool fresh = false);
    // Up to `length` bytes from `offset`; fewer when the file ends there, and an empty
    // result with errorString() set when reading fails.
    QByteArray readAt(qint64 offset, qint64 length);
    // Everything from the start to the end of the file.
    QByteArray readAll();

    // The system's description of the last failure; empty when nothing failed.
    const QString &errorString() const { return m_error; }

    // The whole file at `path` in one go; `missing` (when given) tells a file that is not
    // there from one that cannot be read.
    static QByteArray readWhole(const QString &path, QString *error = nullptr, bool *missing = nullptr);

private:
    QString m_path;
    QString m_error;
    bool m_missing = false;
#ifdef Q_OS_UNIX
    int m_fd = -1;
#else
    std::unique_ptr<QFile> m_file;
#endif
};

} // namespace drill
