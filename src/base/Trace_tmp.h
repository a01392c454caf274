/*
 * Prints trace lines to stderr, each stamped with the milliseconds since the process was started,
 * a moment worked out on the first call.
 */
#pragma once
#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>
#include <unistd.h>
inline double TraceMs() {
    static double start = [] {
        std::ifstream f("/proc/self/stat"); std::string s; std::getline(f, s);
        /* The command name in parentheses may itself hold spaces, so fields are counted from after
           the last ')', where field 3 begins. */
        auto p = s.rfind(')'); std::string rest = s.substr(p + 2);
        long long v = 0; int field = 3; size_t pos = 0;
        while (field < 22) { pos = rest.find(' ', pos) + 1; ++field; }
        v = std::stoll(rest.substr(pos));
        return v * 1000.0 / sysconf(_SC_CLK_TCK);
    }();
    timespec ts; clock_gettime(CLOCK_BOOTTIME, &ts);
    return ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6 - start;
}
#define TRACE(what) std::fprintf(stderr, "T %7.1f %s\n", TraceMs(), what)
