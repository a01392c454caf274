/*
 * Cuts list texts and compares date and unit fields without changing the record; a weekday must
 * equal a whole part of the list.
 */
#include "ReminderRules.h"

#include "base/TextNumber.h"

namespace tavrin {

int64_t FieldNumber(QStringView text)
{
    return WholeNumberFromText(text);
}

bool WeekdayListed(QStringView list, int weekday)
{
    qsizetype start = 0;
    // The <= admits the empty part of an empty list or after a final "-"; start then passes size()
    // and the loop ends.
    while (start <= list.size()) {
        qsizetype end = list.indexOf(u'-', start);
        if (end < 0) {
            end = list.size();
        }
        const QStringView part = list.mid(start, end - start);
        if (part.size() == 1 && part[0].unicode() == u'0' + weekday) {
            return true;
        }
        start = end + 1;
    }
    return false;
}

bool HasDateRange(const ReminderRecord& record)
{
    return record.ksdate.dayNumber() != record.jsdate.dayNumber();
}

int32_t AdvanceUnitOf(const ReminderRecord& record)
{
    return record.tqdw == TimeUnit::Minute || record.tqdw == TimeUnit::Hour ? record.tqdw : TimeUnit::Day;
}

} // namespace tavrin
