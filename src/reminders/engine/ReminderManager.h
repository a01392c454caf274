#pragma once

#include "AdvanceTime.h"
#include "ChangedReminders.h"
#include "LoadedRows.h"
#include "ReminderChanges.h"
#include "ReminderRecord.h"
#include "ReminderRowWriter.h"

#include "store/DbLink.h"
#include "store/UserTable.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace tavrin {

class Clock;
class ReminderPreload;
struct ReminderTableSize;

// The one owner of the reminder file: its connection and recordset, and the cache of all
// reminders that mirrors table txsj. Windows reach reminders through these operations;
// "now" comes from the clock given at construction. Database operations answer 1 when
// their statement succeeded and 0 when it failed; a write meant for one row also fails when
// it changed none (the row or the admin row is missing).
class ReminderManager final : private ReminderRowWriter
{
public:
    // Where the manager's own failure messages go (the program's message window).
    using MessageSink = std::function<void(const QString& text)>;

    explicit ReminderManager(const Clock& clock);
    ~ReminderManager() override;
    ReminderManager(const ReminderManager&) = delete;
    ReminderManager& operator=(const ReminderManager&) = delete;

    void setMessageSink(MessageSink sink) { m_showMessage = std::move(sink); }
    // Announces every save, delete, pause, resume and whole load that succeeded.
    ReminderChanges& Changes() { return m_changes; }

    // Opens the file with the key and attaches the recordset; keeps path and key on success.
    [[nodiscard]] int OpenStore(const QString& path, const QString& key);
    // The same, taking preopened when given: a connection already opened on that path with
    // that key (at start-up the files are opened side by side); 0 when it is not open.
    [[nodiscard]] int OpenStore(const QString& path, const QString& key, DbConnection* preopened);
    // Opens an existing file for reading only: the engine refuses every change, and a load
    // drops an overdue snooze in memory without touching the row.
    [[nodiscard]] int OpenStoreReadOnly(const QString& path, const QString& key);
    void CloseStore();
    bool isOpen() const;
    // The last open or load failed because another process held the file locked.
    bool StoreBusy() const;
    const QString& path() const { return m_path; }

    int CountReminders();

    // Replaces the cache by the rows of the query (the whole table for the default), seeding
    // counters and advance notices; an overdue snooze is cleared in the row. When the query
    // fails the cache stays as it was and the result is 0. out, when given, receives copies.
    int LoadReminders(const QString& sql = {}, const DbParams& params = {}, ReminderList* out = nullptr);
    // The same with the rows a preload read from this store's file on the thread that opened
    // it; loads them itself when the preload did not read.
    int LoadReminders(ReminderPreload& preload);

    // id ≤ 0: inserts the row; the record gets the new id and the stored content, and a copy
    // joins the end of the cache. Otherwise updates the row; only when a row was changed does
    // the cached record become a copy of the record. Either way the cached record gets its
    // first advance notice planned. A failed statement leaves the cache as it was.
    [[nodiscard]] int SaveReminder(ReminderRecord& record);

    const ReminderList& cache() const { return m_cache; }
    // Position (from 1) of the first record with the id, 0 when none.
    static int FindInList(const ReminderList& list, int32_t id);
    int FindCached(int32_t id) const { return FindInList(m_cache, id); }
    // Removes the record from the cache only; 1, or 0 when it is not cached.
    int RemoveCached(int32_t id);
    // Deletes the row; 1 only when a row was deleted. The cache drops the reminder only when
    // its row is gone afterwards, so a failed statement leaves both as they were.
    [[nodiscard]] int DeleteReminder(int32_t id);
    // A copy of the cached record with its full content; a fresh record holding that content
    // when the id is not cached.
    ReminderRecord CopyReminder(int32_t id);
    QString FetchContent(int32_t id);
    QString FetchTitle(int32_t id);

