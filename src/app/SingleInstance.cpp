/*
 * Decides by a file lock whether this process is the first copy, and lets later copies reach it
 * over a Unix socket. claim prepares the folder and tries the lock: the winner goes on to listen,
 * while a loser runs notifyPrimary, which sends one request line and waits for the answer. In the
 * first copy the event loop drives the rest, as onNewConnection makes one reader per connection
 * and the reader answers and then triggers showRequested. The lock is held from claim until
 * destruction, and the socket file is replaced or removed only under it.
 */
#include "SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <QSysInfo>

#include <cerrno>
#include <cstring>
#include <functional>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace tavrin {

namespace {

constexpr int AnswerTimeoutSeconds = 2;
const QByteArray ShowRequest = "show\n";
const QByteArray ShowAnswer = "ok\n";

QString socketPath(const QString& dir)
{
    return QDir(dir).absoluteFilePath(QStringLiteral("instance.sock"));
}

// The socket address of a path; false when the path is too long for one.
bool socketAddress(const QString& path, sockaddr_un& address)
{
    const QByteArray bytes = QFile::encodeName(path);
    std::memset(&address, 0, sizeof address);
    // A path that exactly fills the array is refused too, because the zeroed last byte must remain
    // to end it: an array of 108 bytes takes a path of at most 107.
    if (bytes.size() >= static_cast<qsizetype>(sizeof address.sun_path))
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, bytes.constData(), static_cast<size_t>(bytes.size()));
    return true;
}

// The runtime folder must belong to this user and be closed to everyone else.
bool preparePrivateDir(const QString& dir)
{
    if (!QDir().mkpath(dir)) {
        return false;
    }
    // The result is not tested here, since the check below reads back the owner and mode the
    // folder really has.
    QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QFileInfo info(dir);
    return info.isDir() && info.ownerId() == ::getuid()
        && (info.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther)) == 0;
}

// One later copy's connection: its request line is read as it comes, answered, and the
// connection closed.
class ShowRequestReader : public QObject
{
public:
    ShowRequestReader(int descriptor, std::function<void()> shown, QObject* parent)
        : QObject(parent)
        , m_descriptor(descriptor)
        , m_shown(std::move(shown))
        , m_readable(descriptor, QSocketNotifier::Read, this)
    {
        connect(&m_readable, &QSocketNotifier::activated, this, [this] { readSome(); });
    }

    ~ShowRequestReader() override { ::close(m_descriptor); }

private:
    void readSome()
    {
        char bytes[64];
        const ssize_t got = ::read(m_descriptor, bytes, sizeof bytes);
        // The notifier stays enabled, so the read is tried again at its next activation.
        if (got < 0 && (errno == EINTR || errno == EAGAIN))
            return;
        if (got > 0)
            m_line.append(bytes, got);
        // A stream can split the line, so pieces are collected: "sho" followed by "w\n" still
        // makes a request. Waiting ends at a newline, at the end of the stream, on a read error or
        // once 256 bytes have come without a newline.
        const bool lineEnded = m_line.contains('\n');
        if (got > 0 && !lineEnded && m_line.size() < 256)
            return;
        // deleteLater takes effect only back in the event loop, so the notifier is switched off
        // first and cannot start another read. The destructor then closes the descriptor.
        m_readable.setEnabled(false);
        // Only the part up to the first newline counts, so "show\nabc" is accepted as well. The
        // answer goes out before the callback, which keeps the later copy from waiting for
        // whatever showRequested sets off.
        if (lineEnded && m_line.first(m_line.indexOf('\n') + 1) == ShowRequest) {
            (void)::send(m_descriptor, ShowAnswer.constData(), static_cast<size_t>(ShowAnswer.size()), MSG_NOSIGNAL);
            m_shown();
        }
        deleteLater();
    }

    int m_descriptor;
    std::function<void()> m_shown;
    QSocketNotifier m_readable;
    QByteArray m_line;
};

} // namespace

SingleInstance::SingleInstance(QString runtimeDir, QObject* parent)
    : QObject(parent)
    , m_dir(std::move(runtimeDir))
{
}

