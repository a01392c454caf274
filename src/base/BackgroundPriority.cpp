#include "BackgroundPriority.h"

#include <sys/resource.h>
#include <unistd.h>

namespace tavrin {

void LowerThisThreadsPriority()
{
    // About a third of an ordinary thread's share when they compete: enough to give way,
    // not so little that a busy desktop starves the work the start waits for in the end.
    constexpr int NiceValue = 5;
    // On Linux a thread id given as a process names that one thread alone.
    (void)setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), NiceValue);
}

} // namespace tavrin
