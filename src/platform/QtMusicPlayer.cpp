/*
 * Passes playback on to a player made by a separately loaded library, and filters the log messages
 * this provokes. play() goes through players(), which tries the load once and remembers the
 * outcome in m_players or m_moduleFailed, so a failed load is not repeated. stop() and isPlaying()
 * look only at m_players and never cause a load. Trouble is told through reportOnce, which lets
 * just the first line of this object's life through.
 */
#include "QtMusicPlayer.h"

#include "SoundModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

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
    // The counter covers only the calling thread; the category and text tests also catch messages
    // logged from other threads.
    return g_insidePlayer > 0 || category.startsWith(QLatin1String("qt.multimedia"))
        || message.startsWith(QLatin1String("PulseAudioService"))
        || message == QLatin1String("No audio device detected");
}

// Marks a scope as inside the player. It counts instead of setting a flag, so a nested scope does
// not end the marking of the outer one.
struct InsidePlayer
{
    InsidePlayer() { ++g_insidePlayer; }
    ~InsidePlayer() { --g_insidePlayer; }
    InsidePlayer(const InsidePlayer&) = delete;
    InsidePlayer& operator=(const InsidePlayer&) = delete;
};

void QuietBackEndHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // A fatal message is passed on even from inside the player, since the program ends with it.
    if (type != QtFatalMsg && IsBackEndChatter(context, message))
        return;
    if (g_nextHandler)
        g_nextHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

void QuietBackEnd()
{
    // The static makes this happen once per process, however many players there are. A second
    // install would store the filter as its own next handler, and the first message passed on
    // would recurse without end.
    static const bool installed = [] {
        g_nextHandler = qInstallMessageHandler(QuietBackEndHandler);
        return true;
    }();
    (void)installed;
}

} // namespace

QtMusicPlayer::QtMusicPlayer(Report report, QString modulePath)
    : m_report(std::move(report)), m_modulePath(std::move(modulePath))
{
}

QtMusicPlayer::~QtMusicPlayer() = default;

QStringList QtMusicPlayer::modulePlaces()
{
    const QDir programDir(QCoreApplication::applicationDirPath());
    const QString file = QStringLiteral(TAVRIN_SOUND_MODULE_FILE);
    return {programDir.filePath(file),
            QDir::cleanPath(programDir.filePath(QStringLiteral(TAVRIN_SOUND_MODULE_INSTALLED_DIR "/") + file))};
}

std::unique_ptr<MusicPlayer> QtMusicPlayer::loadModule()
{
    // A given path is not checked for existence; a wrong one shows up as the load error below.
    QString path = m_modulePath;
    if (path.isEmpty()) {
        const QStringList places = modulePlaces();
        for (const QString& place : places) {
            if (QFileInfo::exists(place)) {
                path = place;
                break;
            }
        }
        if (path.isEmpty()) {
            reportOnce(QStringLiteral("reminder music cannot be played: the sound module is missing (looked for %1)")
                           .arg(places.join(QStringLiteral(", "))));
            return nullptr;
        }
    }
    // Never unloaded: the multimedia libraries keep threads and handlers of their own.
    QLibrary module(path);
    // The hint has to be set before load() to take effect for it.
    module.setLoadHints(QLibrary::PreventUnloadHint);
    if (!module.load()) {
        reportOnce(QStringLiteral("reminder music cannot be played: %1").arg(module.errorString()));
        return nullptr;
    }
    // The cast checks nothing, so the module's function must have exactly the type
    // MakeSoundPlayer.
    const auto make = reinterpret_cast<MakeSoundPlayer>(module.resolve(MakeSoundPlayerSymbol));
    if (!make) {
        reportOnce(QStringLiteral("reminder music cannot be played: %1 is no sound module (no %2)")
                       .arg(path, QLatin1String(MakeSoundPlayerSymbol)));
        return nullptr;
    }
    return std::unique_ptr<MusicPlayer>(make([this](const QString& line) { reportOnce(line); }));
}

MusicPlayer* QtMusicPlayer::players()
{
    if (!m_players && !m_moduleFailed) {
        // Installed before the load, so that messages logged while the module loads are filtered
        // too.
        QuietBackEnd();
        m_players = loadModule();
        m_moduleFailed = m_players == nullptr;
    }
    return m_players.get();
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
    // Stands before players() so that the load counts as inside. A report called from here must
    // not log through Qt, or its line would be filtered out.
    const InsidePlayer inside;
    if (MusicPlayer* made = players())
        made->play(path, format);
}

void QtMusicPlayer::stop()
{
    if (!m_players)
        return;
    const InsidePlayer inside;
    m_players->stop();
}

bool QtMusicPlayer::isPlaying() const
{
    return m_players && m_players->isPlaying();
}

} // namespace tavrin
