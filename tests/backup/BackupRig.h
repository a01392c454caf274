/*
 * Builds a scratch data folder with real, open data files for the backup, compaction and restore
 * tests, and records what those operations tell the tick and the windows. The BackupRig
 * constructor creates the files, then opens them through the manager and the two links, which the
 * live-file objects in files work on as well. Tests change rows over these open connections but
 * read them back with rowsOf and adminRowOf over a fresh link, so they see what the file holds and
 * not what a cache does. The listener looks at the tick's state at the moment of a reload, which
 * ties the two records together.
 */
#pragma once

#include "app/ProgramDataTables.h"
#include "backup/BackupKind.h"
#include "backup/DataFileListener.h"
#include "backup/LiveDataFiles.h"
#include "backup/ReminderLiveFile.h"
#include "backup/SideLiveFile.h"
#include "backup/TickPause.h"
#include "base/Clock.h"
#include "reminders/engine/ReminderManager.h"
#include "store/BuiltInDatabase.h"
#include "store/DbLink.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <ostream>
#include <vector>

// Makes GoogleTest show a QString as quoted text in its failure messages. It stands in the global
// namespace beside QString because GoogleTest finds it by argument-dependent lookup.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace tavrin::test {

// Counts the pauses of the reminder tick and whether it is held right now.
class RecordingTick final : public TickPause
{
public:
    void pauseTick() override
    {
        ++pauses;
        paused = true;
    }
    void resumeTick() override { paused = false; }

    // Runs on for the life of the rig; a test that wants the pauses of one operation subtracts the
    // value from before it.
    int pauses = 0;
    bool paused = false;
};

// What the windows were told, with whether the tick was held at the time.
class RecordingListener final : public DataFileListener
{
public:
    explicit RecordingListener(const RecordingTick& tick)
        : m_tick(tick)
    {
    }

    void dataFileReloaded(DataFile file) override
    {
        reloaded.push_back(file);
        // Holds the answer for the latest reload only; an earlier one is overwritten.
        tickHeldDuringReload = m_tick.paused;
    }
    void firedRemindersInvalid() override { ++firedDropped; }

    std::vector<DataFile> reloaded;
    int firedDropped = 0;
    bool tickHeldDuringReload = false;

private:
    // A reference, so the tick has to outlive the listener; BackupRig declares the tick first for
    // this.
    const RecordingTick& m_tick;
};

// The program's three data files in a scratch data folder, open as the program keeps them:
// the reminder file through a manager, the others on their links.
class BackupRig
{
public:
    static QString key() { return QStringLiteral(u"※→←↑qbnrwy3↓§№"); }

    BackupRig()
    {
        // The members have already been given these paths when this body runs, but the files come
        // into being only here, before OpenStore and reopen need them.
        for (DataFile file : { DataFile::Reminders, DataFile::Contacts, DataFile::Notes }) {
            EXPECT_EQ(CreateDataFile(livePath(file), key(), ProgramDataTables().of(file)), 1);
        }
        EXPECT_EQ(manager.OpenStore(livePath(DataFile::Reminders), key()), 1);
        EXPECT_EQ(manager.LoadReminders(), 1);
        EXPECT_TRUE(contactsFile.reopen());
        EXPECT_TRUE(notesFile.reopen());
    }

    QString path(const QString& name) const { return m_dir.filePath(name); }
    QString livePath(DataFile file) const { return path(DataFileName(file)); }
    QString folder() const { return m_dir.path(); }

    // Runs statements on the live file over the connection the program holds open.
    void executeOnLive(DataFile file, const QString& sql, const DbParams& params = {})
    {
        if (file == DataFile::Reminders) {
            // ASSERT_EQ needs a function that returns void. A failure leaves this helper and marks
            // the test as failed, but the calling test runs on.
            ASSERT_EQ(manager.ExecuteSql(sql, params), 1) << sql.toStdString();
        } else {
            DbLink& link = file == DataFile::Contacts ? contacts : notes;
            ASSERT_EQ(link.connection.execute(sql, params), 1) << sql.toStdString();
        }
    }

