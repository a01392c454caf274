#include "DbRowStream.h"

#include "DbSession.h"

#include "base/ByteText.h"

#include <sqlite3.h>

#include <cstring>
#include <limits>
#include <optional>

namespace tavrin {

namespace {

// Two to four ASCII digits at text[from, from + n); -1 when any is not a digit.
int asciiNumber(const char* text, int from, int n)
{
    int value = 0;
    for (int i = from; i < from + n; ++i) {
        const unsigned digit = static_cast<unsigned char>(text[i]) - '0';
        if (digit > 9) {
            return -1;
        }
        value = value * 10 + static_cast<int>(digit);
    }
    return value;
}

// A slot for a short text among a column's recent ones, from its length and its first and
// last bytes: enough to keep apart the few texts a column holds (day and month numbers,
// weekday lists, types).
size_t recentSlot(std::string_view text)
{
    if (text.empty()) {
        return 0;
    }
    const auto first = static_cast<unsigned char>(text.front());
    const auto last = static_cast<unsigned char>(text.back());
    return text.size() * 5 + first * 29 + last;
}

// A cell of the row when it holds a value of the given engine type, else null. One look-up
// of the cell; its type and contents are then read off the value itself.
sqlite3_value* cellOf(sqlite3_stmt* row, int column, int type)
{
    if (!row) {
        return nullptr;
    }
    sqlite3_value* value = sqlite3_column_value(row, column);
    return sqlite3_value_type(value) == type ? value : nullptr;
}

} // namespace

// The moments the program writes, "YYYY-MM-DD HH:MM:SS" and "YYYY-MM-DD", read where they
// lie; nullopt for any other form, which the general parser then reads. The moments of a row
// mostly fall on one day: a day just read is known again by its ten characters.
std::optional<DateTime> DbRowStream::parseStoredMoment(const char* text, int size, DayMemo& memo)
{
    if (size != 10 && size != 19) {
        return std::nullopt;
    }
    int64_t dayNumber = 0;
    if (memo.known && std::memcmp(memo.text, text, sizeof memo.text) == 0) {
        dayNumber = memo.dayNumber;
    } else {
        if (text[4] != '-' || text[7] != '-') {
            return std::nullopt;
        }
        const int year = asciiNumber(text, 0, 4);
        const int month = asciiNumber(text, 5, 2);
        const int day = asciiNumber(text, 8, 2);
        if (year < 0 || month < 0 || day < 0 || !DateTime::isValidDate(year, month, day)) {
            return std::nullopt;
        }
        dayNumber = DayNumberFromCivil(year, month, day);
        std::memcpy(memo.text, text, sizeof memo.text);
        memo.dayNumber = dayNumber;
        memo.known = true;
    }
    const int64_t dayStart = dayNumber * DateTime::SecondsPerDay;
    if (size == 10) {
        return DateTime::fromSeconds(dayStart);
    }
    if (text[10] != ' ' || text[13] != ':' || text[16] != ':') {
        return std::nullopt;
    }
    const int hour = asciiNumber(text, 11, 2);
    const int minute = asciiNumber(text, 14, 2);
    const int second = asciiNumber(text, 17, 2);
    if (hour < 0 || minute < 0 || second < 0 || !DateTime::isValidTime(hour, minute, second)) {
        return std::nullopt;
    }
    return DateTime::fromSeconds(dayStart + int64_t{hour} * 3600 + minute * 60 + second);
}

DbRowStream::DbRowStream(DbConnection& connection, const QString& sql, const DbParams& params)
    : m_session(connection.m_session)
{
    if (!m_session || !m_session->isOpen()) {
        m_failed = true;
        m_lastError = QStringLiteral("connection not open");
        return;
    }
    m_statement = m_session->prepare(sql, params);
    if (!m_statement) {
        m_failed = true;
        m_lastError = m_session->lastError();
        return;
    }
    const int columns = sqlite3_column_count(m_statement);
    m_columns.reserve(columns);
    for (int column = 0; column < columns; ++column) {
        m_columns.append(QString::fromUtf8(sqlite3_column_name(m_statement, column)));
    }
}

DbRowStream::~DbRowStream()
{
    finish();
}

void DbRowStream::finish()
{
    if (m_statement) {
        m_session->release(m_statement);
        m_statement = nullptr;
    }
    m_onRow = false;
}

bool DbRowStream::next()
{
    if (!m_statement) {
        return false;
    }
    const int rc = sqlite3_step(m_statement);
    if (rc == SQLITE_ROW) {
        m_onRow = true;
        return true;
    }
    if (rc != SQLITE_DONE) {
        m_session->takeEngineError();
        m_lastError = m_session->lastError();
        m_failed = true;
    }
    finish();
    return false;
}

int DbRowStream::columnIndex(QStringView name) const
{
    for (int column = 0; column < columnCount(); ++column) {
        if (QStringView(m_columns[column]).compare(name, Qt::CaseInsensitive) == 0) {
            return column;
        }
    }
    return -1;
}

DbValue DbRowStream::value(int column) const
{
    return hasCell(column) ? DbSession::columnValue(m_statement, column) : DbValue();
}

int32_t DbRowStream::readInt32(int column) const
{
    if (sqlite3_value* number = cellOf(rowOf(column), column, SQLITE_INTEGER)) {
        const sqlite3_int64 stored = sqlite3_value_int64(number);
        if (stored > std::numeric_limits<int32_t>::max()) {
            return std::numeric_limits<int32_t>::max();
        }
        if (stored < std::numeric_limits<int32_t>::min()) {
            return std::numeric_limits<int32_t>::min();
        }
        return static_cast<int32_t>(stored);
    }
    return value(column).toInt32();
}

QString DbRowStream::readText(int column) const
{
    if (sqlite3_value* held = cellOf(rowOf(column), column, SQLITE_TEXT)) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(held));
        QString read = QString::fromUtf8(text, sqlite3_value_bytes(held));
        // The decoder makes room for a unit per byte, three times what Chinese text needs;
        // loaded texts stay in the cache for the whole run.
        if (read.capacity() > read.size() + 8) {
            read.squeeze();
        }
        return read;
    }
    return value(column).toText();
}

