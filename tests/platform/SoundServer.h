#pragma once

#include "ServerProcess.h"

#include <QTemporaryDir>

namespace tavrin::platformtest {

// A PulseAudio server of the test's own with one null sink, so playback runs through a
// real sound server without a sound card.
class SoundServer
{
public:
    SoundServer();

    bool isUp() const { return m_up; }
    // For PULSE_SERVER.
    QString address() const { return QStringLiteral("unix:") + m_socket; }
    // Playback streams on the server that are not paused.
    int runningStreams();

private:
    QString pactl(const QStringList& arguments, bool* ok = nullptr);

    QTemporaryDir m_dir;
    QString m_socket;
    ServerProcess m_server;
    bool m_up = false;
};

} // namespace tavrin::platformtest
