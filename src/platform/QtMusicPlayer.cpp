#include "QtMusicPlayer.h"

#include <QUrl>

namespace tavrin {

QtMusicPlayer::QtMusicPlayer()
{
    m_mp3Player.setAudioOutput(&m_audioOutput);
}

void QtMusicPlayer::play(const QString& path, MusicFormat format)
{
    const QUrl source = QUrl::fromLocalFile(path);
    if (format == MusicFormat::Mp3) {
        m_mp3Player.stop();
        m_mp3Player.setSource(source);
        m_mp3Player.play();
    } else {
        m_wavePlayer.stop();
        m_wavePlayer.setSource(source);
        m_wavePlayer.play();
    }
}

void QtMusicPlayer::stop()
{
    m_mp3Player.stop();
    m_wavePlayer.stop();
}

bool QtMusicPlayer::isPlaying() const
{
    return m_mp3Player.playbackState() == QMediaPlayer::PlayingState || m_wavePlayer.isPlaying();
}

} // namespace tavrin
