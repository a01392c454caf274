#include "CliCommands.h"

#include "LunarCommand.h"
#include "SolarCommand.h"
#include "TermsCommand.h"

namespace tavrin::cli {

std::vector<CliCommand> AllCommands()
{
    return {LunarCommand(), SolarCommand(), TermsCommand()};
}

} // namespace tavrin::cli