    // count rows titled "<prefix> n" into the kind's table, in one transaction.
    void addRows(DataFile file, int count, const QString& prefix = QStringLiteral(u"行"))
    {
        const BackupKind& kind = BackupKindOf(file);
        const QString titleColumn
            = file == DataFile::Reminders ? QStringLiteral("txbt") : QString::fromLatin1(kind.valueColumn);
        // Reminders take a date as well, hence three parameters. The other two kinds differ in the
        // column that receives the filler: bz for contacts, nr for notes.
        const QString sql = file == DataFile::Reminders
            ? QStringLiteral("insert into txsj(ksdate, txbt, txnr) values (?, ?, ?)")
            : QStringLiteral("insert into %1(%2, %3) values (?, ?)")
                  .arg(QLatin1String(kind.table), titleColumn,
                      file == DataFile::Contacts ? QStringLiteral("bz") : QStringLiteral("nr"));
        executeOnLive(file, QStringLiteral("begin"));
        for (int i = 0; i < count; ++i) {
            const QString title = QStringLiteral("%1 %2").arg(prefix).arg(i);
            // The filler gives the file bulk: 400 rows carry 120,000 of these characters, so a
            // mass delete frees many pages for a compaction to give back.
            const QString filler(300, QChar(u'记'));
            if (file == DataFile::Reminders) {
                // Row i is dated i minutes after the start of 2030, so row 90 comes an hour and a
                // half in; all are later than the rig's clock, which stands in 2026.
                executeOnLive(file, sql, { DateTime::fromParts(2030, 1, 1).addSeconds(i * 60), title, filler });
            } else {
                executeOnLive(file, sql, { title, filler });
            }
        }
        executeOnLive(file, QStringLiteral("commit"));
        // Loads the cache again from the table, so that manager.cache().size() counts the new
        // rows.
        if (file == DataFile::Reminders) {
            EXPECT_EQ(manager.LoadReminders(), 1);
        }
    }

    // Every row of the kind's table of a file, in id order, as "id|value", read with the key;
    // "<unreadable>" when the file does not open.
    static QStringList rowsOf(const QString& filePath, DataFile file)
    {
        const BackupKind& kind = BackupKindOf(file);
        DbLink link;
        if (!link.connection.open(filePath, key()) || !link.recordset.attach(link.connection)
            || !link.recordset.openQuery(QStringLiteral("select id, %1 from %2 order by id")
                                             .arg(QLatin1String(kind.valueColumn), QLatin1String(kind.table)))) {
            return { QStringLiteral("<unreadable>") };
        }
        // An empty table gives an empty list, while a file that does not open gives one
        // "<unreadable>" entry, so tests can tell the two apart.
        QStringList rows;
        for (DbRecordset& r = link.recordset; !r.atEnd(); r.moveNext()) {
            rows << r.field(0).toText() + u'|' + r.field(1).toText();
        }
        return rows;
    }

    // mm and the six flags of admin in a file.
    static QString adminRowOf(const QString& filePath)
    {
        DbLink link;
        // A file that opens but has no admin row counts as unreadable too.
        if (!link.connection.open(filePath, key()) || !link.recordset.attach(link.connection)
            || !link.recordset.openQuery(
                QStringLiteral("select mm, cktxqx, tjtxqx, xgtxqx, sctxqx, txlqx, jsbqx from yhsj where yh='admin'"))
            || link.recordset.atEnd()) {
            return QStringLiteral("<unreadable>");
        }
        QStringList values;
        for (int column = 0; column < link.recordset.columnCount(); ++column) {
            values << link.recordset.field(column).toText();
        }
        // Gives the digest and then the flags in the order of the select, for instance
        // "<digest>,1,0,1,0,1,1".
        return values.join(u',');
    }

    // A file that cannot be opened gives the same empty array as a file without content.
    static QByteArray bytesOf(const QString& filePath)
    {
        QFile in(filePath);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }

    // Replaces any file of that name and returns its full path. The data is flushed when out is
    // destroyed, before the caller can use the path.
    QString writeBytes(const QString& name, const QByteArray& bytes) const
    {
        QFile out(path(name));
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        return out.fileName();
    }

    // Lists the files directly in the scratch folder, leaving out sub-folders; tests count or
    // filter them to notice a temporary copy left behind.
    QStringList entries() const { return QDir(m_dir.path()).entryList(QDir::Files, QDir::Name); }

private:
    // Declared ahead of the members below because their initializers call livePath(), which needs
    // the folder. It is also destroyed last, after the connections to the files in it.
    QTemporaryDir m_dir;

public:
    // Stands still unless a test moves it; default backup names carry its day, 2026-12-14.
    ManualClock clock{ DateTime::fromParts(2026, 12, 14, 9, 0, 0) };
    ReminderManager manager{ clock };
    DbLink contacts;
    DbLink notes;
    // These work on the manager and links above and not on connections of their own:
    // contactsFile.reopen() is what makes contacts.connection usable.
    ReminderLiveFile remindersFile{ manager, livePath(DataFile::Reminders), key() };
    SideLiveFile contactsFile{ DataFile::Contacts, contacts, livePath(DataFile::Contacts), key() };
    SideLiveFile notesFile{ DataFile::Notes, notes, livePath(DataFile::Notes), key() };
    LiveDataFiles files{ remindersFile, contactsFile, notesFile };
    RecordingTick tick;
    RecordingListener listener{ tick };
};

} // namespace tavrin::test
