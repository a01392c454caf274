/*
 * Runs a PulseAudio server in the foreground with its home, configuration, runtime folder and
 * socket inside a temporary folder. The constructor then asks it for information through pactl
 * until one call succeeds, and only then is m_up set. Counting streams goes through the same pactl
 * helper, which starts a new process for each call.
 */
#include "SoundServer.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QThread>

namespace tavrin::platformtest {

// The path is built from m_dir, so m_dir must stay declared before m_socket.
SoundServer::SoundServer() : m_socket(m_dir.filePath(QStringLiteral("native")))
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* folder : {"home", "config", "runtime"}) {
        QDir(m_dir.path()).mkpath(QString::fromLatin1(folder));
    }
    environment.insert(QStringLiteral("HOME"), m_dir.filePath(QStringLiteral("home")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("PULSE_RUNTIME_PATH"), m_dir.filePath(QStringLiteral("runtime")));
    environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    // -n skips the default startup script, so only the modules named here are loaded; the idle
    // time of -1 keeps the server running while it has no client.
    const QStringList arguments{
        QStringLiteral("-n"),
        QStringLiteral("--daemonize=no"),
        QStringLiteral("--exit-idle-time=-1"),
        QStringLiteral("--use-pid-file=no"),
        QStringLiteral("--log-target=stderr"),
        QStringLiteral("--load=module-null-sink sink_name=tavrin_null"),
        QStringLiteral("--load=module-native-protocol-unix auth-anonymous=1 socket=") + m_socket,
    };
    if (!m_server.start(QStringLiteral("pulseaudio"), arguments, environment))
        return;
    QDeadlineTimer deadline(30000);
    // A server that has exited ends the wait early instead of using up the 30 seconds.
    while (!deadline.hasExpired() && m_server.isRunning()) {
        bool ok = false;
        pactl({QStringLiteral("info")}, &ok);
        if (ok) {
            m_up = true;
            return;
        }
        QThread::msleep(100);
    }
}

// Counts the matching lines of the listing: two playing streams and one paused give 2. If pactl
// cannot be run, the listing is empty and the result 0.
int SoundServer::runningStreams()
{
    const QString listing = pactl({QStringLiteral("list"), QStringLiteral("sink-inputs")});
    return static_cast<int>(listing.count(QStringLiteral("Corked: no")));
}

QString SoundServer::pactl(const QStringList& arguments, bool* ok)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PULSE_SERVER"), address());
    // Keeps pactl's output untranslated; runningStreams() searches for English text.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral("pactl"), arguments);
    const bool finished = process.waitForFinished(30000);
    if (ok)
        *ok = finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace tavrin::platformtest
