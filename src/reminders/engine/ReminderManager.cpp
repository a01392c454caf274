/*
 * Keeps the reminder table and a cache of its records in step, and answers for both. A store has
 * to be opened first, then a load fills m_cache, from which due reminders, day lists and states
 * are worked out; searches, contents and titles are read from the table. Edits write the row
 * before they touch the cached record, and listeners hear of saves, deletions, status changes and
 * reloads through m_changes. The methods share one connection and one recordset, so a result must
 * be used up before another method queries.
 */
#include "ReminderManager.h"

#include "DayList.h"
#include "DueComputation.h"
#include "LoadInTwo.h"
#include "LoadedRecord.h"
#include "LoadedRows.h"
#include "RecordReservation.h"
#include "ReminderPreload.h"
#include "ReminderRowReader.h"
#include "ReminderState.h"
#include "ReminderTable.h"

#include "access/CheckPassword.h"
#include "base/Clock.h"
#include "store/DataFileCompactor.h"
#include "store/DbRowStream.h"

namespace tavrin {

ReminderManager::ReminderManager(const Clock& clock) : m_clock(clock) {}

ReminderManager::~ReminderManager() = default;

// The path and the writable state are recorded only once the connection is open. After that the
// answer is that of attaching the recordset.
int ReminderManager::OpenStore(const QString& path, const QString& key)
{
    const int opened = m_link.connection.open(path, key);
    if (!opened) {
        return opened;
    }
    m_path = path;
    m_readOnly = false;
    return m_link.recordset.attach(m_link.connection);
}

// Takes over a connection opened elsewhere, leaving the caller's object moved from; null means
// opening by path and key as usual. The current store is closed before its connection is
// overwritten, so a connection that turns out not to be open leaves the manager with no store.
int ReminderManager::OpenStore(const QString& path, const QString& key, DbConnection* preopened)
{
    if (!preopened) {
        return OpenStore(path, key);
    }
    m_link.close();
    m_link.connection = std::move(*preopened);
    if (!m_link.connection.isOpen()) {
        return 0;
    }
    m_path = path;
    m_readOnly = false;
    return m_link.recordset.attach(m_link.connection);
}

int ReminderManager::OpenStoreReadOnly(const QString& path, const QString& key)
{
    if (!m_link.connection.open(path, key)) {
        return 0;
    }
    if (!m_link.connection.execute(QStringLiteral("pragma query_only=1"))) {
        m_link.connection.close();
        return 0;
    }
    m_path = path;
    // Lets the clearing of snoozes and DeleteReminder stop early instead of running statements
    // bound to fail.
    m_readOnly = true;
    return m_link.recordset.attach(m_link.connection);
}

void ReminderManager::CloseStore()
{
    m_link.close();
}

bool ReminderManager::isOpen() const
{
    return m_link.connection.isOpen();
}

bool ReminderManager::StoreBusy() const
{
    return m_link.connection.lastErrorWasBusy();
}

// 0 stands for an empty table and for a failed query alike.
int ReminderManager::CountReminders()
{
    if (!m_link.recordset.openQuery(ReminderTable::CountStatement()) || m_link.recordset.atEnd()) {
        return 0;
    }
    return m_link.recordset.field(0).toInt32();
}

// The frame shared by the loads that read through this connection: read is handed the list for
// dropped snoozes and answers whether it succeeded. The recordset is closed first so that no
// statement of its own is open beside the stream. After a failed read no snooze is cleared, and
// the rows stay as they were.
template <typename Read>
bool ReminderManager::readLoadedBy(Read&& read)
{
    std::vector<DroppedSnooze> dropped;
    m_link.recordset.close();
    if (!read(dropped)) {
        return false;
    }
    // The records now hold what the program reads; the pages the load went through are let go.
    m_link.connection.releaseMemory();
    clearDroppedSnoozes(dropped);
    return true;
}

// Writes flag 0 and the row's stored start for each snooze that went by. A read-only store skips
// this: the records in memory have dropped the snooze already, and the next load drops it again.
// One failed row is reported and the rest are still written.
void ReminderManager::clearDroppedSnoozes(const std::vector<DroppedSnooze>& dropped)
{
    if (m_readOnly) {
        return;
    }
    for (const DroppedSnooze& snooze : dropped) {
        if (!WriteSnooze(snooze.id, 0, snooze.storedStart)) {
            showMessage(QStringLiteral("修改提醒时间失败！"));
        }
    }
}

// Replaces the whole cache with the rows of sql, so a narrower statement leaves only its own rows
// cached; an empty one loads every reminder. Rows go into a local list first, so a failed read
// keeps the old cache and tells no listener.
int ReminderManager::LoadReminders(const QString& sql, const DbParams& params, ReminderList* out)
{
    ReminderList loaded;
    const bool read = readLoadedBy([&](std::vector<DroppedSnooze>& dropped) {
        return sql.isEmpty() ? readWholeTable(loaded, dropped)
                             : ReadLoadedRowsInto(m_link.connection, sql, params, m_clock.now(), loaded, dropped);
    });
    if (!read) {
        return 0;
    }
    m_cache = std::move(loaded);
    if (out) {
        *out = m_cache;
    }
    // Announced after the cache is replaced, so a listener that asks the manager sees the new
    // records. The id is 0 because no single reminder is meant.
    m_changes.Announce({ReminderChange::Kind::Reloaded, 0});
    return 1;
}

bool ReminderManager::readsInTwo(const ReminderTableSize& size) const
{
    // A second connection would not see what an open transaction has written.
    return WorthReadingInTwo(size) && !m_link.connection.inTransaction();
}

bool ReminderManager::readWholeTable(ReminderList& records, std::vector<DroppedSnooze>& dropped)
{
    // One moment serves the whole load, so all rows are judged overdue or not by the same time, on
    // either connection.
    const DateTime now = m_clock.now();
    const ReminderTableSize size = MeasureReminderTable(m_link.connection);
    if (readsInTwo(size)) {
        return ReadAllRemindersInTwo(m_link.connection, now, size, records, dropped);
    }
    // Reserved before the first row is added, since reserving later would move the records already
    // read. expectedRows is never negative, so the cast cannot wrap.
    if (static_cast<size_t>(size.expectedRows) * sizeof(ReminderRecord) >= AlwaysFreshBlockBytes) {
        ReserveRecordsOnLargePages(records, size.expectedRows);
    }
    return ReadLoadedRowsInto(m_link.connection, {}, {}, now, records, dropped);
}

// Takes over records read beforehand, or loads from the table when the preload holds none.
int ReminderManager::LoadReminders(ReminderPreload& preload)
{
    if (!preload.IsRead()) {
        return LoadReminders();
    }
    // The records are moved out below, so the preload is marked as used up; handing it in a second
    // time leads to an ordinary load.
    preload.m_read = false;
    m_cache = std::move(preload.m_records);
    // Clearing the rows is left to this point, where the manager's own connection does the
    // writing.
    clearDroppedSnoozes(preload.m_dropped);
    m_changes.Announce({ReminderChange::Kind::Reloaded, 0});
    return 1;
}

// Reads a day's reminders straight from the table. The cache is not changed and nothing is
// announced, and out is replaced only when the read succeeds. Snoozes that went by are cleared for
// every row read, not just for those of the day.
int ReminderManager::ReadDayList(DateTime date, ReminderList& out)
{
    const DateTime now = m_clock.now();
    // Every row is read into one scratch record, made afresh so that nothing of the row before
    // stays; only those of the day are kept, so a large table costs no record of its own a row.
    const auto readDay = [date, now](DbConnection& connection, const QString& sql, const DbParams& params,
                                     ReminderList& day, std::vector<DroppedSnooze>& dropped) {
        // Local to the call: when the table is read in two halves, each thread has a scratch
        // record of its own.
        ReminderRecord scratch;
        const auto place = [&scratch]() -> ReminderRecord& {
            scratch = ReminderRecord();
            return scratch;
        };
        const auto take = [&day, date](ReminderRecord& record) {
            // Tested after the record is made ready, so a reminder whose snooze was dropped is
            // judged with txdate back at its start.
            if (OccursOnDay(record, date)) {
                day.append(record);
            }
        };
        return ReadLoadedRows(connection, sql, params, now, place, take, dropped);
    };
    const auto readDayHalf = [&readDay](DbConnection& connection, IdRange ids, ReminderList& day,
                                        std::vector<DroppedSnooze>& dropped) {
        return readDay(connection, ReminderTable::DayListRangeStatement(), {ids.above, ids.upTo}, day, dropped);
    };
    ReminderList day;
    const bool read = readLoadedBy([&](std::vector<DroppedSnooze>& dropped) {
        const ReminderTableSize size = MeasureReminderTable(m_link.connection);
        if (readsInTwo(size)) {
            return ReadInTwoHalves(m_link.connection, size, readDayHalf, day, dropped);
        }
        return readDay(m_link.connection, ReminderTable::DayListStatement(), {}, day, dropped);
    });
    if (!read) {
        return 0;
    }
    out = std::move(day);
    return 1;
}

// An id of zero or less inserts a new row and sets the id in the caller's record; any other id
// updates that row. The advance notice is planned on the cached record alone, so the caller's
// record keeps its old tqdate and tqsy.
int ReminderManager::SaveReminder(ReminderRecord& record)
{
    const DateTime now = m_clock.now();
    if (record.id <= 0) {
        if (!m_link.connection.execute(ReminderTable::InsertStatement(), ReminderTable::InsertParams(record, now))) {
            return 0;
        }
        // The new row is read back by the id the insert gave it, not as "the newest row",
        // which another writer could have added meanwhile.
        record.id = static_cast<int32_t>(m_link.connection.lastInsertId());
        DbRecordset& rows = m_link.recordset;
        // If the row cannot be read back, the content stays as the caller gave it and the save
        // still counts.
        if (rows.openQuery(ReminderTable::SelectByIdStatement(), {record.id}) && !rows.atEnd()) {
            record.txnr = ReminderRowReader(rows).readContent();
        }
        m_cache.append(record);
        noteSaved(record.id);
        ReminderRecord& added = m_cache.last();
        if (added.tqsj > 0) {
            const AdvancePlan plan = tavrin::AdvanceTime(added, now);
            added.tqdate = plan.moment;
            added.tqsy = plan.unitsLeft;
        }
        m_changes.Announce({ReminderChange::Kind::Saved, record.id});
        return 1;
    }

    // The cache follows the table: a failed update, or one whose row is gone, changes nothing.
    if (!m_link.connection.execute(ReminderTable::UpdateStatement(), ReminderTable::UpdateParams(record, now))
        || m_link.connection.changedRows() == 0) {
        return 0;
    }
    // A row can be updated without being cached, for instance after a load with a narrower
    // statement. The change is announced all the same.
    if (ReminderRecord* stored = cached(record.id)) {
        noteSaved(record.id);
        *stored = record;
        if (stored->tqsj > 0) {
            const AdvancePlan plan = tavrin::AdvanceTime(*stored, now);
            stored->tqdate = plan.moment;
            stored->tqsy = plan.unitsLeft;
        }
    }
    m_changes.Announce({ReminderChange::Kind::Saved, record.id});
    return 1;
}

// Positions count from 1 so that 0 can mean not found: in a list with ids 7 and 9, id 9 gives 2,
// which is index 1. Callers subtract one before indexing.
int ReminderManager::FindInList(const ReminderList& list, int32_t id)
{
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (list[i].id == id) {
            return static_cast<int>(i + 1);
        }
    }
    return 0;
}

