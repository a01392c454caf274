/*
 * Turns one row of an old backup into a contact record by reading each column under the name the
 * record's field has. The old row's id is not read, so it can't clash with ids in the live table.
 */
#include "OldContactMapping.h"

#include "OldRowValues.h"

namespace tavrin {

ContactRecord OldContactToRecord(const OldRow& row)
{
    using namespace OldRowValues;
    ContactRecord record;
    record.xm = Text(row, u"xm");
    record.fz = Text(row, u"fz");
    record.xb = Text(row, u"xb");
    // The one column here read as a moment; the others are taken as text.
    record.sr = Moment(row, u"sr");
    record.QQ = Text(row, u"QQ");
    record.MSN = Text(row, u"MSN");
    record.sj = Text(row, u"sj");
    record.dh = Text(row, u"dh");
    record.cz = Text(row, u"cz");
    record.yb = Text(row, u"yb");
    record.khyh = Text(row, u"khyh");
    record.yhzh = Text(row, u"yhzh");
    record.khm = Text(row, u"khm");
    record.yx = Text(row, u"yx");
    record.dz = Text(row, u"dz");
    record.gsmc = Text(row, u"gsmc");
    record.bm = Text(row, u"bm");
    record.zw = Text(row, u"zw");
    record.gsdz = Text(row, u"gsdz");
    record.gsdh = Text(row, u"gsdh");
    record.gscz = Text(row, u"gscz");
    record.bz = Text(row, u"bz");
    record.xmdm = Text(row, u"xmdm");
    return record;
}

// Kept apart from the record because ContactTable::InsertParams() takes the moment as an argument
// of its own.
DateTime OldContactChanged(const OldRow& row) { return OldRowValues::Moment(row, u"gxdate"); }

} // namespace tavrin
