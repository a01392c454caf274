#pragma once

#include "DbRecordset.h"
#include "DbRowStream.h"
#include "DbValue.h"
#include "TableLayout.h"

#include "base/ByteText.h"
#include "base/DateTime.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

namespace tavrin {

// What a column holds for the program: a record field, a moment the store sets itself, or
// nothing (a column kept in the layout that the program neither reads nor writes).
enum class ColumnSource {
    None,
    Field,         // a field of the record, read and written
    InsertMoment,  // "now" on insert; never read
    WriteMoment,   // "now" on every insert and update; never read
};

// Which reads take a column into the record (a bit set).
namespace ColumnRead {
inline constexpr unsigned None = 0;
inline constexpr unsigned Load = 1;   // the bulk load of the whole table
inline constexpr unsigned Search = 2; // a search result
inline constexpr unsigned Head = 4;   // with Load: the load keeps the first LoadHeadBytes only
inline constexpr unsigned Repeats = 8; // a text that comes again in many rows: a load shares one copy
} // namespace ColumnRead

// A bulk load keeps only this many bytes of a Head column; the whole text is read by id.
inline constexpr int LoadHeadBytes = 100;

// One column of a data table together with the record field it maps to.
template <typename Record>
struct TableColumn
{
    const char* name;
    ColumnType type;
    int width = 0;
    ColumnSource source = ColumnSource::None;
    // Moments the store writes as "YYYY-MM-DD" (a day alone) rather than with the time.
    bool dayOnly = false;
    DbValue (*get)(const Record&) = nullptr;
    void (*set)(Record&, const DbValue&) = nullptr;
    unsigned reads = ColumnRead::None;
    // The field itself, by its type (at most one is set), for a row stream to read a cell
    // straight into it.
    int32_t Record::*number = nullptr;
    QString Record::*text = nullptr;
    DateTime Record::*moment = nullptr;
};

namespace column_detail {

template <typename Record>
constexpr bool isHead(const TableColumn<Record>& column, unsigned reads)
{
    return (column.reads & ColumnRead::Head) && (reads & ColumnRead::Load);
}

template <typename T>
T FromValue(const DbValue& value);
template <>
inline int32_t FromValue<int32_t>(const DbValue& value) { return value.toInt32(); }
template <>
inline QString FromValue<QString>(const DbValue& value) { return value.toText(); }
template <>
inline DateTime FromValue<DateTime>(const DbValue& value) { return value.toDateTime(); }

template <auto Member>
struct MemberOf;
template <typename Record, typename T, T Record::*Member>
struct MemberOf<Member>
{
    using RecordType = Record;
    using FieldType = T;
};

} // namespace column_detail

// A column holding the record's field Member, read by the given reads.
template <auto Member>
constexpr auto FieldColumn(const char* name, ColumnType type, int width, unsigned reads)
{
    using Record = typename column_detail::MemberOf<Member>::RecordType;
    using T = typename column_detail::MemberOf<Member>::FieldType;
    TableColumn<Record> column{name,
                               type,
                               width,
                               ColumnSource::Field,
                               false,
                               [](const Record& r) { return DbValue(r.*Member); },
                               [](Record& r, const DbValue& v) { r.*Member = column_detail::FromValue<T>(v); },
                               reads};
    if constexpr (std::is_same_v<T, int32_t>) {
        column.number = Member;
    } else if constexpr (std::is_same_v<T, QString>) {
        column.text = Member;
    } else {
        static_assert(std::is_same_v<T, DateTime>);
        column.moment = Member;
    }
    return column;
}

// A moment field the store keeps as a day alone ("YYYY-MM-DD").
template <auto Member>
constexpr auto DayColumn(const char* name, unsigned reads)
{
    using Record = typename column_detail::MemberOf<Member>::RecordType;
    static_assert(std::is_same_v<typename column_detail::MemberOf<Member>::FieldType, DateTime>);
    return TableColumn<Record>{name,
                               ColumnType::DateTime,
                               0,
                               ColumnSource::Field,
                               true,
                               [](const Record& r) { return DbValue::date(r.*Member); },
                               [](Record& r, const DbValue& v) { r.*Member = v.toDateTime(); },
                               reads,
                               nullptr,
                               nullptr,
                               Member};
}

// A moment the store sets itself on writes (InsertMoment or WriteMoment).
template <typename Record>
constexpr TableColumn<Record> StampColumn(const char* name, ColumnSource source, bool dayOnly = false)
{
    return TableColumn<Record>{name, ColumnType::DateTime, 0, source, dayOnly};
}

// A column kept in the layout that the program neither reads nor writes.
template <typename Record>
constexpr TableColumn<Record> UnusedColumn(const char* name, ColumnType type, int width = 0)
{
    return TableColumn<Record>{name, type, width};
}

// The layout half of a column list, for the CREATE TABLE statement.
template <typename Record, size_t N>
constexpr std::array<ColumnLayout, N> LayoutsOf(const std::array<TableColumn<Record>, N>& columns)
{
    std::array<ColumnLayout, N> layouts{};
    for (size_t i = 0; i < N; ++i) {
        layouts[i] = ColumnLayout{columns[i].name, columns[i].type, columns[i].width};
    }
    return layouts;
}

// Position of the named column; N when there is none.
template <typename Record, size_t N>
constexpr size_t ColumnIndex(const std::array<TableColumn<Record>, N>& columns, std::string_view name)
{
    for (size_t i = 0; i < N; ++i) {
        if (name == columns[i].name) {
            return i;
        }
    }
    return N;
}

// The statements built from a column list. Every value is a bound parameter; the key is the
// table's AutoNumber column, given by the database on insert.
template <typename Record, size_t N>
class TableStatements
{
public:
    using Columns = std::array<TableColumn<Record>, N>;

