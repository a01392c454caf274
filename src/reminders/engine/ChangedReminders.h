#pragma once

#include <QSet>

#include <cstdint>

namespace tavrin {

// The reminders changed since the last second that was evaluated for the first time. When the
// clock is set back, the seconds evaluated before come round again; only these reminders are
// evaluated then: a saved one fully (its schedule is new), a snoozed one for its snooze only
// (its own schedule has had its turn in those seconds).
struct ChangedReminders
{
    QSet<int32_t> saved;
    QSet<int32_t> snoozed;

    void clear()
    {
        saved.clear();
        snoozed.clear();
    }
};

} // namespace tavrin
