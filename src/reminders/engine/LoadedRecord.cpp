#include "LoadedRecord.h"

#include "AdvanceTime.h"

namespace tavrin {

LoadedSnooze PrepareLoadedRecord(ReminderRecord& r, int32_t storedCounter, DateTime now)
{
    LoadedSnooze snooze = LoadedSnooze::Kept;
    if (r.xctx == 1 && now > r.txdate) {
        r.xctx = 0;
        r.txdate = r.ksdate;
        snooze = LoadedSnooze::Dropped;
    }
    if (r.txfs == ReminderKind::Cyclic) {
        r.cfjs = storedCounter;
        if (r.cfdw == CycleUnit::MinuteFromLoad) {
            // "分~" counts its minutes from the load, in memory only. A snooze still ahead
            // keeps its moment, or it would be taken for overdue at the next tick.
            r.ksdate = r.kstime = r.jstime = r.jsdate = now;
            if (r.xctx != 1) {
                r.txdate = now;
            }
        }
    } else {
        r.cfjs = 0;
    }
    if (r.tqsj > 0) {
        const AdvancePlan plan = AdvanceTime(r, now);
        r.tqdate = plan.moment;
        r.tqsy = plan.unitsLeft;
    }
    return snooze;
}

} // namespace tavrin
