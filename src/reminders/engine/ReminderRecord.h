#pragma once

#include "base/DateTime.h"

#include <QList>
#include <QString>

#include <cstdint>

namespace tavrin {

// One reminder in memory: a row of table txsj plus the three fields the due computation
// keeps between ticks (sftq, tqdate, tqsy). A plain value: copies never share state.
// A fresh record has every number 0, every text empty and every date-time zero.
struct ReminderRecord
{
    int32_t id = 0;          // 0 or less: not stored yet
    DateTime ksdate;         // start moment
    DateTime jsdate;         // end of a date range; equal to ksdate without one
    DateTime kstime;         // start moment again; its time of day is the reminder time
    DateTime jstime;         // end of the daily window
    int32_t txfs = 0;        // kind, ReminderKind
    int32_t txrw = 0;        // task, ReminderTask
    int32_t cfsj = 0;        // cyclic interval N
    int32_t cfdw = 0;        // cyclic unit, CycleUnit
    int32_t tqsj = 0;        // advance notice amount; 0 = none
    int32_t tqdw = 0;        // advance notice unit, TimeUnit (minute, hour or day)
    QString txweek;          // weekly: weekdays 1 (Sunday) … 7 joined by "-"
    QString notxweek;        // daily: weekdays left out, the same form
    QString txmonth;         // month number as text
    QString txdays;          // day number as text
    int32_t nlyear = 0;      // lunar year
    QString txlx;            // type (category)
    QString txbt;            // title
    QString txnr;            // content; a bulk load keeps its first 100 bytes only
    QString txyy;            // music file
    QString txcx;            // program or document
    QString txwy;            // web address
    int32_t xctx = 0;        // 1 = snooze pending at txdate
    int32_t txzt = 0;        // 1 = paused
    DateTime txdate;         // snooze moment while xctx = 1, else ksdate
    int32_t nlry = 0;        // 1 = lunar leap month
    int32_t sftq = 0;        // computed: the latest firing was an advance notice
    DateTime tqdate;         // computed: moment of the next advance notice
    int32_t cfcs = 0;        // repeat limit; 0 = none
    int32_t cfjs = 0;        // repeat counter
    int32_t cfcsdw = 0;      // count mode, CountMode
    int32_t bytx = 0;        // 1 gives display state 8
    int32_t tqsy = 0;        // computed: advance units left before the reminder itself
    int32_t djsj = 0;        // countdown seconds as entered
    int32_t gbcksj = 0;      // pop-up closes itself after this many seconds; 0 = never
    int32_t gjys = 0;        // seconds of countdown before a system action
    int32_t qzzx = 0;        // 1 = system action forced
    int32_t txdz = 0;        // 1 = no pop-up window, only music, program and web page

    friend bool operator==(const ReminderRecord&, const ReminderRecord&) = default;
};

} // namespace tavrin

// Texts and moments move as bytes, so a growing list moves its records without copying them.
Q_DECLARE_TYPEINFO(tavrin::ReminderRecord, Q_RELOCATABLE_TYPE);

namespace tavrin {

// Ordered lists of records (cache, due list, pop-up queue, list panel); positions shown
// to the user count from 1.
using ReminderList = QList<ReminderRecord>;

// Kinds (txfs).
namespace ReminderKind {
inline constexpr int32_t Once = 0;
inline constexpr int32_t Daily = 1;
inline constexpr int32_t Weekly = 2;
inline constexpr int32_t Monthly = 3;
inline constexpr int32_t Yearly = 4;
inline constexpr int32_t Cyclic = 5;
inline constexpr int32_t LunarOnce = 6;
inline constexpr int32_t LunarMonthly = 7;
inline constexpr int32_t LunarYearly = 8;
} // namespace ReminderKind

// Tasks (txrw).
namespace ReminderTask {
inline constexpr int32_t Remind = 0;
inline constexpr int32_t ShutDown = 1;
inline constexpr int32_t LogOff = 2;
inline constexpr int32_t Restart = 3;
inline constexpr int32_t MonitorOff = 4;
inline constexpr int32_t LockComputer = 5;
} // namespace ReminderTask

// Cyclic units (cfdw).
namespace CycleUnit {
inline constexpr int32_t Second = 0;         // "秒": stored, never fires
inline constexpr int32_t Minute = 1;         // "分": from ksdate, or inside the daily window
inline constexpr int32_t Hour = 2;           // "时"
inline constexpr int32_t Day = 3;            // "天"
inline constexpr int32_t Week = 4;           // "周"
inline constexpr int32_t Month = 5;          // "月"
inline constexpr int32_t Year = 6;           // "年"
inline constexpr int32_t DayOfMonthStep = 7; // "号~": days d with d − N divisible by 10
inline constexpr int32_t MinuteFromLoad = 8; // "分~": minutes counted from the last load
} // namespace CycleUnit

// Time parts for adding to and differencing date-times; tqdw uses Minute, Hour and Day.
namespace TimeUnit {
inline constexpr int32_t Year = 1;
inline constexpr int32_t Quarter = 2;
inline constexpr int32_t Month = 3;
inline constexpr int32_t Week = 4;
inline constexpr int32_t Day = 5;
inline constexpr int32_t Hour = 6;
inline constexpr int32_t Minute = 7;
inline constexpr int32_t Second = 8;
} // namespace TimeUnit

// Count modes (cfcsdw).
namespace CountMode {
inline constexpr int32_t InMemory = 0; // "次": the counter lives in memory only
inline constexpr int32_t Stored = 1;   // "次~": every count is written to the row at once
} // namespace CountMode

// Display states, as ReminderState reports them; the lists show one picture per state.
namespace DisplayState {
inline constexpr int32_t Active = 0;
inline constexpr int32_t Passed = 1;              // once-only reminder whose moment has passed
inline constexpr int32_t SnoozedOrCyclic = 2;
inline constexpr int32_t Paused = 3;
inline constexpr int32_t RangeActive = 4;
inline constexpr int32_t RangeEnded = 5;
inline constexpr int32_t RangeSnoozedOrCyclic = 6;
inline constexpr int32_t RangePaused = 7;
inline constexpr int32_t Hidden = 8;              // bytx = 1
} // namespace DisplayState

} // namespace tavrin
