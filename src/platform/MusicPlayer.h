#pragma once

#include <QString>

namespace tavrin {

// The two players a reminder's music can go to; the file name decides which.
enum class MusicFormat { Mp3, Wave };

// Plays reminder music. A new file on a player replaces the one it was playing;
// stop() silences both players.
class MusicPlayer
{
public:
    virtual ~MusicPlayer() = default;
    virtual void play(const QString& path, MusicFormat format) = 0;
    virtual void stop() = 0;
    virtual bool isPlaying() const = 0;
};

} // namespace tavrin
