/*
 * Ties a child process to the lifetime of an object: start() launches it and the destructor stops
 * it.
 */
#pragma once

#include <QProcess>
#include <QStringList>

namespace tavrin::platformtest {

// A server the test starts for itself (bus, sound server, X server); stopped with the object.
class ServerProcess
{
public:
    ServerProcess() = default;
    ~ServerProcess() { stop(); }
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    // True means that the program was launched, not that it answers clients yet; owners have to
    // wait for that themselves.
    bool start(const QString& program, const QStringList& arguments,
               const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
    {
        m_process.setProcessEnvironment(environment);
        m_process.start(program, arguments);
        return m_process.waitForStarted(30000);
    }

    // Asks the process to end and kills it if it is still there after 5 seconds. A second call
    // returns at once.
    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        if (!m_process.waitForFinished(5000)) {
            m_process.kill();
            m_process.waitForFinished(2000);
        }
    }

    bool isRunning() const { return m_process.state() == QProcess::Running; }
    QProcess& process() { return m_process; }

private:
    QProcess m_process;
};

} // namespace tavrin::platformtest
