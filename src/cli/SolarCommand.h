#pragma once

#include "CliCommand.h"

namespace tavrin::cli {

// tavrin-cli solar YEAR MONTH DAY [--leap]: the Gregorian date of a lunar date.
CliCommand SolarCommand();

} // namespace tavrin::cli
