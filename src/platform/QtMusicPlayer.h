#pragma once

#include "MusicPlayer.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace tavrin {

// The program's music player: the players themselves live in the sound module, which is
// loaded at the first play, and with it the multimedia back end and its sound-server
// connection: a program that plays nothing never loads them. The back end's own warnings are
// kept off standard error; the first play that finds no module or no sound output, or
// fails, gives one line through the report instead, and the music stays silent.
class QtMusicPlayer final : public MusicPlayer
{
public:
    using Report = std::function<void(const QString& line)>;

    // Without a report the line goes to standard error. Without a module path the module is
    // looked for next to the program, then where it is installed.
    explicit QtMusicPlayer(Report report = {}, QString modulePath = {});
    ~QtMusicPlayer() override;

    void play(const QString& path, MusicFormat format) override;
    void stop() override;
    bool isPlaying() const override;

    // Whether the module has made the players (after the first play that could load it).
    bool hasPlayers() const { return m_players != nullptr; }

    // Where the module is looked for when no path is given, in order.
    static QStringList modulePlaces();

private:
    MusicPlayer* players();
    std::unique_ptr<MusicPlayer> loadModule();
    void reportOnce(const QString& line);

    Report m_report;
    QString m_modulePath;
    bool m_reported = false;
    bool m_moduleFailed = false;
    // Last, so that it goes first: its players report through this object.
    std::unique_ptr<MusicPlayer> m_players;
};

} // namespace tavrin
