#pragma once

#include "ReminderRecord.h"

#include <cstddef>
#include <cstdint>

namespace tavrin {

class DbConnection;

// What a load can tell of table txsj without reading it.
struct ReminderTableSize
{
    int64_t smallestId = 0;
    int64_t largestId = 0;
    // About how many rows it holds: its largest id, which deletions only make larger, held
    // below what the file's pages could hold, so that one odd id cannot ask for gigabytes.
    // 0 when it cannot be told.
    qsizetype expectedRows = 0;
};
ReminderTableSize MeasureReminderTable(DbConnection& connection);

// Records about to be loaded into new memory are faulted in four kilobytes at a time, which
// costs about as much as reading their rows. They are reserved in one block of just under
// whole large pages for the rows expected: the system maps a block of whole large pages from
// a large-page boundary, so the records lie on large pages from the first one, a fault each.
// (Where the allocator takes the block from memory it holds, only the records past the first
// boundary do.) What lies beyond the rows is never touched. Blocks under a large page are
// left alone.
void ReserveRecordsOnLargePages(ReminderList& records, qsizetype rows);

// The allocator maps blocks this large afresh at every allocation and gives them back when
// freed, so a load of this many bytes of records always fills new memory; smaller ones come
// from memory the program held before (glibc's largest threshold for mapping blocks, 64-bit).
inline constexpr size_t AlwaysFreshBlockBytes = size_t{32} << 20;

} // namespace tavrin
