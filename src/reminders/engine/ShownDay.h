#pragma once

#include "base/DateTime.h"

#include <QString>

namespace tavrin {

// The day a day view shows, and how it follows the calendar: the view jumps to the new
// today whenever the date has changed since it last looked (a missed midnight second, a
// suspended machine or a clock set forward all count), and only then.
class ShownDay
{
public:
    explicit ShownDay(DateTime now)
        : m_shown(now.datePart())
        , m_lastToday(now.datePart())
    {
    }

    DateTime Date() const { return m_shown; }
    void Show(DateTime date) { m_shown = date.datePart(); }
    void Step(int days) { m_shown = m_shown.addDays(days); }
    // "昨天", "今天", "明天": relative to today, not to the shown day.
    void ShowRelativeToToday(DateTime now, int days) { m_shown = now.datePart().addDays(days); }

    // Called with the time on every refresh tick: true when today changed since the last
    // call, the shown day having become the new today.
    bool FollowDateChange(DateTime now);

    // "今天提醒", "昨天提醒", "明天提醒", or the shown date as 2024-03-05.
    QString Title(DateTime now) const;

private:
    DateTime m_shown;
    DateTime m_lastToday;
};

} // namespace tavrin
