#pragma once

#include "MusicPlayer.h"

#include <functional>

namespace tavrin {

// The multimedia libraries (the sound server's client and a dozen codecs) live in a module of
// their own that the program loads at the first play: most reminders play no music, and a
// start without them is quicker and smaller. This is the module's one entry point.

// Takes each line the module's player has to report (the caller keeps it to one).
using SoundReport = std::function<void(const QString& line)>;

// Makes the module's player; the caller owns it and deletes it before the report goes.
using MakeSoundPlayer = MusicPlayer* (*)(SoundReport report);

inline constexpr char MakeSoundPlayerSymbol[] = "tavrin_make_sound_player";

} // namespace tavrin

extern "C" tavrin::MusicPlayer* tavrin_make_sound_player(tavrin::SoundReport report);
