#pragma once

#include "access/PasswordChange.h"

#include <QStringView>

#include <functional>

namespace tavrin {

// Where the password panels check and change the password: the check reads the reminders
// file, a change writes all three files.
struct PasswordFiles
{
    std::function<bool(QStringView typed)> check;
    PasswordChange::Writers writers;
};

} // namespace tavrin
