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
// costs about as much as reading their rows. Reserved in one block for the rows expected, the
// records after the block's first large-page boundary lie on large pages, a fault each; the
// block reaches a large page further so that its last whole large page ends past the rows.
// What lies beyond the rows is never touched. Blocks under a large page are left alone.
void ReserveRecordsOnLargePages(ReminderList& records, qsizetype rows);

// The allocator maps blocks this large afresh at every allocation and gives them back when
// freed, so a load of this many bytes of records always fills new memory; smaller ones come
// from memory the program held before (glibc's largest threshold for mapping blocks, 64-bit).
inline constexpr size_t AlwaysFreshBlockBytes = size_t{32} << 20;

} // namespace tavrin
