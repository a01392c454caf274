#pragma once

#include "MusicPlayer.h"

#include <functional>
#include <memory>

namespace tavrin {

// MP3 files go through a media player, everything else through a sound-effect player,
// which takes uncompressed wave files only (as the wave player it stands for).
// The players, and with them the multimedia back end and its sound-server connection, are
// made at the first play: a program that plays nothing never loads them. The back end's own
// warnings are kept off standard error; the first play that finds no sound output or fails
// gives one line through the report instead.
class QtMusicPlayer final : public MusicPlayer
{
public:
    using Report = std::function<void(const QString& line)>;

    // Without a report the line goes to standard error.
    explicit QtMusicPlayer(Report report = {});
    ~QtMusicPlayer() override;

    void play(const QString& path, MusicFormat format) override;
    void stop() override;
    bool isPlaying() const override;

    // Whether the players have been made (after the first play).
    bool hasPlayers() const { return m_players != nullptr; }

private:
    struct Players;

    Players& players();
    void reportOnce(const QString& line);

    Report m_report;
    std::unique_ptr<Players> m_players;
    bool m_reported = false;
};

} // namespace tavrin
