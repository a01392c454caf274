#pragma once

#include "reminders/engine/ReminderRecord.h"

namespace tavrin {

// The pop-up's queue of fired reminders: full copies, the oldest arrival at position 1,
// the newest at position size(). Positions count from 1 as the pop-up shows them.
class PopupQueue
{
public:
    void append(const ReminderRecord& reminder) { m_reminders.append(reminder); }
    int size() const { return static_cast<int>(m_reminders.size()); }
    bool isEmpty() const { return m_reminders.isEmpty(); }

    // position in 1 … size().
    const ReminderRecord& at(int position) const { return m_reminders.at(position - 1); }
    ReminderRecord& at(int position) { return m_reminders[position - 1]; }
    const ReminderRecord& newest() const { return m_reminders.constLast(); }

    // Nothing happens for a position outside 1 … size().
    void removeAt(int position);
    void clear() { m_reminders.clear(); }

    // position moved into 1 … size(); 0 when the queue is empty.
    int clampPosition(int position) const;

private:
    ReminderList m_reminders;
};

} // namespace tavrin
