/*
 * Logs each play and stop and keeps a playing flag between them. Nothing sounds and no track ends
 * by itself, so isPlaying() stays true until stop() is called.
 */
#pragma once

#include "PlatformCallLog.h"
#include "platform/MusicPlayer.h"

namespace tavrin {

class StandInMusicPlayer final : public MusicPlayer
{
public:
    explicit StandInMusicPlayer(PlatformCallLog& log) : m_log(log) {}

    void play(const QString& path, MusicFormat format) override
    {
        // Both values go in with one arg() call, so a "%1" inside the path isn't replaced.
        m_log.add(QStringLiteral("music %1 %2").arg(format == MusicFormat::Mp3 ? "mp3" : "wave", path));
        m_playing = true;
    }
    void stop() override
    {
        m_log.add(QStringLiteral("music stop"));
        m_playing = false;
    }
    bool isPlaying() const override { return m_playing; }

private:
    PlatformCallLog& m_log;
    bool m_playing = false;
};

} // namespace tavrin
