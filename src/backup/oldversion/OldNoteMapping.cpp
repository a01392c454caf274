/*
 * Turns one row of an old backup into a note record and, separately, its moment of last change,
 * which NoteTable::InsertParams() takes beside the record.
 */
#include "OldNoteMapping.h"

#include "OldRowValues.h"

namespace tavrin {

NoteRecord OldNoteToRecord(const OldRow& row)
{
    using namespace OldRowValues;
    NoteRecord record;
    record.bt = Text(row, u"bt");
    record.nr = Text(row, u"nr");
    record.lx = Text(row, u"lx");
    record.jsdate = Moment(row, u"jsdate");
    return record;
}

DateTime OldNoteChanged(const OldRow& row) { return OldRowValues::Moment(row, u"gxdate"); }

} // namespace tavrin
