#pragma once

#include "backup/TickPause.h"

namespace tavrin {

class SecondTicker;

// Holds the reminder timer while a data file is closed for a restore or compaction. On
// resume the timer wakes at once (from the event loop, never inside the work that held it)
// so the seconds that passed meanwhile are evaluated, not skipped.
class ReminderTimerPause final : public TickPause
{
public:
    explicit ReminderTimerPause(SecondTicker& ticker);

    void pauseTick() override;
    void resumeTick() override;
    bool IsHeld() const { return m_depth > 0; }

private:
    SecondTicker& m_ticker;
    int m_depth = 0;
    bool m_wasRunning = false;
};

} // namespace tavrin
