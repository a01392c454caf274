#pragma once

#include "reminders/engine/DueComputation.h"
#include "reminders/engine/ReminderRecord.h"
#include "reminders/engine/ReminderRowWriter.h"

#include "base/FormatDateTime.h"

#include <QString>

#include <ostream>
#include <vector>

namespace tavrin {

inline void PrintTo(const DateTime& value, std::ostream* os)
{
    *os << FormatDateTime(value, 0).toStdString();
}

inline DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0)
{
    return DateTime::fromParts(y, mo, d, h, mi, s);
}

// Builds records the way the editor stores them: ksdate = kstime = txdate, and without a
// range jsdate = jstime = ksdate.
class RecordBuilder
{
public:
    RecordBuilder(int32_t kind, DateTime start)
    {
        m_r.id = 1;
        m_r.txfs = kind;
        m_r.ksdate = m_r.jsdate = m_r.kstime = m_r.jstime = m_r.txdate = start;
        m_r.txbt = QStringLiteral("标题");
    }
    RecordBuilder& id(int32_t value) { m_r.id = value; return *this; }
    RecordBuilder& range(DateTime end) { m_r.jsdate = m_r.jstime = end; return *this; }
    // A daily window: jstime on the end date at the given time.
    RecordBuilder& windowEnd(DateTime end) { m_r.jstime = end; m_r.jsdate = end; return *this; }
    RecordBuilder& advance(int32_t amount, int32_t unit) { m_r.tqsj = amount; m_r.tqdw = unit; return *this; }
    RecordBuilder& cycle(int32_t n, int32_t unit) { m_r.cfsj = n; m_r.cfdw = unit; return *this; }
    RecordBuilder& week(const char* days) { m_r.txweek = QString::fromUtf8(days); return *this; }
    RecordBuilder& notWeek(const char* days) { m_r.notxweek = QString::fromUtf8(days); return *this; }
    RecordBuilder& month(int m) { m_r.txmonth = QString::number(m); return *this; }
    RecordBuilder& day(int d) { m_r.txdays = QString::number(d); return *this; }
    RecordBuilder& lunarYear(int y, bool leap = false) { m_r.nlyear = y; m_r.nlry = leap ? 1 : 0; return *this; }
    RecordBuilder& leapMonth(bool leap = true) { m_r.nlry = leap ? 1 : 0; return *this; }
    RecordBuilder& repeatLimit(int32_t count, int32_t mode) { m_r.cfcs = count; m_r.cfcsdw = mode; return *this; }
    RecordBuilder& snooze(DateTime at) { m_r.xctx = 1; m_r.txdate = at; return *this; }
    RecordBuilder& paused() { m_r.txzt = 1; return *this; }
    RecordBuilder& plannedAdvance(DateTime at, int32_t left) { m_r.tqdate = at; m_r.tqsy = left; return *this; }
    operator ReminderRecord() const { return m_r; }
    ReminderRecord get() const { return m_r; }

private:
    ReminderRecord m_r;
};

// Remembers the row writes a tick asks for.
class RecordingWriter final : public ReminderRowWriter
{
public:
    struct Write
    {
        QString what; // "snooze" or "counter"
        int32_t id;
        int32_t value;
        DateTime moment;
    };
    int WriteSnooze(int32_t id, int32_t flag, DateTime moment) override
    {
        writes.push_back({QStringLiteral("snooze"), id, flag, moment});
        return 1;
    }
    int WriteRepeatCounter(int32_t id, int32_t counter) override
    {
        writes.push_back({QStringLiteral("counter"), id, counter, {}});
        return 1;
    }
    std::vector<Write> writes;
};

// Runs the due computation over a cache at chosen moments and keeps what fired.
class TickWalk
{
public:
    explicit TickWalk(ReminderList cacheToWalk) : cache(std::move(cacheToWalk)) {}

    void tick(DateTime now, const ChangedReminders* changed = nullptr)
    {
        ReminderList due;
        DueComputation(now, writer).run(cache, due, changed);
        for (const ReminderRecord& r : due) {
            fired.push_back(now);
            copies.push_back(r);
        }
    }
    // Every second from first to last, both included.
    void seconds(DateTime first, DateTime last)
    {
        for (DateTime t = first; t <= last; t = t.addSeconds(1)) {
            tick(t);
        }
    }
    // The seconds come round again after the clock was set back; only `changed` is evaluated.
    void again(DateTime first, DateTime last, const ChangedReminders& changed)
    {
        for (DateTime t = first; t <= last; t = t.addSeconds(1)) {
            tick(t, &changed);
        }
    }
    // On each of `days` days from firstDay: the seconds from time − radius to time + radius.
    void daily(DateTime firstDay, int days, int hour, int minute, int second, int radius = 2)
    {
        for (int i = 0; i < days; ++i) {
            const DateTime at = firstDay.datePart().addDays(i).addSeconds(hour * 3600 + minute * 60 + second);
            seconds(at.addSeconds(-radius), at.addSeconds(radius));
        }
    }

    ReminderList cache;
    RecordingWriter writer;
    std::vector<DateTime> fired;
    std::vector<ReminderRecord> copies;
};

} // namespace tavrin