// The pointer leads into m_cache and holds only until the list grows, shrinks or is replaced; null
// when the id is not cached.
ReminderRecord* ReminderManager::cached(int32_t id)
{
    const int position = FindCached(id);
    return position > 0 ? &m_cache[position - 1] : nullptr;
}

int ReminderManager::RemoveCached(int32_t id)
{
    const int position = FindCached(id);
    if (position == 0) {
        return 0;
    }
    m_cache.removeAt(position - 1);
    return 1;
}

// The answer is that of the delete statement, while the cache goes by a second look at the table.
// A row that another writer had removed earlier therefore leaves the cache too.
int ReminderManager::DeleteReminder(int32_t id)
{
    if (m_readOnly) {
        return 0;
    }
    const int deleted = m_link.connection.executeChange(ReminderTable::DeleteStatement(), {id});
    DbRecordset& rows = m_link.recordset;
    // Gone only when the table answers and has no such row; an unreadable table keeps it.
    if (rows.openQuery(ReminderTable::SelectByIdStatement(), {id}) && rows.atEnd() && RemoveCached(id)) {
        m_changes.Announce({ReminderChange::Kind::Deleted, id});
    }
    return deleted;
}

// Takes the content from the table and the rest from the cache; an id not cached gives a blank
// record around whatever content was found. The copy keeps the original's id, and SaveReminder
// inserts only for ids of zero or less, so the id must be reset before the copy is saved as a new
// reminder.
ReminderRecord ReminderManager::CopyReminder(int32_t id)
{
    const QString content = FetchContent(id);
    const int position = FindCached(id);
    ReminderRecord copy = position > 0 ? m_cache[position - 1] : ReminderRecord();
    copy.txnr = content;
    return copy;
}

