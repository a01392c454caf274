// When a panel asks for the password: by its rule, its permission flag and the login state.
#include "SettingsFixture.h"

#include "mainwindow/PanelEntry.h"
#include "settings/LiveSettings.h"
#include "state/ProgramState.h"

using namespace tavrin;

namespace {

// One row of the table: the rule and flag given to the entry, the state set up before asking, and
// the expected answer. flagSet counts only when flag names a permission. The last row sets it with
// no flag, so no permission is written.
struct PasswordCase
{
    const char* name;
    PanelEntry::Password rule;
    std::optional<Permission> flag;
    bool flagSet;
    bool loggedIn;
    bool asks;
};

class PanelEntryTest : public SettingsFixture
{
protected:
    // live is declared before state because state is built from it; members are destroyed in
    // reverse, so live also outlasts state.
    LiveSettings live{settings};
    ProgramState state{live};
};

TEST_F(PanelEntryTest, AsksForThePasswordByRuleFlagAndLogin)
{
    using P = PanelEntry::Password;
    const PasswordCase cases[] = {
        {"定时提醒 flag set", P::WhenFlagSet, Permission::ViewReminders, true, false, true},
        {"定时提醒 flag set, logged in", P::WhenFlagSet, Permission::ViewReminders, true, true, false},
        {"通讯管理 flag clear", P::WhenFlagSet, Permission::Contacts, false, false, false},
        {"记事管理 flag set", P::WhenFlagSet, Permission::Notes, true, false, true},
        {"备份数据", P::UnlessLoggedIn, std::nullopt, false, false, true},
        {"备份数据 logged in", P::UnlessLoggedIn, std::nullopt, false, true, false},
        {"月历窗口", P::Never, std::nullopt, true, false, false},
    };
    for (const PasswordCase& c : cases) {
        // The rows share one state, so each starts from zeroed flags and sets both flags and login
        // again; otherwise a permission granted in one row would leak into the next.
        PermissionFlags flags{};
        if (c.flag && c.flagSet)
            flags[static_cast<size_t>(*c.flag)] = 1;
        state.SetPermissions(flags);
        state.SetLoggedIn(c.loggedIn);
        PanelEntry entry;
        entry.password = c.rule;
        entry.flag = c.flag;
        EXPECT_EQ(entry.NeedsPassword(state), c.asks) << c.name;
    }
}

} // namespace