QString DbRowStream::readSharedText(int column) const
{
    // A long text that comes again is rare enough to be read each time.
    constexpr int SharedBytes = 64;
    if (sqlite3_value* held = cellOf(rowOf(column), column, SQLITE_TEXT)) {
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_value_text(held));
        const int size = sqlite3_value_bytes(held);
        if (size <= SharedBytes) {
            const std::string_view text(bytes, static_cast<size_t>(size));
            if (m_recentShared.empty()) {
                m_recentShared.resize(m_columns.size());
            }
            const SharedTexts::value_type*& recent =
                m_recentShared[static_cast<size_t>(column)][recentSlot(text) % RecentSlots];
            if (recent && recent->first == text) {
                return recent->second;
            }
            auto found = m_sharedTexts.find(text);
            if (found == m_sharedTexts.end()) {
                found = m_sharedTexts.emplace(std::string(text), QString::fromUtf8(text.data(), size)).first;
            }
            recent = &*found;
            return found->second;
        }
    }
    return readText(column);
}

QString DbRowStream::readTextHead(int column, int n) const
{
    if (sqlite3_value* held = cellOf(rowOf(column), column, SQLITE_TEXT)) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(held));
        return CutUtf8ToBytes(text, sqlite3_value_bytes(held), n);
    }
    return CutToBytes(value(column).toText(), n);
}

DateTime DbRowStream::readDateTime(int column) const
{
    if (sqlite3_value* held = cellOf(rowOf(column), column, SQLITE_TEXT)) {
        // Stored moments are short ASCII texts: parsed where they lie, without a QString.
        const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(held));
        const int size = sqlite3_value_bytes(held);
        if (const std::optional<DateTime> stored = parseStoredMoment(text, size, m_lastDay)) {
            return *stored;
        }
        char16_t wide[32];
        bool ascii = size <= static_cast<int>(std::size(wide));
        for (int i = 0; ascii && i < size; ++i) {
            ascii = static_cast<unsigned char>(text[i]) < 0x80;
            wide[i] = static_cast<char16_t>(text[i]);
        }
        if (ascii) {
            return DateTime::parse(QStringView(wide, size)).value_or(DateTime());
        }
    }
    return value(column).toDateTime();
}

} // namespace tavrin
