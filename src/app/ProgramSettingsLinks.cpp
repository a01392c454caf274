/*
 * Routes the settings panel's requests to the objects behind them: a permission write goes to the
 * chosen file, a permission read to the reminders alone, and the logon start to the autostart
 * entry.
 */
#include "ProgramSettingsLinks.h"

#include "platform/UpTime.h"
#include "reminders/engine/ReminderManager.h"
#include "store/DbLink.h"
#include "store/UserTable.h"

namespace tavrin {

ProgramSettingsLinks::ProgramSettingsLinks(ReminderManager& reminders, DbLink& contacts, DbLink& notes,
                                           AutostartEntry logonStart, const UpTime& upTime)
    : m_reminders(reminders)
    , m_contacts(contacts)
    , m_notes(notes)
    , m_logonStart(std::move(logonStart))
    , m_upTime(upTime)
{}

bool ProgramSettingsLinks::WritePermission(DataFile file, Permission permission, int value)
{
    // The enum value is passed on as the flag number, so reordering the enum would write a
    // different flag.
    const auto flag = static_cast<size_t>(permission);
    switch (file) {
    case DataFile::Reminders:
        return m_reminders.WritePermission(flag, value) > 0;
    case DataFile::Contacts:
        return UserTable::WritePermission(m_contacts.connection, flag, value) > 0;
    case DataFile::Notes:
        return UserTable::WritePermission(m_notes.connection, flag, value) > 0;
    }
    return false;
}

std::optional<std::array<int, 6>> ProgramSettingsLinks::ReadPermissions()
{
    return m_reminders.ReadPermissions();
}

bool ProgramSettingsLinks::IsLogonStartOn() const
{
    // An entry whose stored command differs from the current one counts as off.
    return m_logonStart.readCommand() == m_logonStart.command();
}

bool ProgramSettingsLinks::TurnLogonStartOn()
{
    // Reads the entry back, so success means the stored command matches, not merely that the write
    // returned true.
    return m_logonStart.write() && IsLogonStartOn();
}

void ProgramSettingsLinks::TurnLogonStartOff()
{
    m_logonStart.remove();
}

int64_t ProgramSettingsLinks::UpTimeMilliseconds() const
{
    return m_upTime.millisecondsSinceBoot();
}

} // namespace tavrin
