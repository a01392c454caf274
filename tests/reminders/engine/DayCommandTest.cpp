/*
 * Runs the command line's day command against a temporary home folder and checks its exit status,
 * output and error text. The fixture creates an encrypted reminder file and fills it through
 * short-lived managers, and the command then opens that file by itself from the --home argument.
 * The statuses expected are 0 for a listing, 1 for a missing or unreadable file, 2 for wrong usage
 * and 3 for a file that is locked.
 */
#include "EngineTestSupport.h"

#include "cli/CliDispatcher.h"
#include "reminders/engine/ReminderManager.h"
#include "reminders/engine/ReminderTableColumns.h"

#include "settings/ProgramHome.h"
#include "base/Clock.h"
#include "store/BuiltInDatabase.h"
#include "store/DataFile.h"
#include "store/DatabaseKey.h"
#include "store/DbConnection.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

namespace tavrin {
namespace {

using K = RecordBuilder;
namespace Kind = ReminderKind;

struct CliResult
{
    // Not a status the tests expect, so a result that was not filled in cannot pass for success.
    int status = -1;
    QString out;
    QString err;
};

CliResult RunCli(const QStringList& arguments)
{
    CliResult run;
    QTextStream out(&run.out);
    QTextStream err(&run.err);
    run.status = cli::RunCli(arguments, out, err);
    // QTextStream buffers its output. Flushing here completes both strings before the result is
    // handed back.
    out.flush();
    err.flush();
    return run;
}

QByteArray FileDigest(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256)
                                          : QByteArray();
}

class DayCommandTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The folder has to exist before the data file can be created in it.
        ASSERT_TRUE(ProgramHome(home.path()).ensureExists());
        path = DataFilePath(ProgramHome(home.path()), DataFile::Reminders);
        ASSERT_EQ(CreateDataFile(path, DefaultDatabaseKey(), ReminderTable::Layout), 1);
    }

    // Opens and closes the store for one reminder, so no connection is left on the file when the
    // command runs. The clock is declared first and therefore outlives the manager that was given
    // it.
    void add(ReminderRecord r, const QString& title)
    {
        ManualClock clock(At(2024, 3, 1));
        ReminderManager manager(clock);
        ASSERT_EQ(manager.OpenStore(path, DefaultDatabaseKey()), 1);
        // Id 0 asks for a new row, so ids count up from 1 in the order of the calls; the expected
        // listings depend on that.
        r.id = 0;
        r.txbt = title;
        ASSERT_EQ(manager.SaveReminder(r), 1);
    }

    QTemporaryDir home;
    QString path;
};

TEST_F(DayCommandTest, ListsTheDaysRemindersByStartTimeWithoutTouchingTheFile)
{
    // Only the first line of a title is listed, as a line break would split the row.
    add(K(Kind::Daily, At(2024, 3, 1, 18, 30, 0)), QStringLiteral("晚饭\r\n第二行"));
    // The tab turns into a space because tabs separate the columns.
    add(K(Kind::Once, At(2024, 3, 5, 8, 0, 5)).snooze(At(2024, 3, 2, 9, 0, 0)), QStringLiteral("Tab\there"));
    add(K(Kind::Weekly, At(2024, 3, 1, 8, 0, 5)).week("3"), QStringLiteral("周二例会"));
    add(K(Kind::Once, At(2024, 3, 6, 7, 0, 0)), QStringLiteral("明天"));
    // The range ends on 4 March, so this one is missing on the 5th and present on the 4th.
    add(K(Kind::Daily, At(2024, 3, 1, 6, 0, 0)).range(At(2024, 3, 4, 6, 0, 0)), QStringLiteral("已结束"));
    const QByteArray before = FileDigest(path);

    const CliResult run = RunCli({QStringLiteral("--home"), home.path(), QStringLiteral("day"), QStringLiteral("2024-03-05")});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    // Stable by time of day: the snoozed once reminder (id 2) and the weekly one (id 3) share 08:00:05.
    EXPECT_EQ(run.out, QStringLiteral("2\t08:00:05\t一次\tTab here\t1\n"
                                      "3\t08:00:05\t每周\t周二例会\t0\n"
                                      "1\t18:30:00\t每天\t晚饭\t0\n"));
    EXPECT_TRUE(run.err.isEmpty());
    // The overdue snooze is dropped as at start-up (state 1, a passed once reminder), but
    // only in memory: the file is read, never written.
    EXPECT_EQ(FileDigest(path), before);

    // Id 5 comes before id 1 here, which shows that the time of day decides the order and not the
    // id.
    const CliResult monday = RunCli({QStringLiteral("--home"), home.path(), QStringLiteral("day"), QStringLiteral("2024-03-04")});
    EXPECT_EQ(monday.status, 0);
    EXPECT_EQ(monday.out, QStringLiteral("5\t06:00:00\t每天\t已结束\t5\n"
                                         "1\t18:30:00\t每天\t晚饭\t0\n"));
}

TEST_F(DayCommandTest, WithoutAReminderFileSaysSoAndCreatesNothing)
{
    // A second folder, because SetUp has already put a data file into the fixture's own.
    QTemporaryDir emptyHome;
    const CliResult run = RunCli({QStringLiteral("--home"), emptyHome.path(), QStringLiteral("day"), QStringLiteral("2024-03-05")});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_TRUE(run.err.contains(QStringLiteral("没有提醒数据文件"))) << run.err.toStdString();
    EXPECT_TRUE(QDir(emptyHome.path()).isEmpty());
}

TEST_F(DayCommandTest, AFileHeldLockedIsBusyNotDamaged)
{
    const QStringList arguments
        = {QStringLiteral("--home"), home.path(), QStringLiteral("day"), QStringLiteral("2024-03-05")};
    {
        DbConnection holder;
        ASSERT_EQ(holder.open(path, DefaultDatabaseKey()), 1);
        // Holds the lock while the command runs. Leaving the block destroys the connection and
        // frees the file, so the same arguments then succeed.
        ASSERT_EQ(holder.execute(QStringLiteral("BEGIN EXCLUSIVE")), 1);
        const CliResult run = RunCli(arguments);
        EXPECT_EQ(run.status, 3);
        EXPECT_TRUE(run.err.contains(QStringLiteral("请稍后再试"))) << run.err.toStdString();
        EXPECT_FALSE(run.err.contains(QStringLiteral("读不出"))) << run.err.toStdString();
    }
    EXPECT_EQ(RunCli(arguments).status, 0);

    QFile damaged(path);
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Not a database at all: this must give status 1 and the unreadable message, where the lock
    // gave 3 and a request to retry.
    damaged.write(QByteArray(8192, 'x'));
    damaged.close();
    const CliResult run = RunCli(arguments);
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("读不出"))) << run.err.toStdString();
}

TEST_F(DayCommandTest, AWrongDateIsAUsageError)
{
    // One date without padding, one that is not in the calendar and one that is no date.
    for (const char* date : {"2024-3-5", "2024-02-30", "tomorrow"}) {
        const CliResult run = RunCli({QStringLiteral("--home"), home.path(), QStringLiteral("day"), QString::fromLatin1(date)});
        EXPECT_EQ(run.status, 2) << date;
        EXPECT_TRUE(run.out.isEmpty());
    }
    EXPECT_EQ(RunCli({QStringLiteral("--home"), home.path(), QStringLiteral("day")}).status, 2);
}

} // namespace
} // namespace tavrin
