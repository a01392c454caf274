/*
 * Decides from a panel's password rule and the login state whether the password is needed.
 */
#include "PanelEntry.h"

#include "state/ProgramState.h"

namespace tavrin {

bool PanelEntry::NeedsPassword(const ProgramState& state) const
{
    switch (password) {
    case Password::Never:
        return false;
    case Password::UnlessLoggedIn:
        return !state.IsLoggedIn();
    case Password::WhenFlagSet:
        // The first test keeps an unset flag from being dereferenced.
        return flag && state.NeedsPassword(*flag) && !state.IsLoggedIn();
    }
    return false;
}

} // namespace tavrin
