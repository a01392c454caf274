#include "reminders/engine/RecordReservation.h"

#include "base/LargePages.h"

#include <gtest/gtest.h>

namespace tavrin {
namespace {

constexpr auto RecordBytes = static_cast<qsizetype>(sizeof(ReminderRecord));
constexpr auto LargePage = static_cast<qsizetype>(LargePageBytes);

// The block holds every row expected and, but for the headers in front of the records, whole
// large pages: the system maps such a block from a large-page boundary.
TEST(RecordReservationTest, AReservationHoldsTheRowsInWholeLargePages)
{
    for (const qsizetype rows : {LargePage / RecordBytes, LargePage / RecordBytes + 1, qsizetype{10'000},
                                 2 * LargePage / RecordBytes, qsizetype{100'000}}) {
        SCOPED_TRACE(rows);
        ReminderList records;
        ReserveRecordsOnLargePages(records, rows);
        const qsizetype bytes = records.capacity() * RecordBytes;
        const qsizetype largePages = (bytes + LargePage - 1) / LargePage;
        EXPECT_GE(records.capacity(), rows);
        EXPECT_LE(largePages, rows * RecordBytes / LargePage + 1) << "more large pages than the rows need";
        EXPECT_LT(largePages * LargePage - bytes, static_cast<qsizetype>(SmallPageBytes)) << "a block short of its last large page";
    }
}

TEST(RecordReservationTest, FewerRecordsThanALargePageHoldsAreLeftToTheList)
{
    for (const qsizetype rows : {qsizetype{0}, qsizetype{1}, LargePage / RecordBytes - 1}) {
        ReminderList records;
        ReserveRecordsOnLargePages(records, rows);
        EXPECT_EQ(records.capacity(), 0) << rows;
    }
}

} // namespace
} // namespace tavrin