    constexpr TableStatements(const char* table, const std::array<TableColumn<Record>, N>& columns)
        : m_table(table), m_columns(columns)
    {
    }

    // "insert into t(a,b,…) values (?,?,…)": every field and every moment column.
    QString insertStatement() const
    {
        QStringList names;
        QStringList places;
        for (const TableColumn<Record>& column : m_columns) {
            if (isInserted(column)) {
                names.append(QLatin1String(column.name));
                places.append(QStringLiteral("?"));
            }
        }
        return QStringLiteral("insert into %1(%2) values (%3)")
            .arg(QLatin1String(m_table), names.join(u','), places.join(u','));
    }

    DbParams insertParams(const Record& record, DateTime now) const
    {
        DbParams params;
        params.reserve(N);
        for (const TableColumn<Record>& column : m_columns) {
            if (isInserted(column)) {
                params.push_back(value(column, record, now));
            }
        }
        return params;
    }

    // "update t set a=?,b=?,… where key=?": every field and the moment of the last write.
    QString updateStatement() const
    {
        QStringList assignments;
        for (const TableColumn<Record>& column : m_columns) {
            if (isUpdated(column)) {
                assignments.append(QLatin1String(column.name) + QStringLiteral("=?"));
            }
        }
        return QStringLiteral("update %1 set %2 where %3=?")
            .arg(QLatin1String(m_table), assignments.join(u','), QLatin1String(key().name));
    }

    DbParams updateParams(const Record& record, DateTime now) const
    {
        DbParams params;
        params.reserve(N + 1);
        for (const TableColumn<Record>& column : m_columns) {
            if (isUpdated(column)) {
                params.push_back(value(column, record, now));
            }
        }
        params.push_back(key().get(record));
        return params;
    }

    // The select list of the columns the reads take, a head column cut in the query already
    // so that a long text is not fetched whole.
    QString selectList(unsigned reads) const
    {
        QStringList items;
        for (const TableColumn<Record>& column : m_columns) {
            if (!(column.reads & reads)) {
                continue;
            }
            if (column_detail::isHead(column, reads)) {
                items.append(
                    QStringLiteral("substr(%1,1,%2) as %1").arg(QLatin1String(column.name)).arg(LoadHeadBytes));
            } else {
                items.append(QLatin1String(column.name));
            }
        }
        return items.join(u',');
    }

private:
    static bool isInserted(const TableColumn<Record>& column)
    {
        return column.type != ColumnType::AutoNumber && column.source != ColumnSource::None;
    }

    static bool isUpdated(const TableColumn<Record>& column)
    {
        return column.type != ColumnType::AutoNumber
            && (column.source == ColumnSource::Field || column.source == ColumnSource::WriteMoment);
    }

    static DbValue value(const TableColumn<Record>& column, const Record& record, DateTime now)
    {
        if (column.source == ColumnSource::Field) {
            return column.get(record);
        }
        return column.dayOnly ? DbValue::date(now) : DbValue(now);
    }

