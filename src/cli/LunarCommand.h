#pragma once

#include "CliCommand.h"

namespace tavrin::cli {

// tavrin-cli lunar DATE [END] [--json]: the lunar date, labels and festivals of each day.
CliCommand LunarCommand();

} // namespace tavrin::cli
