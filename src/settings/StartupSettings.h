#pragma once

#include "ProgramVersion.h"

namespace tavrin {

class SettingsFile;

// The program-wide values read from config.ini at start-up, in the order they are read.
struct StartupSettings
{
    int skinTransparency = 0;          // pf/pftmd: 1 … 90, else 0
    int backgroundPicture = 0;         // pf/bjtp
    int plainBackground = 1;           // pf/cstp: below 1 counts as 1
    bool popupOnTop = true;            // gjsz/txckzd
    bool todayWindowAtStart = false;   // gjsz/kjxstx
    bool todayWindowKeepsPosition = false; // dstx/jttxWzSz
    bool timedShutdown = false;        // gjsz/qdgj
    int timedShutdownMinutes = 0;      // gjsz/qdgjsj, read only when qdgj is on
    bool idleAction = false;           // gjsz/dzjc
    int idleMinutes = 0;               // gjsz/dzjcsj
    int idleActionKind = 3;            // gjsz/dzjcys: 0 shut down, 1 log off, 2 restart, 3 monitor off, else lock
    bool noMinimiseNotice = false;     // xxtips/zxhtips
    bool musicOff = false;             // gjsz/tzbfyy
    bool editorKeepsSettings = false;  // gjsz/jltxtjsz
    bool todayWindowHiddenWhenEmpty = false; // dstx/mtxbxs
    bool closeNeedsPassword = false;   // gjsz/gbrjmm
    bool trayHidden = false;           // gjsz/yctb
    bool showReminderTitle = false;    // gjsz/xstxbt
    int listFontSize = 11;             // gjsz/lbztdx: 9 … 11, else 11 (written back)
    int listStyle = 0;                 // gjsz/lbys: 0 single-line, 1 multi-line
    bool clockAtStart = false;         // szck/szckxs
};

// A list font size outside 9 … 11 counts as 11.
int ListFontSizeFromSetting(int value);
// An idle action outside 0 … 3 counts as 4 (lock).
int IdleActionKindFromSetting(int value);

// Rewrites the version stamp vrbl/bbh to the program's version when it differs.
void StampVersion(SettingsFile& settings);

// Reads every start-up key with its fallbacks, writing the defaults of the keys that
// start-up stores. cstp is read (and written) only when the skin has no background picture.
StartupSettings ReadStartupSettings(SettingsFile& settings, bool skinGivesBackground);

} // namespace tavrin
