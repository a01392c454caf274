/*
 * Lets the settings panel change permissions, switch the logon start and ask for the up-time
 * without knowing the objects behind them. It keeps references to the three data objects and the
 * up-time source, which must outlive it, and holds its own AutostartEntry by value.
 */
#pragma once

#include "AutostartEntry.h"

#include "settings/windows/SettingsPanelLinks.h"

namespace tavrin {

class DbLink;
class ReminderManager;
class UpTime;

// The settings panel's links to the data files, the logon start entry and the up-time.
class ProgramSettingsLinks final : public SettingsPanelLinks
{
public:
    ProgramSettingsLinks(ReminderManager& reminders, DbLink& contacts, DbLink& notes, AutostartEntry logonStart,
                         const UpTime& upTime);

    bool WritePermission(DataFile file, Permission permission, int value) override;
    std::optional<std::array<int, 6>> ReadPermissions() override;
    bool IsLogonStartOn() const override;
    bool TurnLogonStartOn() override;
    void TurnLogonStartOff() override;
    int64_t UpTimeMilliseconds() const override;

private:
    ReminderManager& m_reminders;
    DbLink& m_contacts;
    DbLink& m_notes;
    AutostartEntry m_logonStart;
    const UpTime& m_upTime;
};

} // namespace tavrin
