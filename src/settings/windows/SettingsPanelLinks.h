#pragma once

#include "state/Permission.h"

#include <cstdint>
#include <optional>

#include <array>

namespace tavrin {

// What the settings panel asks of the rest of the program: the permission columns of the
// three data files, the start at logon and the computer's up-time. The window owner
// supplies it.
class SettingsPanelLinks
{
public:
    // The data files in the order their permission columns are written.
    enum class DataFile { Reminders = 0, Contacts, Notes };

    virtual ~SettingsPanelLinks() = default;

    // False when the file's admin row could not be changed.
    virtual bool WritePermission(DataFile file, Permission permission, int value) = 0;
    // The six flags as the reminder file holds them; nothing when it cannot be read.
    virtual std::optional<std::array<int, 6>> ReadPermissions() = 0;

    virtual bool IsLogonStartOn() const = 0;
    // Writes the logon start and reads it back; false when it does not read back as written.
    virtual bool TurnLogonStartOn() = 0;
    virtual void TurnLogonStartOff() = 0;

    virtual int64_t UpTimeMilliseconds() const = 0;
};

} // namespace tavrin
