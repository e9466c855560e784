#pragma once
// Keeps one running copy of the trainer per user: the first copy holds a lock file in the
// runtime folder and listens on a local socket; a later copy asks it to bring its window
// forward and then ends.
#include <QLockFile>
#include <QObject>

#include <memory>

class QLocalServer;

namespace drill {

class SingleInstance : public QObject
{
    Q_OBJECT
public:
    explicit SingleInstance(const QString &key, QObject *parent = nullptr);

    // The key of a program for this user and display: a copy on another display (another
    // seat or remote session) could not be brought forward here and runs on its own.
    static QString keyFor(const QString &program);
    ~SingleInstance() override;

    // True when this is the only copy (and it now listens for later ones). False when
    // another copy runs: it has been asked to come forward (failures are ignored).
    bool claim();

signals:
    // A later copy asked this one to restore and raise its window.
    void raiseRequested();

private:
    QString m_key;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer *m_server = nullptr;
};

} // namespace drill
