/*
 * Starts Xvfb, reads the display number it reports and then tries to connect until that works;
 * only then is m_up set. Both waits share one 30-second deadline and end early if the server
 * exits. Input for the display comes from xdotool, run as a process of its own.
 */
#include "VirtualDisplay.h"

#include "platform/X11Connection.h"

#include <QDeadlineTimer>
#include <QThread>

namespace tavrin::platformtest {

VirtualDisplay::VirtualDisplay()
{
    // Xvfb picks a free display number itself and writes it to standard output; without
    // -noreset it would reset (and refuse connections for a moment) whenever its last
    // client leaves.
    if (!m_server.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"),
                                                 QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-noreset"),
                                                 QStringLiteral("-screen"), QStringLiteral("0"),
                                                 QStringLiteral("800x600x24")}))
        return;
    QDeadlineTimer deadline(30000);
    QByteArray number;
    // The newline marks the number as complete: with "12" arriving in two pieces, stopping after
    // the "1" would name another display.
    while (!deadline.hasExpired() && m_server.isRunning() && !number.endsWith('\n')) {
        m_server.process().waitForReadyRead(100);
        number += m_server.process().readAllStandardOutput();
    }
    number = number.trimmed();
    if (number.isEmpty())
        return;
    m_name = ":" + number;
    while (!deadline.hasExpired() && m_server.isRunning()) {
        // This temporary connection is closed again at once, which is the case -noreset is needed
        // for.
        if (X11Connection(m_name).isOpen()) {
            m_up = true;
            return;
        }
        QThread::msleep(50);
    }
}

bool VirtualDisplay::xdotool(const QStringList& arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(m_name));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral("xdotool"), arguments);
    // Also false when xdotool cannot be started or takes longer than 30 seconds. The exit code
    // only means something after a normal exit, so that is checked first.
    return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

} // namespace tavrin::platformtest
