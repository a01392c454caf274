#pragma once

namespace tavrin::cli {

// Exit statuses of tavrin-cli: 1 when the request is well-formed but cannot be answered
// (a date outside the calendar's range, a lunar date that does not exist), 2 when the
// command line itself is wrong, 3 when a data file is held locked by another process and
// the same request may succeed when tried again.
enum ExitCode : int {
    ExitOk = 0,
    ExitFailure = 1,
    ExitUsage = 2,
    ExitBusy = 3,
};

} // namespace tavrin::cli
