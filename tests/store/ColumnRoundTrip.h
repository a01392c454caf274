#pragma once

#include "store/DbRecordset.h"
#include "store/TableColumn.h"

#include <gtest/gtest.h>

namespace tavrin::test {

// A round-trip record gives every field a value that names its column, so that the stored
// row shows whether each field went into its own column: a text holds the column's name, a
// number the column's position in the table, a moment RoundTripBase plus that many days.
inline const DateTime RoundTripBase = DateTime::fromParts(2000, 1, 1, 8, 9, 10);

inline DateTime RoundTripMoment(int position)
{
    return RoundTripBase.addDays(position);
}

inline DateTime RoundTripDay(int position)
{
    return RoundTripBase.addDays(position).datePart();
}

// Checks the current row of rows, read by "select * from <table> where id=?", column by
// column: fields as above, the moments the store sets as now (the day alone for day-only
// ones), the columns the program leaves alone as NULL.
template <typename Record, size_t N>
void ExpectRoundTripRow(const DbRecordset& rows, const std::array<TableColumn<Record>, N>& columns, int64_t id,
                        DateTime now)
{
    ASSERT_EQ(rows.columnCount(), static_cast<int>(N));
    for (size_t position = 0; position < N; ++position) {
        const TableColumn<Record>& column = columns[position];
        const DbValue& stored = rows.field(QString::fromLatin1(column.name));
        const int number = static_cast<int>(position);
        QString expected;
        if (column.type == ColumnType::AutoNumber) {
            expected = QString::number(id);
        } else if (column.source == ColumnSource::None) {
            EXPECT_TRUE(stored.isNull()) << column.name;
            continue;
        } else if (column.source != ColumnSource::Field) {
            expected = (column.dayOnly ? DbValue::date(now) : DbValue(now)).toText();
        } else if (column.type == ColumnType::Integer) {
            expected = QString::number(number);
        } else if (column.type == ColumnType::DateTime) {
            const DateTime moment = RoundTripMoment(number);
            expected = (column.dayOnly ? DbValue::date(moment) : DbValue(moment)).toText();
        } else {
            expected = QString::fromLatin1(column.name);
        }
        EXPECT_EQ(stored.toText().toStdString(), expected.toStdString()) << column.name;
    }
}

// Gives every field of the record another value than the round-trip one, through the column
// list: texts swap the case of their letters (keeping within the widths), numbers change sign,
// moments move by 100 days.
template <typename Record, size_t N>
void ChangeEveryField(Record& record, const std::array<TableColumn<Record>, N>& columns)
{
    for (size_t position = 0; position < N; ++position) {
        const TableColumn<Record>& column = columns[position];
        if (column.source != ColumnSource::Field || column.type == ColumnType::AutoNumber) {
            continue;
        }
        const int number = static_cast<int>(position);
        switch (column.type) {
        case ColumnType::Integer:
            column.set(record, -number);
            break;
        case ColumnType::DateTime:
            column.set(record, column.dayOnly ? RoundTripDay(number + 100) : RoundTripMoment(number + 100));
            break;
        default: {
            QString text = QString::fromLatin1(column.name);
            for (QChar& c : text) {
                c = c.isUpper() ? c.toLower() : c.toUpper();
            }
            column.set(record, text);
            break;
        }
        }
    }
}

} // namespace tavrin::test