SingleInstance::~SingleInstance()
{
    // The notifier goes before the descriptor it watches is closed. The socket file is removed
    // while the lock is still held, so it cannot be one that a newer copy has just bound.
    if (m_listener >= 0) {
        delete m_listening;
        ::close(m_listener);
        ::unlink(QFile::encodeName(socketPath(m_dir)).constData());
    }
    // The file stays: removing it could let a copy starting now lock a file no longer there.
    if (m_lockFile >= 0)
        ::close(m_lockFile);
}

QString SingleInstance::defaultRuntimeDir()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // A relative value is passed over, as it would make the folder depend on the current directory
    // and two copies could then miss each other.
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
    const QByteArray lockPath = QFile::encodeName(QDir(m_dir).absoluteFilePath(QStringLiteral("instance.lock")));
    const int lockFile = ::open(lockPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (lockFile < 0)
        return Role::Failed;
    int locked = -1;
    do {
        locked = ::flock(lockFile, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    // EWOULDBLOCK alone means that another open file holds the lock; other errors fail the claim.
    // Even then the role is Secondary only if the first copy answered, so a silent holder gives
    // Failed.
    if (locked != 0) {
        const bool taken = errno == EWOULDBLOCK;
        ::close(lockFile);
        if (!taken)
            return Role::Failed;
        return notifyPrimary() ? Role::Secondary : Role::Failed;
    }
    // Stored before listening, so the destructor releases the lock even when listen fails.
    m_lockFile = lockFile;
    return listen() ? Role::Primary : Role::Failed;
}

bool SingleInstance::listen()
{
    sockaddr_un address;
    if (!socketAddress(socketPath(m_dir), address))
        return false;
    // The lock is ours: a socket left there belongs to a copy that has gone.
    ::unlink(address.sun_path);
    // Non-blocking, so that the accept loop in onNewConnection ends when the queue is empty
    // instead of stalling the event loop.
    const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (listener < 0)
        return false;
    // The mode is narrowed before listen, so no connection is accepted under a wider one.
    // m_listener is set only after all three steps succeed, which tells the destructor whether
    // there is a socket to remove.
    if (::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0
        || ::chmod(address.sun_path, S_IRUSR | S_IWUSR) != 0 || ::listen(listener, 8) != 0) {
        ::close(listener);
        ::unlink(address.sun_path);
        return false;
    }
    m_listener = listener;
    m_listening = new QSocketNotifier(listener, QSocketNotifier::Read, this);
    connect(m_listening, &QSocketNotifier::activated, this, &SingleInstance::onNewConnection);
    return true;
}

bool SingleInstance::notifyPrimary() const
{
    sockaddr_un address;
    if (!socketAddress(socketPath(m_dir), address))
        return false;
    const int descriptor = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (descriptor < 0)
        return false;
    // A copy that holds the lock but does not answer must not keep this one waiting for ever.
    const timeval timeout{AnswerTimeoutSeconds, 0};
    ::setsockopt(descriptor, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    ::setsockopt(descriptor, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    QByteArray answer;
    if (::connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0
        && ::send(descriptor, ShowRequest.constData(), static_cast<size_t>(ShowRequest.size()), MSG_NOSIGNAL)
            == ShowRequest.size()) {
        char bytes[16];
        // The answer may also come in pieces. A timeout, an error or an early close leaves it
        // short, and the final comparison then returns false.
        while (answer.size() < ShowAnswer.size()) {
            const ssize_t got = ::read(descriptor, bytes, sizeof bytes);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                break;
            answer.append(bytes, got);
        }
    }
    ::close(descriptor);
    return answer.startsWith(ShowAnswer);
}

void SingleInstance::onNewConnection()
{
    // One activation can stand for several waiting copies, so connections are taken until accept4
    // fails. Each reader is a child of this object and deletes itself when its request is done.
    for (;;) {
        const int connection = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (connection < 0)
            return;
        new ShowRequestReader(connection, [this] { emit showRequested(); }, this);
    }
}

} // namespace tavrin
