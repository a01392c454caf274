// The live settings: writes reach config.ini at once and tell listeners which key changed.
#include "SettingsFixture.h"

#include "settings/LiveSettings.h"
#include "settings/SettingKeys.h"

#include <QList>

using namespace tavrin;

namespace {

class LiveSettingsTest : public SettingsFixture
{
protected:
    LiveSettingsTest()
    {
        // A connection without a receiver object calls the lambda directly, so heard is complete
        // as soon as a write returns.
        QObject::connect(&live, &LiveSettings::changed, [this](const SettingKey& key) { heard << key.Name(); });
    }

    LiveSettings live{settings};
    QStringList heard;
};

TEST_F(LiveSettingsTest, AWriteIsStoredAndHeardOnlyWhenTheTextChanges)
{
    // Of these three writes the second repeats the stored text and goes unheard, so heard ends up
    // with two names.
    live.WriteNumber(SettingKeys::TimedShutdownMinutes, 90);
    live.WriteNumber(SettingKeys::TimedShutdownMinutes, 90);
    live.WriteSwitch(SettingKeys::TimedShutdown, true);

    EXPECT_EQ(heard, (QStringList{QStringLiteral("qdgjsj"), QStringLiteral("qdgj")}));
    EXPECT_EQ(settings.ReadSetting(QStringLiteral("gjsz"), QStringLiteral("qdgjsj")), QStringLiteral("90"));
    EXPECT_TRUE(live.Switch(SettingKeys::TimedShutdown));
}

TEST_F(LiveSettingsTest, ReadsWhatAnotherWriterLeftInTheFile)
{
    // The file is written behind the back of live, which must still see it. The fraction is
    // dropped, not rounded, so 9.7 gives 9, and a switch whose key is absent reads as off.
    writeFile("[gjsz]\nlbztdx=9.7\n");
    EXPECT_EQ(live.Number(SettingKeys::ListFontSize), 9);
    EXPECT_FALSE(live.Switch(SettingKeys::MusicOff));
}

TEST_F(LiveSettingsTest, ReadWithDefaultStoresTheKeysDefaultOnce)
{
    // The first read finds nothing and writes the default, which is heard as a change. The second
    // finds the 3 and writes nothing.
    EXPECT_EQ(live.ReadWithDefault(SettingKeys::IdleActionKind), QStringLiteral("3"));
    EXPECT_EQ(live.ReadWithDefault(SettingKeys::IdleActionKind), QStringLiteral("3"));
    EXPECT_EQ(heard, QStringList{QStringLiteral("dzjcys")});
    EXPECT_TRUE(fileContent().contains("dzjcys=3"));
}

} // namespace
