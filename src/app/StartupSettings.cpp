/*
 * Reads the start's options from the settings file into one StartupSettings value and brings
 * numbers that are out of range back to usable ones. StartupReader turns each stored text into a
 * number or a switch, and ReadStartupSettings applies the limits of each option. Reading can also
 * write: the version is stamped first, and an unusable list font size is replaced in the file.
 */
#include "StartupSettings.h"

#include "SettingsFile.h"
#include "base/TextNumber.h"

#include <algorithm>
#include <limits>

namespace tavrin {

namespace {

// Keeps only a reference, so the settings file must outlive the reader.
class StartupReader
{
public:
    explicit StartupReader(SettingsFile& settings) : m_settings(settings) {}

    int number(const char* section, const char* key)
    {
        return toInt(m_settings.ReadSetting(QLatin1String(section), QLatin1String(key)));
    }

    int numberWithDefault(const char* section, const char* key, const char* defaultValue)
    {
        return toInt(m_settings.ReadWithDefault(QLatin1String(section), QLatin1String(key), QLatin1String(defaultValue)));
    }

    bool flag(const char* section, const char* key)
    {
        return SwitchFromText(m_settings.ReadSetting(QLatin1String(section), QLatin1String(key)));
    }

    bool flagWithDefault(const char* section, const char* key, const char* defaultValue)
    {
        return SwitchFromText(
            m_settings.ReadWithDefault(QLatin1String(section), QLatin1String(key), QLatin1String(defaultValue)));
    }

    void write(const char* section, const char* key, const char* value)
    {
        m_settings.WriteSetting(QLatin1String(section), QLatin1String(key), QLatin1String(value));
    }

private:
    static int toInt(const QString& text)
    {
        // Parsed in 64 bits and then clamped, so 3000000000 becomes 2147483647 instead of wrapping
        // to a negative number.
        const int64_t n = WholeNumberFromText(text);
        return static_cast<int>(std::clamp<int64_t>(n, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    }

    SettingsFile& m_settings;
};

} // namespace

void StampVersion(SettingsFile& settings)
{
    const QString version = QLatin1String(ProgramVersion);
    // Writes only when the stored text differs, so a start with the same version leaves this entry
    // alone.
    if (settings.ReadSetting(QStringLiteral("vrbl"), QStringLiteral("bbh")) != version) {
        settings.WriteSetting(QStringLiteral("vrbl"), QStringLiteral("bbh"), version);
    }
}

StartupSettings ReadStartupSettings(SettingsFile& settings, bool skinGivesBackground)
{
    StampVersion(settings);

    StartupReader read(settings);
    StartupSettings s;

    const int transparency = read.number("pf", "pftmd");
    // Values outside 1 to 90 count as 0: 90 is kept, 95 gives 0.
    s.skinTransparency = transparency >= 1 && transparency <= 90 ? transparency : 0;
    s.backgroundPicture = read.numberWithDefault("pf", "bjtp", "0");
    // When the skin brings the background, the field keeps its initial value and the entry is not
    // read. Otherwise 1 is the lowest result, so 0 or -3 becomes 1.
    if (!skinGivesBackground) {
        s.plainBackground = std::max(1, read.numberWithDefault("pf", "cstp", "1"));
    }
    s.popupOnTop = read.flagWithDefault("gjsz", "txckzd", "1");
    s.todayWindowAtStart = read.flag("gjsz", "kjxstx");
    s.todayWindowKeepsPosition = read.flag("dstx", "jttxWzSz");
    s.timedShutdown = read.flag("gjsz", "qdgj");
    // The minutes are read only when the switch is on, unlike idleMinutes below, which is read
    // either way.
    if (s.timedShutdown) {
        s.timedShutdownMinutes = read.number("gjsz", "qdgjsj");
    }
    s.idleAction = read.flag("gjsz", "dzjc");
    s.idleMinutes = read.number("gjsz", "dzjcsj");
    const int idleKind = read.numberWithDefault("gjsz", "dzjcys", "3");
    // Kinds 0 to 3 pass through and any other number becomes 4, so a stored 7 gives 4, while the
    // default is 3.
    s.idleActionKind = idleKind >= 0 && idleKind <= 3 ? idleKind : 4;
    s.noMinimiseNotice = read.flag("xxtips", "zxhtips");
    s.musicOff = read.flag("gjsz", "tzbfyy");
    s.editorKeepsSettings = read.flag("gjsz", "jltxtjsz");
    s.todayWindowHiddenWhenEmpty = read.flag("dstx", "mtxbxs");
    s.closeNeedsPassword = read.flagWithDefault("gjsz", "gbrjmm", "0");
    s.trayHidden = read.flag("gjsz", "yctb");
    s.showReminderTitle = read.flag("gjsz", "xstxbt");
    const int fontSize = read.numberWithDefault("gjsz", "lbztdx", "11");
    // A stored 14 is used as 11 and also written back as 11, whereas the other limits here correct
    // only the value in memory.
    if (fontSize >= 9 && fontSize <= 11) {
        s.listFontSize = fontSize;
    } else {
        s.listFontSize = 11;
        read.write("gjsz", "lbztdx", "11");
    }
    s.listStyle = read.number("gjsz", "lbys") == 1 ? 1 : 0;
    s.clockAtStart = read.flag("szck", "szckxs");
    return s;
}

} // namespace tavrin
