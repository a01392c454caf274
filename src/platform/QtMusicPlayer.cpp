#include "QtMusicPlayer.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QSoundEffect>
#include <QUrl>

#include <cstdio>

namespace tavrin {

namespace {

QtMessageHandler g_nextHandler = nullptr;
// Set while the player calls into the back end on the user-interface thread.
thread_local int g_insidePlayer = 0;

// The multimedia back end complains at every play without a sound server; the player says
// so once itself.
bool IsBackEndChatter(const QMessageLogContext& context, const QString& message)
{
    const QLatin1String category(context.category ? context.category : "");
    return g_insidePlayer > 0 || category.startsWith(QLatin1String("qt.multimedia"))
        || message.startsWith(QLatin1String("PulseAudioService"))
        || message == QLatin1String("No audio device detected");
}

struct InsidePlayer
{
    InsidePlayer() { ++g_insidePlayer; }
    ~InsidePlayer() { --g_insidePlayer; }
    InsidePlayer(const InsidePlayer&) = delete;
    InsidePlayer& operator=(const InsidePlayer&) = delete;
};

void QuietBackEndHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg && IsBackEndChatter(context, message))
        return;
    if (g_nextHandler)
        g_nextHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

void QuietBackEnd()
{
    static const bool installed = [] {
        g_nextHandler = qInstallMessageHandler(QuietBackEndHandler);
        return true;
    }();
    (void)installed;
}

} // namespace

struct QtMusicPlayer::Players
{
    QAudioOutput audioOutput;
    QMediaPlayer mp3Player;
    QSoundEffect wavePlayer;
};

QtMusicPlayer::QtMusicPlayer(Report report) : m_report(std::move(report)) {}

QtMusicPlayer::~QtMusicPlayer() = default;

QtMusicPlayer::Players& QtMusicPlayer::players()
{
    if (m_players)
        return *m_players;
    QuietBackEnd();
    m_players = std::make_unique<Players>();
    m_players->mp3Player.setAudioOutput(&m_players->audioOutput);
    QObject::connect(&m_players->mp3Player, &QMediaPlayer::errorOccurred,
                     [this](QMediaPlayer::Error, const QString& text) {
                         reportOnce(QStringLiteral("reminder music cannot be played: %1").arg(text));
                     });
    QObject::connect(&m_players->wavePlayer, &QSoundEffect::statusChanged, [this] {
        if (m_players && m_players->wavePlayer.status() == QSoundEffect::Error)
            reportOnce(QStringLiteral("reminder music cannot be played: %1")
                           .arg(m_players->wavePlayer.source().toLocalFile()));
    });
    if (QMediaDevices::audioOutputs().isEmpty())
        reportOnce(QStringLiteral("no sound output (is a sound server running?); reminder music stays silent."));
    return *m_players;
}

void QtMusicPlayer::reportOnce(const QString& line)
{
    if (m_reported)
        return;
    m_reported = true;
    if (m_report)
        m_report(line);
    else
        std::fprintf(stderr, "tavrin: %s\n", qPrintable(line));
}

void QtMusicPlayer::play(const QString& path, MusicFormat format)
{
    const InsidePlayer inside;
    Players& made = players();
    const QUrl source = QUrl::fromLocalFile(path);
    if (format == MusicFormat::Mp3) {
        made.mp3Player.stop();
        made.mp3Player.setSource(source);
        made.mp3Player.play();
    } else {
        made.wavePlayer.stop();
        made.wavePlayer.setSource(source);
        made.wavePlayer.play();
    }
}

void QtMusicPlayer::stop()
{
    if (!m_players)
        return;
    const InsidePlayer inside;
    m_players->mp3Player.stop();
    m_players->wavePlayer.stop();
}

bool QtMusicPlayer::isPlaying() const
{
    return m_players
        && (m_players->mp3Player.playbackState() == QMediaPlayer::PlayingState || m_players->wavePlayer.isPlaying());
}

} // namespace tavrin
