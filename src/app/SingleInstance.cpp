#include "SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QSysInfo>

#include <unistd.h>

namespace tavrin {

namespace {

constexpr int ConnectTimeoutMs = 2000;
const QByteArray ShowRequest = "show\n";
const QByteArray ShowAnswer = "ok\n";

QString socketPath(const QString& dir)
{
    return QDir(dir).absoluteFilePath(QStringLiteral("instance.sock"));
}

// The runtime folder must belong to this user and be closed to everyone else.
bool preparePrivateDir(const QString& dir)
{
    if (!QDir().mkpath(dir)) {
        return false;
    }
    QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QFileInfo info(dir);
    return info.isDir() && info.ownerId() == ::getuid()
        && (info.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther)) == 0;
}

} // namespace

SingleInstance::SingleInstance(QString runtimeDir, QObject* parent)
    : QObject(parent)
    , m_dir(std::move(runtimeDir))
{
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::defaultRuntimeDir()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime)) {
        return QDir(runtime).absoluteFilePath(QStringLiteral("tavrin"));
    }
    // Not the shared temporary folder, where another user could make the folder first: the
    // user's own cache, one folder per machine in case the home is shared between machines.
    QString cache = qEnvironmentVariable("XDG_CACHE_HOME");
    if (cache.isEmpty() || QDir::isRelativePath(cache)) {
        cache = QDir::homePath() + QStringLiteral("/.cache");
    }
    return QDir(cache).absoluteFilePath(QStringLiteral("tavrin/run-") + QSysInfo::machineHostName());
}

SingleInstance::Role SingleInstance::claim()
{
    if (!preparePrivateDir(m_dir)) {
        return Role::Failed;
    }
    m_lock = std::make_unique<QLockFile>(QDir(m_dir).absoluteFilePath(QStringLiteral("instance.lock")));
    // Never stale by age: only a lock whose process has gone is taken over.
    m_lock->setStaleLockTime(0);
    if (!m_lock->tryLock(0)) {
        m_lock.reset();
        return notifyPrimary() ? Role::Secondary : Role::Failed;
    }
    const QString path = socketPath(m_dir);
    QLocalServer::removeServer(path);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(path)) {
        return Role::Failed;
    }
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::onNewConnection);
    return Role::Primary;
}

bool SingleInstance::notifyPrimary() const
{
    QLocalSocket socket;
    socket.connectToServer(socketPath(m_dir));
    if (!socket.waitForConnected(ConnectTimeoutMs)) {
        return false;
    }
    socket.write(ShowRequest);
    if (!socket.waitForBytesWritten(ConnectTimeoutMs)) {
        return false;
    }
    while (socket.bytesAvailable() < ShowAnswer.size()) {
        if (!socket.waitForReadyRead(ConnectTimeoutMs)) {
            return false;
        }
    }
    return socket.readAll().startsWith(ShowAnswer);
}

void SingleInstance::onNewConnection()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine()) {
                return;
            }
            if (socket->readLine() == ShowRequest) {
                socket->write(ShowAnswer);
                socket->flush();
                emit showRequested();
            }
            socket->disconnectFromServer();
        });
    }
}

} // namespace tavrin
