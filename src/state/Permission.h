#pragma once

namespace tavrin {

// The six permission flags of the admin row, in table order: each says the password is
// asked for the function.
enum class Permission {
    ViewReminders = 0, // cktxqx: the reminder list
    AddReminder,      // tjtxqx
    ChangeReminder,   // xgtxqx
    DeleteReminder,   // sctxqx
    Contacts,         // txlqx
    Notes,            // jsbqx
};

} // namespace tavrin
