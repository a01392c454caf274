// The program-wide state: list font and style follow config.ini as it changes, and the
// permission flags answer whether a function asks for the password.
#include "SettingsFixture.h"

#include "settings/LiveSettings.h"
#include "settings/SettingKeys.h"
#include "state/ProgramState.h"

using namespace tavrin;

namespace {

class ProgramStateTest : public SettingsFixture
{
protected:
    // The members build on each other in this order: live on the inherited settings, state on
    // live.
    LiveSettings live{settings};
    ProgramState state{live};
};

TEST_F(ProgramStateTest, ListAppearanceFollowsEveryWriterOfTheSettings)
{
    // No config.ini has been written, so these are the fallbacks.
    EXPECT_EQ(state.ListFontSize(), 11);
    EXPECT_EQ(state.ListStyle(), ProgramState::SingleLineStyle);

    int heard = 0;
    QObject::connect(&state, &ProgramState::listAppearanceChanged, [&heard] { ++heard; });
    // The changes come in by two routes, the state's own setter and direct writes to live, and
    // each must be announced once. The last moves the effective size from 9 to 11, so it counts as
    // a change although 15 itself is refused.
    state.SetListFontSize(9);
    live.WriteNumber(SettingKeys::ListStyle, 1);
    live.WriteNumber(SettingKeys::ListFontSize, 15); // outside 9 … 11: counts as 11

    EXPECT_EQ(heard, 3);
    EXPECT_EQ(state.ListFontSize(), 11);
    EXPECT_EQ(state.ListStyle(), ProgramState::MultiLineStyle);
    EXPECT_EQ(settings.ReadSetting(QStringLiteral("gjsz"), QStringLiteral("lbys")), QStringLiteral("1"));
}

TEST_F(ProgramStateTest, OnlyAFlagOfOneAsksForThePassword)
{
    int heard = 0;
    QObject::connect(&state, &ProgramState::permissionsChanged, [&heard] { ++heard; });
    // The flags stand in the order of the Permission values checked below. Only an exact 1 asks; 2
    // and -1 count as no.
    state.SetPermissions({1, 0, 2, -1, 1, 0});
    // Equal flags again must stay silent, hence one signal in all.
    state.SetPermissions({1, 0, 2, -1, 1, 0});

    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(state.NeedsPassword(Permission::ViewReminders));
    EXPECT_FALSE(state.NeedsPassword(Permission::AddReminder));
    EXPECT_FALSE(state.NeedsPassword(Permission::ChangeReminder));
    EXPECT_FALSE(state.NeedsPassword(Permission::DeleteReminder));
    EXPECT_TRUE(state.NeedsPassword(Permission::Contacts));
    EXPECT_FALSE(state.NeedsPassword(Permission::Notes));
}

TEST_F(ProgramStateTest, LoggingInAndOutIsHeardOnce)
{
    QList<bool> heard;
    QObject::connect(&state, &ProgramState::loginChanged, [&heard](bool in) { heard << in; });
    state.SetLoggedIn(true);
    // Repeating the current state emits nothing, so three calls give two signals.
    state.SetLoggedIn(true);
    state.SetLoggedIn(false);
    EXPECT_EQ(heard, (QList<bool>{true, false}));
}

} // namespace
