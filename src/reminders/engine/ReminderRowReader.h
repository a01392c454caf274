#pragma once

#include "ReminderRecord.h"
#include "ReminderTableColumns.h"

namespace tavrin {

class DbRecordset;

// Reads txsj rows of a recordset into records, through the column list of txsj. The column
// positions are looked up once per query, since a load reads every row.
class ReminderRowReader
{
public:
    explicit ReminderRowReader(const DbRecordset& recordset);

    // The fields a load reads (every stored field), with the content cut to LoadHeadBytes on
    // a whole character.
    void readForCache(ReminderRecord& record) const;
    int32_t readRepeatCounter() const;
    // The whole content of the current row.
    QString readContent() const;
    QString readTitle() const;

private:
    TableRowReader<ReminderRecord, ReminderTable::Columns.size()> m_reader;
};

} // namespace tavrin
