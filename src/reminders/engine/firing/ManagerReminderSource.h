#pragma once

#include "ReminderSource.h"

namespace tavrin {

class ReminderManager;
class TickClock;

// The reminder manager as the reminder tick's source. The manager must run on the given
// tick clock, which this stands on the asked second for each question.
class ManagerReminderSource final : public ReminderSource
{
public:
    ManagerReminderSource(ReminderManager& manager, TickClock& clock) : m_manager(manager), m_clock(clock) {}

    void DueReminders(DateTime now, ReminderList& due) override;
    void DueRemindersAgain(DateTime now, ReminderList& due) override;
    int32_t ReminderState(const ReminderRecord& reminder, DateTime now) const override;

private:
    ReminderManager& m_manager;
    TickClock& m_clock;
};

} // namespace tavrin
