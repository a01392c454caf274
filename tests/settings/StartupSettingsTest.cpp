/*
 * Runs ReadStartupSettings on an absent or prepared config.ini and checks two results: the values
 * returned, and what the call wrote back into the file. The second argument is true in the
 * festival test alone.
 */
#include "SettingsFixture.h"

#include "settings/StartupSettings.h"

using namespace tavrin;

using StartupSettingsTest = SettingsFixture;

TEST_F(StartupSettingsTest, FirstStartWritesTheDefaults)
{
    const StartupSettings s = ReadStartupSettings(settings, false);
    // A second SettingsFile on the same path, so the defaults are looked up through an object that
    // took no part in writing them.
    SettingsFile written(path());
    const struct {
        const char* section;
        const char* key;
        const char* value;
    } expected[] = {
        {"vrbl", "bbh", "8.6"}, {"pf", "bjtp", "0"},     {"pf", "cstp", "1"},    {"gjsz", "txckzd", "1"},
        {"gjsz", "dzjcys", "3"}, {"gjsz", "gbrjmm", "0"}, {"gjsz", "lbztdx", "11"},
    };
    for (const auto& e : expected) {
        EXPECT_EQ(written.ReadSetting(e.section, e.key).toStdString(), e.value) << e.section << "/" << e.key;
    }
    // These keys get no default in the file; their absence is read as off or zero, as the fields
    // below show.
    for (const char* key : {"kjxstx", "qdgj", "dzjc", "yctb", "tzbfyy", "lbys", "pftmd"}) {
        EXPECT_TRUE(written.ReadSetting("gjsz", key).isEmpty()) << key;
    }
    EXPECT_EQ(s.skinTransparency, 0);
    EXPECT_EQ(s.plainBackground, 1);
    EXPECT_TRUE(s.popupOnTop);
    EXPECT_EQ(s.idleActionKind, 3);
    EXPECT_EQ(s.listFontSize, 11);
    EXPECT_FALSE(s.trayHidden);
    EXPECT_FALSE(s.closeNeedsPassword);
}

TEST_F(StartupSettingsTest, FestivalBackgroundLeavesCstpAlone)
{
    ReadStartupSettings(settings, true);
    EXPECT_TRUE(settings.ReadSetting("pf", "cstp").isEmpty());
}

TEST_F(StartupSettingsTest, OutOfRangeValuesTakeTheirFallbacks)
{
    // Each value misses its range or limit: 95 becomes 0, -3 becomes 1, 15 becomes 11 and is
    // stored as 11, 7 becomes 4. The old bbh is overwritten with 8.6.
    writeFile("[vrbl]\nbbh=8.2\n[pf]\npftmd=95\ncstp=-3\n[gjsz]\nlbztdx=15\ndzjcys=7\ntxckzd=0\nlbys=3\n");
    StartupSettings s = ReadStartupSettings(settings, false);
    EXPECT_EQ(s.skinTransparency, 0);
    EXPECT_EQ(s.plainBackground, 1);
    EXPECT_EQ(s.listFontSize, 11);
    EXPECT_EQ(settings.ReadSetting("gjsz", "lbztdx"), "11");
    EXPECT_EQ(settings.ReadSetting("vrbl", "bbh"), "8.6");
    EXPECT_EQ(s.idleActionKind, 4);
    EXPECT_FALSE(s.popupOnTop);
    EXPECT_EQ(s.listStyle, 0);

    // Accepted values come back unchanged, 90 and 9 among them. The same settings object must
    // notice that the file was replaced beneath it.
    writeFile("[pf]\npftmd=90\ncstp=4\n[gjsz]\nlbztdx=9\ndzjcys=0\nlbys=1\n");
    s = ReadStartupSettings(settings, false);
    EXPECT_EQ(s.skinTransparency, 90);
    EXPECT_EQ(s.plainBackground, 4);
    EXPECT_EQ(s.listFontSize, 9);
    EXPECT_EQ(settings.ReadSetting("gjsz", "lbztdx"), "9");
    EXPECT_EQ(s.idleActionKind, 0);
    EXPECT_EQ(s.listStyle, 1);
}

TEST_F(StartupSettingsTest, SwitchesAreOnExactlyAtOne)
{
    // Switches compare as numbers, so 1.0 is on while 2 is off. Minutes lose their fraction: 90.7
    // gives 90.
    writeFile("[gjsz]\nyctb=1.0\ntzbfyy=2\nqdgj=1\nqdgjsj=90.7\ndzjc=0\ndzjcsj=15\n[szck]\nszckxs=1\n");
    const StartupSettings s = ReadStartupSettings(settings, false);
    EXPECT_TRUE(s.trayHidden);
    EXPECT_FALSE(s.musicOff);
    EXPECT_TRUE(s.timedShutdown);
    EXPECT_EQ(s.timedShutdownMinutes, 90);
    EXPECT_FALSE(s.idleAction);
    EXPECT_EQ(s.idleMinutes, 15);
    EXPECT_TRUE(s.clockAtStart);
}

TEST_F(StartupSettingsTest, ShutdownMinutesAreReadOnlyWhenTimedShutdownIsOn)
{
    writeFile("[gjsz]\nqdgj=0\nqdgjsj=30\n");
    EXPECT_EQ(ReadStartupSettings(settings, false).timedShutdownMinutes, 0);
}
