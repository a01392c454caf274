#pragma once

#include "ReminderRecord.h"

#include <array>

namespace tavrin {

class DbRecordset;

// Reads txsj rows of a recordset into records. The column positions are looked up once per
// query, since a load reads every row.
class ReminderRowReader
{
public:
    // Longest content a bulk load keeps, in bytes; the full text is fetched by id when needed.
    static constexpr int BulkContentBytes = 100;

    explicit ReminderRowReader(const DbRecordset& recordset);

    // The fields a load reads (everything but cfjs and the computed fields), with the content
    // cut to BulkContentBytes on a whole character.
    void readForCache(ReminderRecord& record) const;
    // The fields a search result carries; the rest stays as it is.
    void readForSearch(ReminderRecord& record) const;
    int32_t readRepeatCounter() const;
    // The whole content of the current row.
    QString readContent() const;
    QString readTitle() const;

private:
    enum Column {
        Id, Ksdate, Jsdate, Kstime, Jstime, Txdate, Txfs, Txrw, Cfsj, Cfdw, Tqsj, Tqdw, Txweek, Notxweek, Txmonth,
        Nlyear, Txdays, Txlx, Txbt, Txnr, Txyy, Txcx, Txwy, Nlry, Cfcs, Cfjs, Cfcsdw, Bytx, Txzt, Xctx, Djsj, Gbcksj,
        Gjys, Qzzx, Txdz, ColumnCount
    };

    QString text(Column column) const;
    int32_t number(Column column) const;
    DateTime moment(Column column) const;

    const DbRecordset& m_recordset;
    std::array<int, ColumnCount> m_index{};
};

} // namespace tavrin
