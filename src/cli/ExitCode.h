#pragma once

namespace tavrin::cli {

// Exit statuses of tavrin-cli: 1 when the request is well-formed but cannot be answered
// (a date outside the calendar's range, a lunar date that does not exist), 2 when the
// command line itself is wrong.
enum ExitCode : int {
    ExitOk = 0,
    ExitFailure = 1,
    ExitUsage = 2,
};

} // namespace tavrin::cli