    // Search by "提醒标题：", "提醒内容：" or "提醒类型：" (a part of the text), or the whole table
    // for the empty label. Fills out with the rows' list fields; the cache is not touched.
    // Ordered by ksdate, or by orderColumn when it names a column of txsj. Returns the row count.
    int QueryReminders(const QString& label, const QString& word, ReminderList& out, const QString& orderColumn = {});

    // The reminder types for a type list: "全部提醒" first when withAll, then the distinct
    // types, or "普通提醒" when there is none.
    QStringList FillTypeList(bool withAll);

    // Snooze (flag 1, at moment) or clear it (flag 0, back to ksdate); the id must be cached
    // and its row must exist.
    [[nodiscard]] int SetNextTime(int32_t id, int32_t flag, DateTime moment);
    [[nodiscard]] int StoreRepeatCounter(int32_t id, int32_t counter);
    // Mode 1 pause, 0 resume (row and cache), 2 pause until the next load (cache only). The id
    // must be cached, and for modes 0 and 1 its row must exist.
    [[nodiscard]] int SetStatus(int32_t id, int32_t mode);

    int32_t ReminderState(const ReminderRecord& record) const;
    void DueReminders(ReminderList& out);
    // For a second that comes round again after the clock was set back: only the reminders
    // saved or snoozed since the last first evaluation of a second are evaluated (the snoozed
    // ones for their snooze only), so that nothing fires twice and nothing new is lost.
    void DueRemindersAgain(ReminderList& out);
    void DayList(DateTime date, ReminderList& out) const;
    // The same list read straight from the table, each record prepared as a load prepares it,
    // without filling the cache: for one look at one day (a command-line query). The records
    // hold no content, music, program or web page. 1 when read.
    int ReadDayList(DateTime date, ReminderList& out);
    int DayCount(DateTime date) const;
    AdvancePlan AdvanceTime(const ReminderRecord& record) const;

    bool CheckPassword(QStringView typed);
    QString StoredDigest();
    [[nodiscard]] int WriteDigest(const QString& digest);
    std::optional<PermissionFlags> ReadPermissions();
    [[nodiscard]] int WritePermissions(const PermissionFlags& flags);
    [[nodiscard]] int WritePermission(size_t flag, int value);
    [[nodiscard]] int ExecuteSql(const QString& sql, const DbParams& params = {});

    // id, ksdate and title of the newest row; empty when there is none.
    struct NewestRow
    {
        int32_t id = 0;
        DateTime ksdate;
        QString title;
    };
    std::optional<NewestRow> NewestReminder();

    // Closes the store and compacts the file; the compaction code (0 done … 3). The caller
    // opens the store again afterwards.
    [[nodiscard]] int CloseAndCompact(const QString& path, const QString& key);
    [[nodiscard]] static int CompactFile(const QString& path, const QString& key, bool useKey);

private:
    int WriteSnooze(int32_t id, int32_t flag, DateTime moment) override;
    int WriteRepeatCounter(int32_t id, int32_t counter) override;

    ReminderRecord* cached(int32_t id);
    void noteSaved(int32_t id) { m_changedSinceTick.saved.insert(id); }
    // Runs read(dropped), which reads rows and adds the snoozes it drops, and clears those
    // snoozes.
    template <typename Read>
    bool readLoadedBy(Read&& read);
    // Every row of the table into records, in two halves at once when the table is large.
    bool readWholeTable(ReminderList& records, std::vector<DroppedSnooze>& dropped);
    // Whether a table of this size is read in two halves at once.
    bool readsInTwo(const ReminderTableSize& size) const;
    void clearDroppedSnoozes(const std::vector<DroppedSnooze>& dropped);
    void showMessage(const QString& text) const;

    const Clock& m_clock;
    DbLink m_link;
    ReminderList m_cache;
    QString m_path;
    bool m_readOnly = false;
    MessageSink m_showMessage;
    ChangedReminders m_changedSinceTick;
    ReminderChanges m_changes;
};

} // namespace tavrin
