// The shell's side of backup and restore, on real encrypted files: the reminder timer held
// while a file is closed and evaluating the seconds it missed afterwards, the pop-up's queue
// let go after a reminder restore, and the panels told to reload.
#include "app/NoProgramWindows.h"
#include "app/ProgramBackupLinks.h"
#include "app/ProgramDataTables.h"
#include "app/ReminderTimerPause.h"

#include "base/Clock.h"
#include "reminders/engine/ReminderManager.h"
#include "reminders/engine/firing/SecondTicker.h"
#include "settings/LiveSettings.h"
#include "settings/SettingsFile.h"
#include "state/ProgramState.h"
#include "store/BuiltInDatabase.h"
#include "store/DbLink.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace tavrin;

namespace {

// One key serves for creating the files, opening them and the links object, since all three must
// agree for the encrypted files to open.
const QString Key = QStringLiteral("k");

} // namespace

// Both tests drive a SecondTicker from the manual clock, and its callback appends each evaluated
// second to m_evaluated. The first test takes ReminderTimerPause alone, the second reaches it
// through ProgramBackupLinks on three real files.
class ProgramBackupLinksTest : public QObject
{
    Q_OBJECT

private:
    // Time moves only when a test sets or advances it, so the number of seconds missed during a
    // pause is exact.
    ManualClock m_clock{DateTime::fromParts(2024, 3, 5, 9, 0, 0)};
    QList<DateTime> m_evaluated;

    // Runs two rounds with the posted events flushed between them, so that work queued by the
    // first round is also done before the checks that follow.
    void runEvents()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

private slots:
    // QTest runs all slots and data rows on one object. Without this reset the three seconds of
    // one row would be counted again in the next.
    void init()
    {
        m_evaluated.clear();
        m_clock.set(DateTime::fromParts(2024, 3, 5, 9, 0, 0));
    }

    // running: whether the timer ran before the pause; depth: pauses held at once.
    void heldTimerCatchesUpAfterTheLastResume_data()
    {
        QTest::addColumn<bool>("running");
        QTest::addColumn<int>("depth");
        QTest::addColumn<int>("evaluatedAfter");
        QTest::newRow("running, one pause") << true << 1 << 3;
        QTest::newRow("running, nested pauses") << true << 2 << 3;
        QTest::newRow("not started") << false << 1 << 0;
    }

    void heldTimerCatchesUpAfterTheLastResume()
    {
        QFETCH(bool, running);
        QFETCH(int, depth);
        QFETCH(int, evaluatedAfter);
        SecondTicker ticker(m_clock, [this](DateTime second, SecondTicker::Pass) { m_evaluated << second; });
        if (running)
            ticker.start();
        // Declared after the ticker it refers to, so it is destroyed first.
        ReminderTimerPause pause(ticker);
        for (int i = 0; i < depth; ++i)
            pause.pauseTick();
        QVERIFY(!ticker.isActive());
        // From 9:00:00 to 9:00:03, which leaves the seconds 1, 2 and 3 to be evaluated by a timer
        // that was running.
        m_clock.advance(3);
        // Starts at 1 to leave one pause for the resume after the loop: depth 1 skips the loop,
        // depth 2 goes through it once.
        for (int i = 1; i < depth; ++i) {
            pause.resumeTick();
            runEvents();
            QVERIFY2(!ticker.isActive(), "an inner resume let the timer run");
        }
        pause.resumeTick();
        // Not inside the work that held it: from the event loop.
        QVERIFY(m_evaluated.isEmpty());
        runEvents();
        QCOMPARE(m_evaluated.size(), evaluatedAfter);
        if (evaluatedAfter > 0) {
            // The second of the start itself, 9:00:00, is not among those caught up; the list runs
            // from the one after it up to the present one.
            QCOMPARE(m_evaluated.first(), DateTime::fromParts(2024, 3, 5, 9, 0, 1));
            QCOMPARE(m_evaluated.last(), m_clock.now());
        }
        // The last resume restores the earlier state, so a timer that was not started stays
        // stopped.
        QCOMPARE(ticker.isActive(), running);
        QVERIFY(!pause.IsHeld());
    }

