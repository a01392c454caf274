/*
 * Reads the current row of a txsj recordset, either whole into a record or one field at a time,
 * using column positions fixed at compile time.
 */
#include "ReminderRowReader.h"

namespace tavrin {

namespace {

constexpr size_t column(std::string_view name)
{
    return ColumnIndex(ReminderTable::Columns, name);
}

constexpr size_t Cfjs = column("cfjs");
constexpr size_t Txnr = column("txnr");
constexpr size_t Txbt = column("txbt");
// A misspelt or removed column stops the build here, before a position outside the list could
// reach value().
static_assert(Cfjs < ReminderTable::Columns.size() && Txnr < ReminderTable::Columns.size()
              && Txbt < ReminderTable::Columns.size());

} // namespace

ReminderRowReader::ReminderRowReader(const DbRecordset& recordset) : m_reader(recordset, ReminderTable::Columns) {}

void ReminderRowReader::readForCache(ReminderRecord& record) const
{
    m_reader.read(record, ColumnRead::Load);
}

int32_t ReminderRowReader::readRepeatCounter() const
{
    // Fetches this single column, so no record has to be filled.
    return m_reader.value(Cfjs).toInt32();
}

QString ReminderRowReader::readContent() const
{
    return m_reader.value(Txnr).toText();
}

QString ReminderRowReader::readTitle() const
{
    return m_reader.value(Txbt).toText();
}

} // namespace tavrin