    constexpr const TableColumn<Record>& key() const
    {
        for (const TableColumn<Record>& column : m_columns) {
            if (column.type == ColumnType::AutoNumber) {
                return column;
            }
        }
        return m_columns[0];
    }

    const char* m_table;
    const Columns& m_columns;
};

// Reads rows of a recordset into records through a column list. The column positions are
// looked up once per query, since a load reads every row.
template <typename Record, size_t N>
class TableRowReader
{
public:
    using Columns = std::array<TableColumn<Record>, N>;

    TableRowReader(const DbRecordset& rows, const std::array<TableColumn<Record>, N>& columns)
        : m_rows(rows), m_columns(columns)
    {
        for (size_t i = 0; i < N; ++i) {
            m_index[i] = rows.fieldIndex(QString::fromLatin1(columns[i].name));
        }
    }

    // The fields of the columns the reads take; the other fields stay as they are. A
    // Head column read by a load is cut to LoadHeadBytes on a whole character.
    void read(Record& record, unsigned reads) const
    {
        for (size_t i = 0; i < N; ++i) {
            const TableColumn<Record>& column = m_columns[i];
            if (!(column.reads & reads) || column.source != ColumnSource::Field) {
                continue;
            }
            const DbValue& cell = m_rows.field(m_index[i]);
            if (column_detail::isHead(column, reads)) {
                column.set(record, DbValue(CutToBytes(cell.toText(), LoadHeadBytes)));
            } else {
                column.set(record, cell);
            }
        }
    }

    // The value of one column (by its position in the list) in the current row.
    const DbValue& value(size_t column) const { return m_rows.field(m_index[column]); }

private:
    const DbRecordset& m_rows;
    const Columns& m_columns;
    std::array<int, N> m_index{};
};

// Reads the rows of a stream into records through a column list: each cell the reads take
// goes straight into its field. The column positions and how each cell is read are worked
// out once per query, since a load reads every row.
template <typename Record, size_t N>
class TableStreamReader
{
public:
    TableStreamReader(const DbRowStream& rows, const std::array<TableColumn<Record>, N>& columns, unsigned reads)
        : m_rows(rows)
    {
        for (size_t i = 0; i < N; ++i) {
            const TableColumn<Record>& column = columns[i];
            m_index[i] = rows.columnIndex(QString::fromLatin1(column.name));
            // A column the query does not give leaves its field as it is.
            if (!(column.reads & reads) || column.source != ColumnSource::Field || m_index[i] < 0) {
                continue;
            }
            Cell& cell = m_taken[m_takenCount++];
            cell.position = m_index[i];
            if (column.number) {
                cell.how = How::Number;
                cell.number = column.number;
            } else if (column.moment) {
                cell.how = How::Moment;
                cell.moment = column.moment;
            } else {
                cell.how = column_detail::isHead(column, reads) ? How::Head
                    : (column.reads & ColumnRead::Repeats)      ? How::Shared
                                                                : How::Text;
                cell.text = column.text;
            }
        }
    }

    // The fields of the columns the reads take and the query gives; the other fields stay as
    // they are. A Head column read by a load is cut to LoadHeadBytes on a whole character.
    void read(Record& record) const
    {
        for (size_t t = 0; t < m_takenCount; ++t) {
            const Cell& cell = m_taken[t];
            switch (cell.how) {
            case How::Number:
                record.*cell.number = m_rows.readInt32(cell.position);
                break;
            case How::Moment:
                record.*cell.moment = m_rows.readDateTime(cell.position);
                break;
            case How::Text:
                record.*cell.text = m_rows.readText(cell.position);
                break;
            case How::Shared:
                record.*cell.text = m_rows.readSharedText(cell.position);
                break;
            case How::Head:
                record.*cell.text = m_rows.readTextHead(cell.position, LoadHeadBytes);
                break;
            }
        }
    }

    // The position in the stream of a column (by its position in the list); -1 when absent.
    int position(size_t column) const { return m_index[column]; }

private:
    enum class How : uint8_t { Number, Moment, Text, Shared, Head };
    struct Cell
    {
        int position = -1;
        How how = How::Number;
        int32_t Record::*number = nullptr;
        QString Record::*text = nullptr;
        DateTime Record::*moment = nullptr;
    };

    const DbRowStream& m_rows;
    std::array<int, N> m_index{};
    std::array<Cell, N> m_taken{};
    size_t m_takenCount = 0;
};

} // namespace tavrin
