/*
 * Moves the shown day when the date changes and words its title relative to the current date.
 */
#include "ShownDay.h"

#include "base/FormatDateTime.h"

namespace tavrin {

bool ShownDay::FollowDateChange(DateTime now)
{
    const DateTime today = now.datePart();
    // Compared with the last seen today, not the shown day, so a day chosen by the user stays
    // until the date changes.
    if (today == m_lastToday)
        return false;
    m_lastToday = today;
    m_shown = today;
    return true;
}

QString ShownDay::Title(DateTime now) const
{
    const int64_t offset = m_shown.dayNumber() - now.dayNumber();
    if (offset == 0)
        return QStringLiteral("今天提醒");
    if (offset == -1)
        return QStringLiteral("昨天提醒");
    if (offset == 1)
        return QStringLiteral("明天提醒");
    return FormatDateTime(m_shown, 1);
}

} // namespace tavrin
