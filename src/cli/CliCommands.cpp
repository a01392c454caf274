/*
 * Calls each command's factory and returns the results as a new list every time.
 */
#include "CliCommands.h"

#include "DayCommand.h"
#include "LunarCommand.h"
#include "SolarCommand.h"
#include "TermsCommand.h"

namespace tavrin::cli {

std::vector<CliCommand> AllCommands()
{
    return {LunarCommand(), SolarCommand(), TermsCommand(), DayCommand()};
}

} // namespace tavrin::cli
