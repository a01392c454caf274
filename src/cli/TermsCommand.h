#pragma once

#include "CliCommand.h"

namespace tavrin::cli {

// tavrin-cli terms YEAR: the year's 24 solar terms with their moments.
CliCommand TermsCommand();

} // namespace tavrin::cli
