/*
 * Moves the report into a new player behind an unmangled C name, which can be looked up as plain
 * text.
 */
#include "MultimediaPlayer.h"

extern "C" tavrin::MusicPlayer* tavrin_make_sound_player(tavrin::SoundReport report)
{
    return new tavrin::MultimediaPlayer(std::move(report));
}
