#pragma once

#include "platform/SoundModule.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QSoundEffect>

namespace tavrin {

// MP3 files go through a media player, everything else through a sound-effect player,
// which takes uncompressed wave files only (as the wave player it stands for). Made at the
// first play, with the multimedia back end and its sound-server connection; a missing sound
// output or a failing play goes to the report.
class MultimediaPlayer final : public MusicPlayer
{
public:
    explicit MultimediaPlayer(SoundReport report);

    void play(const QString& path, MusicFormat format) override;
    void stop() override;
    bool isPlaying() const override;

private:
    SoundReport m_report;
    QAudioOutput m_audioOutput;
    QMediaPlayer m_mp3Player;
    QSoundEffect m_wavePlayer;
};

} // namespace tavrin
