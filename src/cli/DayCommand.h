#pragma once

#include "CliCommand.h"

namespace tavrin::cli {

// tavrin-cli [--home DIR] day DATE: the reminders that occur on a day, from the reminder file.
CliCommand DayCommand();

} // namespace tavrin::cli