// An empty text can mean a missing row, a failed query or a reminder with no content.
QString ReminderManager::FetchContent(int32_t id)
{
    DbRecordset& rows = m_link.recordset;
    if (!rows.openQuery(ReminderTable::SelectByIdStatement(), {id}) || rows.atEnd()) {
        return {};
    }
    return ReminderRowReader(rows).readContent();
}

QString ReminderManager::FetchTitle(int32_t id)
{
    DbRecordset& rows = m_link.recordset;
    if (!rows.openQuery(ReminderTable::SelectByIdStatement(), {id}) || rows.atEnd()) {
        return {};
    }
    return ReminderRowReader(rows).readTitle();
}

// The label chooses the column to search, and an empty label takes every row and ignores the word.
// The answer is the number found, with 0 also for an unknown label or a failed read; out is then
// empty. Records come as stored, without the preparation a load gives, so they are not meant for
// the cache.
int ReminderManager::QueryReminders(const QString& label, const QString& word, ReminderList& out,
                                    const QString& orderColumn)
{
    out.clear();
    // The order column is a name the caller picks; only real column names go into the SQL.
    const QString order = QStringLiteral(" order by ")
        + (ReminderTable::IsOrderColumn(orderColumn) ? orderColumn : QStringLiteral("ksdate"));
    // Only the columns a result carries, read straight from the statement into the records.
    QString sql = ReminderTable::SearchStatement();
    DbParams params;
    // The word is bound as a parameter, so a quote in it stays part of the text searched for.
    const QString pattern = QLatin1Char('%') + word + QLatin1Char('%');
    if (label == u"提醒标题：") {
        sql += QStringLiteral(" where txbt like ?");
        params = {pattern};
    } else if (label == u"提醒内容：") {
        sql += QStringLiteral(" where txnr like ?");
        params = {pattern};
    } else if (label == u"提醒类型：") {
        sql += QStringLiteral(" where txlx like ?");
        params = {pattern};
    } else if (!label.isEmpty()) {
        return 0;
    }
    // Releases the recordset's statement before the stream opens one on the same connection.
    m_link.recordset.close();
    DbRowStream rows(m_link.connection, sql + order, params);
    const TableStreamReader reader(rows, ReminderTable::Columns, ColumnRead::Search);
    ReminderList found;
    while (rows.next()) {
        ReminderRecord& record = found.emplace_back();
        reader.read(record);
    }
    // A stream that breaks off ends the loop just as the last row does; without this check a
    // partial result would pass for a full one.
    if (rows.failed()) {
        return 0;
    }
    out = std::move(found);
    return static_cast<int>(out.size());
}

