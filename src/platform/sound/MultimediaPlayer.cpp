/*
 * Plays a file through one of two Qt players and reports failures as lines of text. play() picks
 * the player by format, while stop() and isPlaying() address both because the choice is not
 * recorded. Playing errors arrive by signal, so play() itself returns no result.
 */
#include "MultimediaPlayer.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QUrl>

namespace tavrin {

MultimediaPlayer::MultimediaPlayer(SoundReport report) : m_report(std::move(report))
{
    m_mp3Player.setAudioOutput(&m_audioOutput);
    // The lambdas reach m_report through this. The players are declared after it and so are
    // destroyed first.
    QObject::connect(&m_mp3Player, &QMediaPlayer::errorOccurred, [this](QMediaPlayer::Error, const QString& text) {
        m_report(QStringLiteral("reminder music cannot be played: %1").arg(text));
    });
    QObject::connect(&m_wavePlayer, &QSoundEffect::statusChanged, [this] {
        // This signal brings no error text, so the file's path is reported instead.
        if (m_wavePlayer.status() == QSoundEffect::Error)
            m_report(QStringLiteral("reminder music cannot be played: %1").arg(m_wavePlayer.source().toLocalFile()));
    });
    if (QMediaDevices::audioOutputs().isEmpty())
        m_report(QStringLiteral("no sound output (is a sound server running?); reminder music stays silent."));
}

void MultimediaPlayer::play(const QString& path, MusicFormat format)
{
    const QUrl source = QUrl::fromLocalFile(path);
    if (format == MusicFormat::Mp3) {
        // Stopping rewinds, so the same file starts from its beginning again.
        m_mp3Player.stop();
        m_mp3Player.setSource(source);
        m_mp3Player.play();
    } else {
        m_wavePlayer.stop();
        m_wavePlayer.setSource(source);
        m_wavePlayer.play();
    }
}

void MultimediaPlayer::stop()
{
    m_mp3Player.stop();
    m_wavePlayer.stop();
}

bool MultimediaPlayer::isPlaying() const
{
    return m_mp3Player.playbackState() == QMediaPlayer::PlayingState || m_wavePlayer.isPlaying();
}

} // namespace tavrin