    void reminderRestoreLetsGoOfThePopupQueueAndReloads()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const std::array<QString, 3> paths{dir.filePath(QStringLiteral("tx6.dat")), dir.filePath(QStringLiteral("txl6.dat")),
                                           dir.filePath(QStringLiteral("jsb6.dat"))};
        const DataFileTables tables = ProgramDataTables();
        // The enum value is the index into paths, so the paths must stand in the order of
        // DataFile: reminders, contacts, notes.
        for (DataFile file : {DataFile::Reminders, DataFile::Contacts, DataFile::Notes})
            QCOMPARE(CreateDataFile(paths[size_t(file)], Key, tables.of(file)), 1);
        ReminderManager reminders(m_clock);
        QCOMPARE(reminders.OpenStore(paths[0], Key), 1);
        DbLink contacts;
        DbLink notes;
        for (auto [link, path] : {std::pair{&contacts, paths[1]}, std::pair{&notes, paths[2]}}) {
            QCOMPARE(link->connection.open(path, Key), 1);
            QCOMPARE(link->recordset.attach(link->connection), 1);
        }
        // A failed QCOMPARE in here returns from the lambda only; the test is marked as failed but
        // runs on.
        const auto addReminder = [&reminders] {
            // The row goes in by SQL, so the cache does not show it until LoadReminders is called.
            QCOMPARE(reminders.ExecuteSql(QStringLiteral("insert into txsj(ksdate, txbt) values (?, ?)"),
                                          {DateTime::fromParts(2030, 1, 1), QStringLiteral("提醒")}),
                     1);
        };
        addReminder();
        QCOMPARE(reminders.LoadReminders(), 1);

        QTemporaryDir home;
        SettingsFile settingsFile(home.filePath(QStringLiteral("config.ini")));
        LiveSettings settings(settingsFile);
        ProgramState state(settings);
        NoProgramWindows windows;
        SecondTicker ticker(m_clock, [this](DateTime second, SecondTicker::Pass) { m_evaluated << second; });
        ticker.start();
        ProgramBackupLinks links({reminders, contacts, notes, paths}, Key, ticker, windows, state);
        QList<DataFile> reloaded;
        // The file is captured by value because the loop variable changes; the list is shared, so
        // it shows which reloaders ran and in what order.
        for (DataFile file : {DataFile::Reminders, DataFile::Contacts, DataFile::Notes})
            links.SetReloader(file, [&reloaded, file] { reloaded << file; });

        const QString backup = dir.filePath(QStringLiteral("b.TXB6"));
        // The backup holds one reminder. The second one, added next, makes the live file differ,
        // so a restore must bring the cache from 2 back to 1.
        QVERIFY(links.BackUp(DataFile::Reminders, backup).succeeded);
        addReminder();
        QCOMPARE(reminders.LoadReminders(), 1);
        QCOMPARE(reminders.cache().size(), 2);
        windows.Popup().popupQueue().append(reminders.cache().first());

        // A file that is no backup: nothing changes, the timer was never held.
        const QString junk = dir.filePath(QStringLiteral("junk.TXB6"));
        {
            // The inner block closes the file, so its bytes are written out before CheckRestore
            // reads it.
            QFile out(junk);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(QByteArray(4096, 'x'));
        }
        QCOMPARE(links.CheckRestore(DataFile::Reminders, junk).readiness, RestoreOperation::Readiness::Refused);
        QCOMPARE(windows.Popup().popupQueue().size(), 1);
        QVERIFY(ticker.isActive());

        QCOMPARE(links.CheckRestore(DataFile::Reminders, backup).readiness, RestoreOperation::Readiness::Ready);
        QVERIFY(links.Restore(DataFile::Reminders, backup).succeeded);
        // No LoadReminders call stands before this check: the restore has to refresh the cache
        // itself.
        QCOMPARE(reminders.cache().size(), 1);
        QVERIFY(windows.Popup().popupQueue().isEmpty());
        QCOMPARE(reloaded, QList<DataFile>{DataFile::Reminders});
        // The timer is resumed from the event loop, so events must run before it can be active
        // again.
        runEvents();
        QVERIFY(ticker.isActive());

        reloaded.clear();
        QVERIFY(links.Compact(DataFile::Notes).succeeded);
        QCOMPARE(reloaded, QList<DataFile>{DataFile::Notes});
        // No file was made at this path, so the conversion must report failure.
        QVERIFY(!links.ConvertOldVersion(DataFile::Notes, dir.filePath(QStringLiteral("a.JSBBAK"))).succeeded);

        // The stores are closed by hand while the temporary directory still exists; its destructor
        // deletes the files.
        reminders.CloseStore();
        contacts.close();
        notes.close();
    }
};

QTEST_MAIN(ProgramBackupLinksTest)
#include "ProgramBackupLinksTest.moc"
