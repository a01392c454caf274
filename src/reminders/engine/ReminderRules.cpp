#include "ReminderRules.h"

#include "base/TextNumber.h"

namespace tavrin {

int64_t FieldNumber(QStringView text)
{
    // Plain digits after optional blanks and sign are read here; any other form (a decimal
    // point, an exponent) goes through the general reader.
    qsizetype pos = 0;
    while (pos < text.size() && (text[pos] == u' ' || text[pos] == u'\t')) {
        ++pos;
    }
    bool negative = false;
    if (pos < text.size() && (text[pos] == u'-' || text[pos] == u'+')) {
        negative = text[pos] == u'-';
        ++pos;
    }
    int64_t value = 0;
    int digits = 0;
    for (; pos < text.size() && text[pos] >= u'0' && text[pos] <= u'9' && digits < 15; ++pos, ++digits) {
        value = value * 10 + (text[pos].unicode() - u'0');
    }
    if (pos < text.size() && (text[pos] == u'.' || text[pos] == u'e' || text[pos] == u'E'
                              || (text[pos] >= u'0' && text[pos] <= u'9'))) {
        return WholeNumberFromText(text);
    }
    return negative ? -value : value;
}

bool WeekdayListed(QStringView list, int weekday)
{
    qsizetype start = 0;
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
