#pragma once

#include "platform/MusicPlayer.h"

#include <QString>

namespace tavrin {

class Launcher;

// A reminder's music, program and web page: run by the firing for reminders without a
// pop-up and by the pop-up for the reminders it shows.
class SilentActions
{
public:
    SilentActions(MusicPlayer& music, Launcher& launcher) : m_music(music), m_launcher(launcher) {}

    // "停止播放所有提醒音乐" (gjsz/tzbfyy): programs and web pages still open.
    void setMusicOff(bool off) { m_musicOff = off; }
    bool musicOff() const { return m_musicOff; }

    // The reminder's txyy, txcx and txwy.
    void run(const QString& musicFile, const QString& program, const QString& webAddress);
    // The pop-up's music ends with the pop-up.
    void stopMusic() { m_music.stop(); }

    // "MP3" after the last "." of the file name, in any case, goes to the MP3 player.
    static MusicFormat MusicFormatOf(const QString& path);
    // "http://" in front unless the address starts with "http://" or "https://" (in any case).
    static QString WebAddressToOpen(const QString& address);

private:
    MusicPlayer& m_music;
    Launcher& m_launcher;
    bool m_musicOff = false;
};

} // namespace tavrin
