#pragma once

#include "CliCommand.h"

#include <vector>

namespace tavrin::cli {

// Every command tavrin-cli knows, in the order --help lists them.
std::vector<CliCommand> AllCommands();

} // namespace tavrin::cli
