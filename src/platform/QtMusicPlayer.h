#pragma once

#include "MusicPlayer.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QSoundEffect>

namespace tavrin {

// MP3 files go through a media player, everything else through a sound-effect player,
// which takes uncompressed wave files only (as the wave player it stands for).
class QtMusicPlayer final : public MusicPlayer
{
public:
    QtMusicPlayer();

    void play(const QString& path, MusicFormat format) override;
    void stop() override;
    bool isPlaying() const override;

private:
    QAudioOutput m_audioOutput;
    QMediaPlayer m_mp3Player;
    QSoundEffect m_wavePlayer;
};

} // namespace tavrin
