/*
 * Builds a new reminder record from one row of an old backup, reading its cells through the
 * OldRowValues helpers, so a missing column gives a zero or empty field instead of an error. The
 * solar fields are filled first from the start moment. A lunar row then overwrites the year,
 * month, day and kind, so that block has to come after them.
 */
#include "OldReminderMapping.h"

#include "OldRowValues.h"

#include "base/TextNumber.h"

namespace tavrin {

ReminderRecord OldReminderToRecord(const OldRow& row)
{
    using namespace OldRowValues;
    ReminderRecord record;
    const DateTime start = Moment(row, u"ksdate");
    record.ksdate = start;
    record.kstime = start;
    record.jstime = start;
    record.jsdate = Moment(row, u"jsdate");
    record.txdate = Moment(row, u"txdate");
    record.txfs = Number(row, u"txfs");
    record.txrw = Number(row, u"txrw");
    record.cfsj = Number(row, u"cfsj");
    record.cfdw = Number(row, u"cfdw");
    record.tqsj = Number(row, u"tqsj");
    record.tqdw = Number(row, u"tqdw");
    record.txlx = Text(row, u"txlx");
    record.txbt = Text(row, u"txbt");
    record.txnr = Text(row, u"txnr");
    record.txyy = Text(row, u"txyy");
    record.txcx = Text(row, u"txcx");
    record.txwy = Text(row, u"txwy");
    record.xctx = Number(row, u"xctx");
    record.txzt = Number(row, u"txzt");
    record.gjys = Number(row, u"gjys");
    record.txdz = Number(row, u"txdz");
    record.txweek = QString::number(start.weekday());
    record.notxweek = Text(row, u"txgl");
    record.txmonth = QString::number(start.month());
    record.txdays = QString::number(start.day());
    record.nlyear = start.year();
    record.nlry = 0;
    record.djsj = Number(row, u"djssj");
    record.qzzx = Truth(row, u"qzzx") ? 1 : 0;
    record.cfcs = Number(row, u"xhcs");
    record.cfcsdw = Number(row, u"cfcxdw");
    // cfjs is read only for a cyclic reminder with a positive cfcs; otherwise the cell is ignored
    // and 0 is stored.
    record.cfjs = (record.cfcs > 0 && record.txfs == ReminderKind::Cyclic) ? Number(row, u"cfjs") : 0;

    // The old lunar reminders keep their lunar date as "year-month-day-leap".
    const QStringList lunar = Text(row, u"nlsj").split(u'-');
    // With nltx 1, "2020-4-15-0" gives year 2020, month "4" and day "15". A text with another
    // number of parts leaves the solar date and kind in place.
    if (Number(row, u"nltx") == 1 && lunar.size() == 4) {
        record.nlyear = static_cast<int32_t>(WholeNumberFromText(lunar[0]));
        record.txmonth = lunar[1];
        record.txdays = lunar[2];
        record.nlry = 0;
        // A kind without a case here keeps its number, though its date fields now hold the lunar
        // parts.
        switch (record.txfs) {
        case ReminderKind::Once: record.txfs = ReminderKind::LunarOnce; break;
        case ReminderKind::Monthly: record.txfs = ReminderKind::LunarMonthly; break;
        case ReminderKind::Yearly: record.txfs = ReminderKind::LunarYearly; break;
        default: break;
        }
    }
    return record;
}

} // namespace tavrin
