/*
 * Checks how one row of the old reminder table is turned into a ReminderRecord. A table of cases
 * drives a single test: each case takes the same base row and the same base record, changes both,
 * converts the row and compares the whole result. Cases therefore state only differences, and
 * oldRow() and converted() must be kept in step, since a change to one of them alone breaks nearly
 * all cases at once.
 */
#include "backup/oldversion/OldReminderMapping.h"

#include <gtest/gtest.h>

#include <functional>

namespace tavrin {
namespace {

// An old reminder row as the reader hands it over: every column of the old layout, the ones
// the program ignores included.
OldRow oldRow()
{
    // Neighbouring numbers differ (2, 3, 5, 7) so that swapped columns show up. The ignored
    // columns, such as txjm or gbsj, hold non-zero values on purpose: if one leaked into the
    // record, the comparison would have something to catch. The counter cfjs is 3 although this
    // row is not cyclic, which lets the cases below tell a kept counter from one reset to 0.
    return OldRow{
        {QStringLiteral("id"), 17},
        {QStringLiteral("ksdate"), QStringLiteral("2009-03-04 05:06:07")}, // a Wednesday
        {QStringLiteral("jsdate"), QStringLiteral("2009-05-01 05:06:07")},
        {QStringLiteral("txdate"), QStringLiteral("2009-03-05 08:00:00")},
        {QStringLiteral("txfs"), 0},
        {QStringLiteral("txrw"), 1},
        {QStringLiteral("cfsj"), 2},
        {QStringLiteral("cfdw"), 3},
        {QStringLiteral("tqsj"), 5},
        {QStringLiteral("tqdw"), 7},
        {QStringLiteral("txlx"), QStringLiteral(u"普通提醒")},
        {QStringLiteral("txbt"), QStringLiteral(u"妈妈's 生日")},
        {QStringLiteral("txnr"), QStringLiteral(u"第一行\r\n第二行")},
        {QStringLiteral("txyy"), QStringLiteral("C:\\music\\a.mp3")},
        {QStringLiteral("txcx"), QStringLiteral("notepad.exe")},
        {QStringLiteral("txwy"), QStringLiteral("http://example.com/")},
        {QStringLiteral("xctx"), 1},
        {QStringLiteral("txzt"), 1},
        {QStringLiteral("gjys"), 30},
        {QStringLiteral("txdz"), 1},
        {QStringLiteral("txgl"), QStringLiteral("1-7")},
        {QStringLiteral("djssj"), 0},
        {QStringLiteral("qzzx"), 0},
        {QStringLiteral("xhcs"), 0},
        {QStringLiteral("cfcxdw"), 0},
        {QStringLiteral("cfjs"), 3},
        {QStringLiteral("nltx"), 0},
        {QStringLiteral("nlsj"), QStringLiteral("")},
        {QStringLiteral("txjh"), 1},
        {QStringLiteral("txjm"), QStringLiteral("x")},
        {QStringLiteral("jmtx"), 1},
        {QStringLiteral("gzjd"), 1},
        {QStringLiteral("gbsj"), 9},
        {QStringLiteral("cftx"), 1},
        {QStringLiteral("gqtx"), 1},
        {QStringLiteral("djstx"), 1},
    };
}

// The record oldRow() becomes.
ReminderRecord converted()
{
    // Fields not set here keep the defaults of ReminderRecord. That includes cfjs: the row stores
    // 3, but kind 0 does not carry its counter over.
    ReminderRecord r;
    // One old column, ksdate, feeds three fields; jstime also comes from the start, not from
    // jsdate.
    r.ksdate = r.kstime = r.jstime = DateTime::fromParts(2009, 3, 4, 5, 6, 7);
    r.jsdate = DateTime::fromParts(2009, 5, 1, 5, 6, 7);
    r.txdate = DateTime::fromParts(2009, 3, 5, 8, 0, 0);
    r.txfs = 0;
    r.txrw = 1;
    r.cfsj = 2;
    r.cfdw = 3;
    r.tqsj = 5;
    r.tqdw = 7;
    r.txlx = QStringLiteral(u"普通提醒");
    r.txbt = QStringLiteral(u"妈妈's 生日");
    r.txnr = QStringLiteral(u"第一行\r\n第二行");
    r.txyy = QStringLiteral("C:\\music\\a.mp3");
    r.txcx = QStringLiteral("notepad.exe");
    r.txwy = QStringLiteral("http://example.com/");
    r.xctx = 1;
    r.txzt = 1;
    r.gjys = 30;
    r.txdz = 1;
    // Weekdays count from Sunday as 1, so Wednesday is 4. This field is derived from the start,
    // while notxweek below is the text of txgl unchanged.
    r.txweek = QStringLiteral("4");
    r.notxweek = QStringLiteral("1-7");
    r.txmonth = QStringLiteral("3");
    r.txdays = QStringLiteral("4");
    r.nlyear = 2009;
    return r;
}

// One row of the table: what names the case in a failure message, and the two functions edit the
// base row and the base record in place.
struct MappingCase
{
    const char* what;
    std::function<void(OldRow&)> oldChange;
    std::function<void(ReminderRecord&)> expectedChange;
};

// Sets just the three moments taken from ksdate. The weekday, month, day and year fields also
// depend on the start, so a case that moves it must set those itself.
void setStart(ReminderRecord& r, DateTime start)
{
    r.ksdate = r.kstime = r.jstime = start;
}

// An empty second function means the changed row must still give the base record, so those cases
// prove that the change has no effect.
const MappingCase Cases[] = {
    {"every column goes to its field; the start gives the time, weekday, month, day and year fields",
     [](OldRow&) {}, [](ReminderRecord&) {}},
    {"a Sunday start is weekday 1",
     [](OldRow& o) { o[QStringLiteral("ksdate")] = QStringLiteral("2010-01-03 23:59:59"); },
     [](ReminderRecord& r) {
         setStart(r, DateTime::fromParts(2010, 1, 3, 23, 59, 59));
         r.txweek = QStringLiteral("1");
         r.txmonth = QStringLiteral("1");
         r.txdays = QStringLiteral("3");
         r.nlyear = 2010;
     }},
    {"a Saturday start on the last day of the year is weekday 7, month 12, day 31",
     [](OldRow& o) { o[QStringLiteral("ksdate")] = QStringLiteral("2011-12-31 00:00:00"); },
     [](ReminderRecord& r) {
         setStart(r, DateTime::fromParts(2011, 12, 31));
         r.txweek = QStringLiteral("7");
         r.txmonth = QStringLiteral("12");
         r.txdays = QStringLiteral("31");
         r.nlyear = 2011;
     }},
    {"countdown seconds, repeat limit and count mode come from djssj, xhcs and cfcxdw",
     [](OldRow& o) {
         o[QStringLiteral("djssj")] = 3600;
         // The limit alone does not bring the counter over: the kind is still 0, so the 3 in cfjs
         // is not expected in the record.
         o[QStringLiteral("xhcs")] = 4;
         o[QStringLiteral("cfcxdw")] = 1;
     },
     [](ReminderRecord& r) {
         r.djsj = 3600;
         r.cfcs = 4;
         r.cfcsdw = 1;
     }},
    {"qzzx stored as -1 is forced", [](OldRow& o) { o[QStringLiteral("qzzx")] = -1; },
     [](ReminderRecord& r) { r.qzzx = 1; }},
    {"qzzx stored as 1 is forced", [](OldRow& o) { o[QStringLiteral("qzzx")] = 1; },
     [](ReminderRecord& r) { r.qzzx = 1; }},
    {"qzzx as a yes/no value true is forced", [](OldRow& o) { o[QStringLiteral("qzzx")] = true; },
     [](ReminderRecord& r) { r.qzzx = 1; }},
    {"qzzx false is not forced", [](OldRow& o) { o[QStringLiteral("qzzx")] = false; }, [](ReminderRecord&) {}},
    {"a cyclic reminder with a repeat limit keeps its counter",
     [](OldRow& o) {
         o[QStringLiteral("txfs")] = 5;
         // Both conditions are needed, kind 5 and a limit above 0; the next two cases each drop
         // one of them.
         o[QStringLiteral("xhcs")] = 10;
     },
     [](ReminderRecord& r) {
         r.txfs = 5;
         r.cfcs = 10;
         // This is the 3 that oldRow() stores in cfjs.
         r.cfjs = 3;
     }},
    {"a cyclic reminder without a repeat limit starts its counter at 0",
     [](OldRow& o) { o[QStringLiteral("txfs")] = 5; }, [](ReminderRecord& r) { r.txfs = 5; }},
    {"a repeat limit on another kind starts its counter at 0",
     [](OldRow& o) {
         o[QStringLiteral("txfs")] = 1;
         // The limit itself is still copied to cfcs; only the counter is dropped.
         o[QStringLiteral("xhcs")] = 10;
     },
     [](ReminderRecord& r) {
         r.txfs = 1;
         r.cfcs = 10;
     }},
    {"a lunar once reminder becomes kind 6 with the lunar date of nlsj",
     [](OldRow& o) {
         // The base row already has txfs 0, the once kind, so only the flag and the date need
         // setting.
         o[QStringLiteral("nltx")] = 1;
         o[QStringLiteral("nlsj")] = QStringLiteral("2023-8-15-0");
     },
     [](ReminderRecord& r) {
         // Only kind, year, month and day change. The start moments and the weekday "4" still come
         // from ksdate.
         r.txfs = 6;
         r.nlyear = 2023;
         r.txmonth = QStringLiteral("8");
         r.txdays = QStringLiteral("15");
     }},
    {"a lunar monthly reminder becomes kind 7",
     [](OldRow& o) {
         o[QStringLiteral("txfs")] = 3;
         o[QStringLiteral("nltx")] = 1;
         // The parts of nlsj are year, month, day and leap flag. Day 30 is passed on as written.
         o[QStringLiteral("nlsj")] = QStringLiteral("2020-1-30-0");
     },
     [](ReminderRecord& r) {
         r.txfs = 7;
         r.nlyear = 2020;
         r.txmonth = QStringLiteral("1");
         r.txdays = QStringLiteral("30");
     }},
    {"a lunar yearly reminder becomes kind 8, a leap flag in nlsj left behind",
     [](OldRow& o) {
         o[QStringLiteral("txfs")] = 4;
         o[QStringLiteral("nltx")] = 1;
         o[QStringLiteral("nlsj")] = QStringLiteral("2020-4-1-1");
     },
     [](ReminderRecord& r) {
         // Kinds 0, 3 and 4 become 6, 7 and 8. The trailing 1 of nlsj has no field in the expected
         // record.
         r.txfs = 8;
         r.nlyear = 2020;
         r.txmonth = QStringLiteral("4");
         r.txdays = QStringLiteral("1");
     }},
    {"a lunar date on another kind changes the date fields but not the kind",
     [](OldRow& o) {
         o[QStringLiteral("txfs")] = 1;
         o[QStringLiteral("nltx")] = 1;
         o[QStringLiteral("nlsj")] = QStringLiteral("2021-12-8-0");
     },
     [](ReminderRecord& r) {
         // Kind 1 has no lunar counterpart and stays 1, yet 2009, 3 and 4 from the start still
         // give way to 2021, 12 and 8.
         r.txfs = 1;
         r.nlyear = 2021;
         r.txmonth = QStringLiteral("12");
         r.txdays = QStringLiteral("8");
     }},
    {"an nlsj of three parts keeps the reminder solar",
     [](OldRow& o) {
         o[QStringLiteral("nltx")] = 1;
         // Exactly four parts are required. With any other count tested here the flag is
         // disregarded as well: the kind stays 0 and the date fields keep the values from the
         // start.
         o[QStringLiteral("nlsj")] = QStringLiteral("2023-8-15");
     },
     [](ReminderRecord&) {}},
    {"an nlsj of five parts keeps the reminder solar",
     [](OldRow& o) {
         o[QStringLiteral("nltx")] = 1;
         o[QStringLiteral("nlsj")] = QStringLiteral("2023-8-15-0-0");
     },
     [](ReminderRecord&) {}},
    {"a lunar date without the lunar flag is ignored",
     [](OldRow& o) { o[QStringLiteral("nlsj")] = QStringLiteral("2023-8-15-0"); }, [](ReminderRecord&) {}},
    {"whole numbers stored as reals are truncated toward zero",
     [](OldRow& o) {
         o[QStringLiteral("tqsj")] = 2.9;
         // The negative value tells truncation from flooring, which would give -3; rounding would
         // turn 2.9 into 3.
         o[QStringLiteral("gjys")] = -2.9;
     },
     [](ReminderRecord& r) {
         r.tqsj = 2;
         r.gjys = -2;
     }},
    {"NULL texts and numbers read as empty and 0",
     [](OldRow& o) {
         for (const char* column : {"txlx", "txbt", "txnr", "txyy", "txcx", "txwy", "txgl"}) {
             // NULL can reach the mapping in two ways, as a key holding an invalid QVariant or as
             // a missing key. The texts use the first and the numbers below the second.
             o[QString::fromLatin1(column)] = QVariant();
         }
         for (const char* column : {"txrw", "cfsj", "cfdw", "tqsj", "tqdw", "xctx", "txzt", "gjys", "txdz"}) {
             o.remove(QString::fromLatin1(column));
         }
     },
     [](ReminderRecord& r) {
         // QString compares a null string equal to an empty one, so either result passes.
         r.txlx = r.txbt = r.txnr = r.txyy = r.txcx = r.txwy = r.notxweek = QString();
         r.txrw = r.cfsj = r.cfdw = r.tqsj = r.tqdw = r.xctx = r.txzt = r.gjys = r.txdz = 0;
     }},
    {"NULL moments are the zero moment, a Saturday, 30 December 1899",
     [](OldRow& o) {
         o.remove(QStringLiteral("ksdate"));
         // The three moments mix both forms of NULL, a missing key and an invalid value.
         o[QStringLiteral("jsdate")] = QVariant();
         o.remove(QStringLiteral("txdate"));
     },
     [](ReminderRecord& r) {
         setStart(r, DateTime());
         r.jsdate = r.txdate = DateTime();
         // The derived fields are worked out from the zero moment like from any other start, not
         // left empty.
         r.txweek = QStringLiteral("7");
         r.txmonth = QStringLiteral("12");
         r.txdays = QStringLiteral("30");
         r.nlyear = 1899;
     }},
    {"a NULL lunar flag keeps the reminder solar",
     [](OldRow& o) {
         o.remove(QStringLiteral("nltx"));
         o[QStringLiteral("nlsj")] = QStringLiteral("2023-8-15-0");
     },
     [](ReminderRecord&) {}},
    {"column names match in any case",
     [](OldRow& o) {
         // The lower-case key has to go first, so that TXBT is the only source for the title.
         o.remove(QStringLiteral("txbt"));
         o[QStringLiteral("TXBT")] = QStringLiteral("upper");
     },
     [](ReminderRecord& r) { r.txbt = QStringLiteral("upper"); }},
};

TEST(OldReminderMappingTest, OldRowsBecomeTheRecordsTheTableDescribes)
{
    for (const MappingCase& c : Cases) {
        // Adds the case's description to a failure message, since all cases share the one
        // EXPECT_EQ below.
        SCOPED_TRACE(c.what);
        // Row and record are built afresh for each case, so no change carries over to the next. A
        // failed EXPECT_EQ does not stop the loop, and one run reports all failing cases.
        OldRow row = oldRow();
        c.oldChange(row);
        ReminderRecord expected = converted();
        c.expectedChange(expected);
        EXPECT_EQ(OldReminderToRecord(row), expected);
    }
}

} // namespace
} // namespace tavrin