QStringList ReminderManager::FillTypeList(bool withAll)
{
    QStringList items;
    if (withAll) {
        items.append(QStringLiteral("全部提醒"));
    }
    DbRecordset& rows = m_link.recordset;
    // No types, or an unreadable table, still gives one ordinary type, so the list is never empty.
    if (!rows.openQuery(ReminderTable::SelectTypesStatement()) || rows.rowCount() == 0) {
        items.append(QStringLiteral("普通提醒"));
        return items;
    }
    for (; !rows.atEnd(); rows.moveNext()) {
        items.append(rows.readText(u"lx"));
    }
    return items;
}

// Flag 1 snoozes the reminder until moment; with another flag, moment is ignored and txdate goes
// back to ksdate. The reminder must be cached, and the cached record changes only after the row
// was written.
int ReminderManager::SetNextTime(int32_t id, int32_t flag, DateTime moment)
{
    ReminderRecord* record = cached(id);
    if (!record) {
        return 0;
    }
    const DateTime at = flag == 1 ? moment : record->ksdate;
    if (!WriteSnooze(id, flag, at)) {
        return 0;
    }
    record->xctx = flag;
    record->txdate = at;
    // Noted for DueRemindersAgain, which is handed the changes since the last full run. No
    // listener is told of a snooze.
    if (flag == 1) {
        m_changedSinceTick.snoozed.insert(id);
    }
    return 1;
}

// Writes the row alone; cfjs in the cached record is left to the caller.
int ReminderManager::StoreRepeatCounter(int32_t id, int32_t counter)
{
    return WriteRepeatCounter(id, counter);
}

// Mode 0 resumes and mode 1 pauses, both in the row first and then in the cache. The reminder must
// be cached, and an unknown mode changes nothing.
int ReminderManager::SetStatus(int32_t id, int32_t mode)
{
    ReminderRecord* record = cached(id);
    if (!record) {
        return 0;
    }
    switch (mode) {
    case 0:
        if (!m_link.connection.executeChange(ReminderTable::ResumeStatement(), {id})) {
            return 0;
        }
        record->txzt = 0;
        m_changes.Announce({ReminderChange::Kind::StatusChanged, id});
        return 1;
    case 1:
        if (!m_link.connection.executeChange(ReminderTable::PauseStatement(), {id})) {
            return 0;
        }
        record->txzt = 1;
        m_changes.Announce({ReminderChange::Kind::StatusChanged, id});
        return 1;
    // Pauses in the cache only: the row is not written, yet listeners hear of it as of any other
    // pause.
    case 2:
        record->txzt = 1;
        m_changes.Announce({ReminderChange::Kind::StatusChanged, id});
        return 1;
    default:
        return 0;
    }
}

