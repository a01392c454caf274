#pragma once

#include "reminders/engine/ReminderRecord.h"

#include <QString>

namespace tavrin::bench {

// A cache of n reminders spread over every kind and cyclic unit: a quarter lunar, every
// fifth with an advance notice, every seventh with a date range, times spread over the day.
inline ReminderList ReminderMix(int n)
{
    ReminderList list;
    list.reserve(n);
    const DateTime base = DateTime::fromParts(2024, 3, 1);
    for (int i = 0; i < n; ++i) {
        ReminderRecord r;
        r.id = i + 1;
        // Three of every twelve are lunar (kinds 6 to 8), the rest kinds 0 to 5.
        const int slot = i % 12;
        r.txfs = slot < 9 ? slot % 6 : 6 + (slot - 9);
        const DateTime start = base.addDays(i % 40).addSeconds((int64_t{i} * 7919) % DateTime::SecondsPerDay);
        r.ksdate = r.jsdate = r.kstime = r.jstime = r.txdate = start;
        r.txbt = QStringLiteral("提醒标题 %1").arg(i);
        r.txnr = QStringLiteral("提醒内容：开会、交报告、给家里打电话。");
        r.txlx = QStringLiteral("普通提醒");
        r.txweek = QStringLiteral("2-4-6");
        r.notxweek = QStringLiteral("1-7");
        r.txmonth = QString::number(i % 12 + 1);
        r.txdays = QString::number(i % 30 + 1);
        r.nlyear = 2024;
        r.nlry = 0;
        if (r.txfs == ReminderKind::Cyclic) {
            r.cfdw = (i / 12) % 9;
            r.cfsj = r.cfdw == CycleUnit::DayOfMonthStep ? i % 10 + 1 : i % 5 + 2;
        }
        if (i % 5 == 0) {
            r.tqsj = 2;
            r.tqdw = i % 3 == 0 ? TimeUnit::Minute : (i % 3 == 1 ? TimeUnit::Hour : TimeUnit::Day);
            r.tqdate = start.addSeconds(-3600);
            r.tqsy = 2;
        }
        if (i % 7 == 0) {
            r.jsdate = start.addDays(60);
            r.jstime = r.jsdate;
        }
        if (i % 11 == 0) {
            r.cfcs = 3;
            r.cfcsdw = i % 2;
        }
        list.append(r);
    }
    return list;
}

} // namespace tavrin::bench
