/*
 * Makes the first copy of the trainer for a key hold a lock file and listen on a local socket
 * named by that key. A later copy that cannot take the lock connects to the socket, writes the
 * raise line and gets false from claim(). The key from keyFor() names both the lock file and the
 * socket, so both copies must use the same key to find each other.
 */
#include "trainer/shell/singleinstance.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

namespace drill {

namespace {
constexpr char kRaise[] = "RAISE\n";
constexpr int kConnectMs = 1000;
} // namespace

SingleInstance::SingleInstance(const QString &key, QObject *parent)
    : QObject(parent)
    , m_key(key)
{
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::keyFor(const QString &program)
{
    // USER is read first and USERNAME only when USER is empty; an unset DISPLAY just leaves
    // nothing after the last dash.
    QString user = qEnvironmentVariable("USER");
    if (user.isEmpty())
        user = qEnvironmentVariable("USERNAME");
    QString key = program + QLatin1Char('-') + user + QLatin1Char('-') + qEnvironmentVariable("DISPLAY");
    // Only characters that are safe in a file and socket name.
    for (QChar &c : key)
        if (!c.isLetterOrNumber() && c != QLatin1Char('-'))
            c = QLatin1Char('_');
    return key;
}

bool SingleInstance::claim()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    m_lock = std::make_unique<QLockFile>(QDir(folder).filePath(m_key + QStringLiteral(".lock")));
    m_lock->setStaleLockTime(0);
    // tryLock(0) does not wait: when another copy holds the lock, this copy sends the raise line
    // if it can connect and returns false either way.
    if (!m_lock->tryLock(0)) {
        QLocalSocket socket;
        socket.connectToServer(m_key);
        if (socket.waitForConnected(kConnectMs)) {
            socket.write(kRaise);
            socket.waitForBytesWritten(kConnectMs);
            socket.disconnectFromServer();
        }
        return false;
    }
    // A server left behind by a copy that crashed would block the name.
    QLocalServer::removeServer(m_key);
    m_server = new QLocalServer(this);
    // UserAccessOption restricts connections to the same user, matching the per-user key.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                // Each read whose bytes contain RAISE emits raiseRequested() once.
                if (socket->readAll().contains("RAISE"))
                    emit raiseRequested();
            });
            // Each accepted socket is a child of the server and deletes itself once the later copy
            // disconnects.
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
    m_server->listen(m_key);
    return true;
}

} // namespace drill
