#pragma once

#include "DbConnection.h"
#include "DbValue.h"

#include "base/DateTime.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct sqlite3_stmt;

namespace tavrin {

class DbSession;

// The rows of one query read straight from the engine, one at a time, for bulk reads that
// turn each row into a record at once: nothing is copied but the cells asked for. Cells read
// as DbValue's conversions read them. Run no other statement on the connection until the
// stream has ended (finish(), or the stream going away).
class DbRowStream
{
public:
    DbRowStream(DbConnection& connection, const QString& sql, const DbParams& params = {});
    ~DbRowStream();
    DbRowStream(const DbRowStream&) = delete;
    DbRowStream& operator=(const DbRowStream&) = delete;

    // Makes the next row current; false after the last row or on a failure.
    bool next();
    // The query could not run, or stopped on an error, rather than reaching its end.
    bool failed() const { return m_failed; }
    QString lastError() const { return m_lastError; }
    // Hands the statement back; the stream then has no rows.
    void finish();

    int columnCount() const { return static_cast<int>(m_columns.size()); }
    const QStringList& columnNames() const { return m_columns; }
    // Position of a column by name, matched without regard to case; -1 when there is none.
    int columnIndex(QStringView name) const;

    // Cells of the current row; a column that does not exist reads as NULL.
    DbValue value(int column) const;
    int32_t readInt32(int column) const;
    QString readText(int column) const;
    DateTime readDateTime(int column) const;
    // The same text as readText; for columns whose texts come again (types, weekdays, day
    // numbers), so that each short text is held once for all rows instead of once a row.
    QString readSharedText(int column) const;
    // The same text cut to its first n bytes (ByteText's measure) on a whole character.
    QString readTextHead(int column, int n) const;

private:
    // The day of the moment read last, by its "YYYY-MM-DD" text.
    struct DayMemo
    {
        char text[10] = {};
        int64_t dayNumber = 0;
        bool known = false;
    };
    static std::optional<DateTime> parseStoredMoment(const char* text, int size, DayMemo& memo);

    bool hasCell(int column) const { return m_onRow && column >= 0 && column < m_columns.size(); }
    // The statement when the column is a cell of the current row, else null.
    sqlite3_stmt* rowOf(int column) const { return hasCell(column) ? m_statement : nullptr; }

    std::shared_ptr<DbSession> m_session;
    sqlite3_stmt* m_statement = nullptr;
    QStringList m_columns;
    struct TextHash
    {
        using is_transparent = void;
        size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    using SharedTexts = std::unordered_map<std::string, QString, TextHash, std::equal_to<>>;
    mutable SharedTexts m_sharedTexts;
    // Per column (once a shared text is read), a few texts met lately, in slots chosen by a
    // cheap mix of a few bytes: a column's few texts are then recognised by comparing bytes,
    // without hashing them whole or walking the table.
    static constexpr size_t RecentSlots = 64;
    using RecentTexts = std::array<const SharedTexts::value_type*, RecentSlots>;
    mutable std::vector<RecentTexts> m_recentShared;
    mutable DayMemo m_lastDay;
    bool m_onRow = false;
    bool m_failed = false;
    QString m_lastError;
};

} // namespace tavrin
