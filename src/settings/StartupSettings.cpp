/*
 * Reads the start-up keys once into a plain struct and repairs what is out of range on the way.
 * StartupReader joins file access with parsing; its WithDefault variants may write to the file,
 * the plain ones do not. The version stamp is brought up to date before any other key is read.
 */
#include "StartupSettings.h"

#include "SettingKeys.h"
#include "SettingValue.h"
#include "SettingsFile.h"

#include <algorithm>

namespace tavrin {

namespace {

class StartupReader
{
public:
    explicit StartupReader(SettingsFile& settings) : m_settings(settings) {}

    int number(const SettingKey& key) { return NumberFromSetting(m_settings.Read(key)); }
    int numberWithDefault(const SettingKey& key) { return NumberFromSetting(m_settings.ReadWithDefault(key)); }
    bool flag(const SettingKey& key) { return SwitchFromSetting(m_settings.Read(key)); }
    bool flagWithDefault(const SettingKey& key) { return SwitchFromSetting(m_settings.ReadWithDefault(key)); }
    void write(const SettingKey& key, const char* value) { m_settings.Write(key, QLatin1String(value)); }

private:
    SettingsFile& m_settings;
};

} // namespace

void StampVersion(SettingsFile& settings)
{
    const QString version = QLatin1String(ProgramVersion);
    if (settings.Read(SettingKeys::VersionStamp) != version)
        settings.Write(SettingKeys::VersionStamp, version);
}

int ListFontSizeFromSetting(int value)
{
    // Falls back to 11 instead of clamping: 8 gives 11, not 9.
    return value >= 9 && value <= 11 ? value : 11;
}

int IdleActionKindFromSetting(int value)
{
    return value >= 0 && value <= 3 ? value : 4;
}

StartupSettings ReadStartupSettings(SettingsFile& settings, bool skinGivesBackground)
{
    using namespace SettingKeys;
    StampVersion(settings);

    StartupReader read(settings);
    StartupSettings s;

    const int transparency = read.number(SkinTransparency);
    // Out of range means 0, not the nearest limit: 95 gives 0, not 90.
    s.skinTransparency = transparency >= 1 && transparency <= 90 ? transparency : 0;
    s.backgroundPicture = read.numberWithDefault(BackgroundPicture);
    // A stored 0 or text without a number is raised to 1; when the read is skipped, the struct's
    // own 1 stays.
    if (!skinGivesBackground)
        s.plainBackground = std::max(1, read.numberWithDefault(PlainBackground));
    s.popupOnTop = read.flagWithDefault(PopupOnTop);
    s.todayWindowAtStart = read.flag(TodayWindowAtStart);
    s.todayWindowKeepsPosition = read.flag(TodayWindowKeepsPosition);
    s.timedShutdown = read.flag(TimedShutdown);
    if (s.timedShutdown)
        s.timedShutdownMinutes = read.number(TimedShutdownMinutes);
    s.idleAction = read.flag(IdleAction);
    s.idleMinutes = read.number(IdleMinutes);
    s.idleActionKind = IdleActionKindFromSetting(read.numberWithDefault(IdleActionKind));
    s.noMinimiseNotice = read.flag(NoMinimiseNotice);
    s.musicOff = read.flag(MusicOff);
    s.editorKeepsSettings = read.flag(EditorKeepsSettings);
    s.todayWindowHiddenWhenEmpty = read.flag(TodayWindowHiddenWhenEmpty);
    s.closeNeedsPassword = read.flagWithDefault(CloseNeedsPassword);
    s.trayHidden = read.flag(TrayHidden);
    s.showReminderTitle = read.flag(ShowReminderTitle);
    const int fontSize = read.numberWithDefault(ListFontSize);
    s.listFontSize = ListFontSizeFromSetting(fontSize);
    // Compares with the number as read, so only a rejected size is replaced: 14 is overwritten
    // with 11, while 9, 10 and 11 stay as stored.
    if (s.listFontSize != fontSize)
        read.write(ListFontSize, "11");
    // Any number other than 1 selects style 0.
    s.listStyle = read.number(ListStyle) == 1 ? 1 : 0;
    s.clockAtStart = read.flag(ClockAtStart);
    return s;
}

} // namespace tavrin
