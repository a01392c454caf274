#pragma once

#include "CountdownRig.h"
#include "StandInWindows.h"

#include "reminders/engine/ReminderManager.h"
#include "reminders/engine/ReminderTableColumns.h"
#include "reminders/engine/firing/ManagerReminderSource.h"
#include "reminders/engine/firing/ReminderTick.h"
#include "reminders/engine/firing/SecondTicker.h"
#include "reminders/engine/firing/SilentActions.h"
#include "reminders/engine/firing/TickClock.h"
#include "store/BuiltInDatabase.h"

#include <QTemporaryDir>

namespace tavrin::firingtest {

// The reminder tick on a real reminder manager with a fresh reminder file, the manager
// running on a tick clock over the given wall clock; windows and platform are stand-ins.
struct ManagerFiringRig
{
    explicit ManagerFiringRig(const Clock& wall) : tickClock(wall), manager(tickClock) {}

    bool openStore()
    {
        const QString path = dir.filePath(QStringLiteral("tx6.dat"));
        const QString key = QStringLiteral("firing-test");
        return CreateDataFile(path, key, ReminderTable::Layout) == 1 && manager.OpenStore(path, key) == 1;
    }

    // A reminder the way the editor stores it (no date range, no window); returns its id.
    int32_t addReminder(int32_t kind, DateTime start, int32_t cycle = 0, int32_t cycleUnit = 0)
    {
        ReminderRecord r;
        r.txfs = kind;
        r.ksdate = r.jsdate = r.kstime = r.jstime = r.txdate = start;
        r.cfsj = cycle;
        r.cfdw = cycleUnit;
        r.txbt = QStringLiteral("提醒");
        return manager.SaveReminder(r) == 1 ? r.id : 0;
    }

    void runSecond(DateTime second) { tick.run(second); }
    // What the program does with each second its ticker hands on.
    void onSecond(DateTime second, SecondTicker::Pass pass)
    {
        if (pass == SecondTicker::Pass::First)
            tick.run(second);
        else
            tick.runAgain(second);
    }

    QTemporaryDir dir;
    TickClock tickClock;
    ReminderManager manager;
    CountdownRig rig;
    QStringList windows;
    StandInPopup popup{windows};
    StandInListPanel listPanel{windows};
    SilentActions silent{rig.platform.music, rig.platform.launcher};
    ManagerReminderSource source{manager, tickClock};
    ReminderTick tick{source, rig.countdown, rig.actions, silent, popup, listPanel};
};

} // namespace tavrin::firingtest