int32_t ReminderManager::ReminderState(const ReminderRecord& record) const
{
    // The qualifier is needed because the member hides the free function of the same name. The
    // same holds for the other calls written with it.
    return tavrin::ReminderState(record, m_clock.now());
}

void ReminderManager::DueReminders(ReminderList& out)
{
    // Emptied before the run, not after, so that changes noted while it runs are kept for
    // DueRemindersAgain.
    m_changedSinceTick.clear();
    DueComputation(m_clock.now(), *this).run(m_cache, out);
}

// Runs again over the cache with the changes noted since the last DueReminders. They are not
// cleared here, so a further call still sees them.
void ReminderManager::DueRemindersAgain(ReminderList& out)
{
    DueComputation(m_clock.now(), *this).run(m_cache, out, &m_changedSinceTick);
}

void ReminderManager::DayList(DateTime date, ReminderList& out) const
{
    tavrin::DayList(m_cache, date, out);
}

int ReminderManager::DayCount(DateTime date) const
{
    return tavrin::DayCount(m_cache, date);
}

AdvancePlan ReminderManager::AdvanceTime(const ReminderRecord& record) const
{
    return tavrin::AdvanceTime(record, m_clock.now());
}

bool ReminderManager::CheckPassword(QStringView typed)
{
    return tavrin::CheckPassword(m_link.recordset, typed);
}

// Reads of the digest and permissions are given the shared recordset, so a row held from an
// earlier query must not be relied on afterwards. Writes go through the connection.
QString ReminderManager::StoredDigest()
{
    return UserTable::ReadStoredDigest(m_link.recordset);
}

int ReminderManager::WriteDigest(const QString& digest)
{
    return UserTable::WriteDigest(m_link.connection, digest);
}

std::optional<PermissionFlags> ReminderManager::ReadPermissions()
{
    return UserTable::ReadPermissions(m_link.recordset);
}

int ReminderManager::WritePermissions(const PermissionFlags& flags)
{
    return UserTable::WritePermissions(m_link.connection, flags);
}

int ReminderManager::WritePermission(size_t flag, int value)
{
    return UserTable::WritePermission(m_link.connection, flag, value);
}

// Goes past the cache and the listeners: a reminder changed this way shows in m_cache only after
// the next load.
int ReminderManager::ExecuteSql(const QString& sql, const DbParams& params)
{
    return m_link.connection.execute(sql, params);
}

// Asks the table rather than the cache, so rows added by another writer count. Empty both when
// there is no row and when the query fails.
std::optional<ReminderManager::NewestRow> ReminderManager::NewestReminder()
{
    DbRecordset& rows = m_link.recordset;
    if (!rows.openQuery(ReminderTable::SelectNewestStatement()) || rows.atEnd()) {
        return std::nullopt;
    }
    return NewestRow{rows.readInt(u"id"), rows.readDateTime(u"ksdate"), rows.readText(u"txbt")};
}

// Closes first so that this manager holds no connection to the file while it is compacted. The
// store stays closed whatever the result, and the caller has to open it again.
int ReminderManager::CloseAndCompact(const QString& path, const QString& key)
{
    CloseStore();
    return CompactFile(path, key, true);
}

int ReminderManager::CompactFile(const QString& path, const QString& key, bool useKey)
{
    return CompactDataFile(path, key, useKey);
}

// Writes the row only; SetNextTime brings the cached record in line afterwards. The values must
// keep the order of the statement's placeholders: flag, moment, id.
int ReminderManager::WriteSnooze(int32_t id, int32_t flag, DateTime moment)
{
    return m_link.connection.executeChange(ReminderTable::SnoozeStatement(), {flag, moment, id});
}

int ReminderManager::WriteRepeatCounter(int32_t id, int32_t counter)
{
    return m_link.connection.execute(ReminderTable::RepeatCounterStatement(), {counter, id});
}

void ReminderManager::showMessage(const QString& text) const
{
    // Without a handler set, the message is dropped silently.
    if (m_showMessage) {
        m_showMessage(text);
    }
}

} // namespace tavrin
