#pragma once

#include "SettingKey.h"

// Every section and key of config.ini with its default. Code names a setting only through
// these, so each key is spelled once.
namespace tavrin::SettingKeys {

// Read at start-up, in the order start-up reads them.
inline constexpr SettingKey VersionStamp{"vrbl", "bbh"};
inline constexpr SettingKey SkinTransparency{"pf", "pftmd"};
inline constexpr SettingKey BackgroundPicture{"pf", "bjtp", "0"};
inline constexpr SettingKey PlainBackground{"pf", "cstp", "1"};
inline constexpr SettingKey PopupOnTop{"gjsz", "txckzd", "1"};
inline constexpr SettingKey TodayWindowAtStart{"gjsz", "kjxstx"};
inline constexpr SettingKey TodayWindowKeepsPosition{"dstx", "jttxWzSz"};
inline constexpr SettingKey TimedShutdown{"gjsz", "qdgj"};
inline constexpr SettingKey TimedShutdownMinutes{"gjsz", "qdgjsj"};
inline constexpr SettingKey IdleAction{"gjsz", "dzjc"};
inline constexpr SettingKey IdleMinutes{"gjsz", "dzjcsj"};
inline constexpr SettingKey IdleActionKind{"gjsz", "dzjcys", "3"};
inline constexpr SettingKey NoMinimiseNotice{"xxtips", "zxhtips"};
inline constexpr SettingKey MusicOff{"gjsz", "tzbfyy"};
inline constexpr SettingKey EditorKeepsSettings{"gjsz", "jltxtjsz"};
inline constexpr SettingKey TodayWindowHiddenWhenEmpty{"dstx", "mtxbxs"};
inline constexpr SettingKey CloseNeedsPassword{"gjsz", "gbrjmm", "0"};
inline constexpr SettingKey TrayHidden{"gjsz", "yctb"};
inline constexpr SettingKey ShowReminderTitle{"gjsz", "xstxbt"};
inline constexpr SettingKey ListFontSize{"gjsz", "lbztdx", "11"};
inline constexpr SettingKey ListStyle{"gjsz", "lbys"};
inline constexpr SettingKey ClockAtStart{"szck", "szckxs"};

// Read and written by the windows.
inline constexpr SettingKey MainWindowHandle{"cx", "hwnd"};
inline constexpr SettingKey PopupKeepsPosition{"gjsz", "txckwz"};
inline constexpr SettingKey PopupLeft{"dstx", "txcWzX"};
inline constexpr SettingKey PopupTop{"dstx", "txcWzY"};
inline constexpr SettingKey TodayWindowLeft{"dstx", "jttxWzX"};
inline constexpr SettingKey TodayWindowTop{"dstx", "jttxWzY"};
inline constexpr SettingKey TodayWindowOnTop{"dstx", "jttxzd", "1"};
inline constexpr SettingKey TodayWindowAlpha{"dstx", "dstxtmd"};
inline constexpr SettingKey TodayWindowStyle{"jtck", "xsfs"};
inline constexpr SettingKey ClockAlpha{"szck", "tmd"};
inline constexpr SettingKey ClockOnTop{"szck", "zzzq"};
inline constexpr SettingKey ClockLeft{"ckwz", "szckwzX"};
inline constexpr SettingKey ClockTop{"ckwz", "szckwzY"};
inline constexpr SettingKey MenuTip{"txtips", "cdtips81", "1"};
inline constexpr SettingKey NextReminderMusic{"tx", "txyy"};
inline constexpr SettingKey MusicFolder{"bwl", "yyml"};

// Keys that replace built-in secrets: the key of the data files and of the skin file.
inline constexpr SettingKey DatabaseKey{"sjk", "mm"};
inline constexpr SettingKey SkinFileKey{"pf", "pfmy"};

} // namespace tavrin::SettingKeys
