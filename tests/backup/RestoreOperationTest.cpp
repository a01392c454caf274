/*
 * Restores backups over live files in use and checks what comes from where: the rows from the
 * backup, the admin digest and the permission flags from the present state. The usual path is to
 * fill a file, copy it with backUp, change the live data, and then call check, which only judges
 * the backup, or run, which puts it in place. When run must fail, expectUntouched demands the same
 * bytes, an open file and a running tick. The fixture's programFlags reach the operation through a
 * callback.
 */
#include "BackupRig.h"

#include "access/PasswordDigest.h"
#include "backup/BackupActions.h"
#include "backup/BackupMessages.h"
#include "backup/BackupPassword.h"
#include "backup/BackupWriter.h"
#include "backup/RestoreOperation.h"
#include "store/UserTable.h"

namespace tavrin {
namespace {

using test::BackupRig;

constexpr DataFile AllKinds[] = { DataFile::Reminders, DataFile::Contacts, DataFile::Notes };

class RestoreOperationTest : public ::testing::Test
{
protected:
    // Builds a new operation for each call. The lambda reads programFlags when the operation asks
    // for them, so it sees the value the test has set by then.
    RestoreOperation restore()
    {
        return RestoreOperation(rig.files, BackupRig::key(), rig.tick, rig.listener, [this] { return programFlags; });
    }

    QString backUp(DataFile file, const QString& name)
    {
        const QString target = rig.path(name);
        // EXPECT and not ASSERT, because the ASSERT macros do not compile in a function that
        // returns a value.
        EXPECT_TRUE(BackupWriter(rig.files, BackupRig::key()).backUp(file, target).succeeded);
        return target;
    }

    // A password change as the program makes it: the new digest into every file.
    void changePassword(const QString& password)
    {
        // Backups made earlier keep the old digest, which is how a test gets one that needs an
        // earlier password.
        for (DataFile file : AllKinds) {
            rig.executeOnLive(
                file, QStringLiteral("update yhsj set mm=? where yh='admin'"), { PasswordDigest(password) });
        }
    }

    // The flags go in the same column order in which adminRowOf reads them, so { 1, 0, 1, 0, 1, 1
    // } comes back as "1,0,1,0,1,1" after the digest.
    void setFlags(DataFile file, const PermissionFlags& flags)
    {
        rig.executeOnLive(file,
            QStringLiteral("update yhsj set cktxqx=?,tjtxqx=?,xgtxqx=?,sctxqx=?,txlqx=?,jsbqx=? "
                           "where yh='admin'"),
            { flags[0], flags[1], flags[2], flags[3], flags[4], flags[5] });
    }

    // Puts together the text that adminRowOf gives for this digest and these flags, so the two can
    // be compared as strings.
    static QString adminRow(const QString& digest, const PermissionFlags& flags)
    {
        QStringList values{ digest };
        for (int flag : flags) {
            values << QString::number(flag);
        }
        return values.join(u',');
    }

    // The live file is as it was and still in use; the tick runs; nothing is left beside it.
    void expectUntouched(DataFile file, const QByteArray& bytesBefore, const std::string& what)
    {
        EXPECT_EQ(BackupRig::bytesOf(rig.livePath(file)), bytesBefore) << what;
        EXPECT_TRUE(rig.files.of(file).isOpen()) << what;
        // Reads through the open connection, which shows that it works and does not merely count
        // as open.
        EXPECT_TRUE(rig.files.of(file).verifiedValues().has_value()) << what;
        EXPECT_FALSE(rig.tick.paused) << what;
        // Temporary copies of a restore are recognised by ".restore-" in their names.
        EXPECT_EQ(rig.entries().filter(QStringLiteral(".restore-")), QStringList()) << what;
    }

    BackupRig rig;
    // Stand-by flags, used when they cannot be read from another data file.
    PermissionFlags programFlags{ 0, 0, 0, 0, 0, 0 };
};

TEST_F(RestoreOperationTest, RowsComeBackUnderTheCurrentPasswordAndFlags)
{
    for (DataFile file : AllKinds) {
        const std::string what = DataFileName(file).toStdString();
        rig.addRows(file, 50);
        const QStringList backedUp = BackupRig::rowsOf(rig.livePath(file), file);
        const QString backup = backUp(file, QStringLiteral("backup-") + DataFileName(file));

        // Rows 21 to 50 go, so the live file is down to 20 rows and the restore has 30 to bring
        // back.
        rig.executeOnLive(
            file, QStringLiteral("delete from %1 where id > 20").arg(QLatin1String(BackupKindOf(file).table)));
        const PermissionFlags flags{ 1, 0, 1, 0, 1, 1 };
        // The flags are set in the file that flagsSource names for this kind, and after the
        // restore they are expected in the restored file. For notes that source is the contacts
        // file.
        setFlags(BackupKindOf(file).flagsSource, flags);
        const int pausesBefore = rig.tick.pauses;
        rig.listener.reloaded.clear();

        EXPECT_EQ(restore().check(file, backup).readiness, RestoreOperation::Readiness::Ready) << what;
        const BackupOutcome outcome = restore().run(file, backup);

        EXPECT_TRUE(outcome.succeeded) << what;
        EXPECT_EQ(outcome.messages, QStringList{ BackupMessagesOf(file).restoreDone }) << what;
        EXPECT_EQ(BackupRig::rowsOf(rig.livePath(file), file), backedUp) << what;
        // The password was not changed in this test, so the current digest is still the initial
        // one.
        EXPECT_EQ(BackupRig::adminRowOf(rig.livePath(file)), adminRow(QLatin1String(InitialPasswordDigest), flags))
            << what;
        // A count of 20 would mean that the link still reads the file that was replaced.
        EXPECT_EQ(rig.files.of(file).verifiedValues()->rowCount, 50) << what << ": the live link reads the new file";
        EXPECT_EQ(rig.listener.reloaded, std::vector<DataFile>{ file }) << what;
        EXPECT_EQ(rig.tick.pauses - pausesBefore, file == DataFile::Reminders ? 1 : 0) << what;
        EXPECT_FALSE(rig.tick.paused) << what;
    }
    EXPECT_EQ(rig.manager.cache().size(), 50) << "the reminder cache was reloaded";
    EXPECT_EQ(rig.listener.firedDropped, 1) << "only a reminder restore empties the pop-up's queue";
    EXPECT_TRUE(rig.listener.tickHeldDuringReload == false || rig.listener.reloaded.back() != DataFile::Reminders);
    EXPECT_EQ(rig.entries().filter(QStringLiteral(".restore-")), QStringList());
}

TEST_F(RestoreOperationTest, ReminderTickIsHeldUntilTheRestoredFileIsLoaded)
{
    rig.addRows(DataFile::Reminders, 5);
    const QString backup = backUp(DataFile::Reminders, QStringLiteral("r.TXB6"));
    ASSERT_TRUE(restore().run(DataFile::Reminders, backup).succeeded);
    // The listener noted this inside the reload notice, so the notice came before the tick was
    // resumed. Otherwise a tick could run between the swap and the reload.
    EXPECT_TRUE(rig.listener.tickHeldDuringReload);
    EXPECT_FALSE(rig.tick.paused);
}

TEST_F(RestoreOperationTest, BackupUnderAnEarlierPasswordRestoresAfterThatPassword)
{
    rig.addRows(DataFile::Reminders, 8);
    const QString backup = backUp(DataFile::Reminders, QStringLiteral("before-change.TXB6"));
    // The backup keeps the digest from before this change while the live files take the new one.
    // The check finds the difference and asks for the backup's password.
    changePassword(QStringLiteral(u"新密码1"));
    rig.addRows(DataFile::Reminders, 3, QStringLiteral("later"));

    EXPECT_EQ(restore().check(DataFile::Reminders, backup).readiness, RestoreOperation::Readiness::NeedsBackupPassword);
    EXPECT_FALSE(BackupPasswordMatches(backup, BackupRig::key(), QStringLiteral(u"新密码1")));
    EXPECT_FALSE(BackupPasswordMatches(backup, BackupRig::key(), QString()));
    EXPECT_TRUE(BackupPasswordMatches(backup, BackupRig::key(), QStringLiteral("580417")));
    EXPECT_FALSE(BackupPasswordMatches(rig.path(QStringLiteral("missing.TXB6")), BackupRig::key(), QString()))
        << "an unreadable backup accepts no password, not even the empty one";

    // Here run goes ahead without being given a password: check reports that one is needed, and
    // asking for it is left to the caller.
    ASSERT_TRUE(restore().run(DataFile::Reminders, backup).succeeded);
    // The 8 rows of the backup; the 3 added later are gone.
    EXPECT_EQ(rig.manager.cache().size(), 8);
    EXPECT_TRUE(rig.manager.CheckPassword(QStringLiteral(u"新密码1"))) << "the current password stays";
    EXPECT_FALSE(rig.manager.CheckPassword(QStringLiteral("580417")));
}

TEST_F(RestoreOperationTest, WrongKindOrUnreadableFileIsRefusedBeforeAnythingChanges)
{
    rig.addRows(DataFile::Notes, 4);
    rig.addRows(DataFile::Reminders, 6);
    const QString notesBackup = backUp(DataFile::Notes, QStringLiteral("notes.JSB6"));
    // Carries the reminders' extension over the contents of a notes file, so only a look inside
    // can tell the kind.
    const QString notesRenamed = rig.path(QStringLiteral("renamed.TXB6"));
    ASSERT_TRUE(QFile::copy(notesBackup, notesRenamed));
    const QString good = backUp(DataFile::Reminders, QStringLiteral("good.TXB6"));
    QByteArray random(64 * 1024, '\0');
    for (int i = 0; i < random.size(); ++i) {
        // Arithmetic gives the same bytes in each run. The product is unsigned and wraps around,
        // the shift drops its low 13 bits, and the cast keeps eight of the rest: for i = 1 the bit
        // pattern of 187.
        random[i] = static_cast<char>((i * 2654435761u) >> 13);
    }
    const QByteArray whole = BackupRig::bytesOf(good);
    const QString otherKey = rig.path(QStringLiteral("other-key.TXB6"));
    // A proper reminder file apart from its key.
    ASSERT_EQ(CreateDataFile(otherKey, QStringLiteral("another key"), ProgramDataTables().reminders), 1);

    const BackupMessages& messages = BackupMessagesOf(DataFile::Reminders);
    const QString bareTable = rig.path(QStringLiteral("bare.TXB6"));
    {
        // Has the right table name and a valid admin row, so the missing columns are all that can
        // cause the refusal. The block ends the connection before the file is checked.
        DbConnection db;
        ASSERT_EQ(db.openNew(bareTable, BackupRig::key()), 1);
        ASSERT_EQ(db.execute(QStringLiteral("create table txsj(id integer primary key, txbt text)")), 1);
        ASSERT_EQ(db.execute(UserTableLayout().createStatement()), 1);
        ASSERT_EQ(db.execute(QStringLiteral("insert into yhsj(yh, mm) values ('admin', ?)"),
                      { QString::fromLatin1(InitialPasswordDigest) }),
            1);
    }

    struct Case
    {
        const char* what;
        QString path;
        QString message;
        // Empty means the same message as from check. The two differ for a missing file: check
        // fails to open it, while run already fails at making its copy.
        QString runMessage; // when run() reports it otherwise
    };
    const Case cases[] = {
        { "a notes backup renamed", notesRenamed, messages.restoreWrongKind, {} },
        { "a table of the name without its columns", bareTable, messages.restoreWrongKind, {} },
        { "random bytes", rig.writeBytes(QStringLiteral("random.TXB6"), random), messages.restoreConnectFailed, {} },
        { "an empty file", rig.writeBytes(QStringLiteral("empty.TXB6"), {}), messages.restoreConnectFailed, {} },
        { "cut off after its first pages", rig.writeBytes(QStringLiteral("cut.TXB6"), whole.left(whole.size() / 2)),
            messages.restoreConnectFailed, {} },
        { "another key", otherKey, messages.restoreConnectFailed, {} },
        { "no such file", rig.path(QStringLiteral("missing.TXB6")), messages.restoreConnectFailed,
            messages.restoreCopyFailed },
    };
    const QByteArray before = BackupRig::bytesOf(rig.livePath(DataFile::Reminders));
    for (const Case& c : cases) {
        const RestoreOperation::Check check = restore().check(DataFile::Reminders, c.path);
        EXPECT_EQ(check.readiness, RestoreOperation::Readiness::Refused) << c.what;
        EXPECT_EQ(check.message, c.message) << c.what;
        // Even when asked to go ahead, the copy's own check stops it.
        const BackupOutcome outcome = restore().run(DataFile::Reminders, c.path);
        EXPECT_FALSE(outcome.succeeded) << c.what;
        EXPECT_EQ(outcome.messages, QStringList{ c.runMessage.isEmpty() ? c.message : c.runMessage }) << c.what;
        expectUntouched(DataFile::Reminders, before, c.what);
    }
    // Taken after all seven cases: the cache still has its 6 rows, and the listener heard nothing,
    // since each refusal comes before the live file is replaced.
    EXPECT_EQ(rig.manager.cache().size(), 6);
    EXPECT_TRUE(rig.listener.reloaded.empty());
    EXPECT_EQ(rig.listener.firedDropped, 0);
}

TEST_F(RestoreOperationTest, FailedRenameLeavesTheLiveFileInUse)
{
    rig.addRows(DataFile::Reminders, 6);
    const QString backup = backUp(DataFile::Reminders, QStringLiteral("r.TXB6"));
    // Makes the live file differ from the backup: the 8 cached rows at the end can only be the
    // live data, as the backup would give 6.
    rig.addRows(DataFile::Reminders, 2, QStringLiteral("newer"));
    const QByteArray before = BackupRig::bytesOf(rig.livePath(DataFile::Reminders));

    RestoreOperation operation = restore();
    // Takes the place of the step that moves the finished copy over the live file, and reports
    // failure without touching either path.
    operation.setReplaceFile([](const QString&, const QString&) { return false; });
    const BackupOutcome outcome = operation.run(DataFile::Reminders, backup);

    EXPECT_FALSE(outcome.succeeded);
    EXPECT_EQ(outcome.messages, QStringList{ BackupMessagesOf(DataFile::Reminders).restoreCopyFailed });
    expectUntouched(DataFile::Reminders, before, "rename failed");
    EXPECT_EQ(rig.manager.cache().size(), 8);
}

TEST_F(RestoreOperationTest, CopyThatCannotTakeThePasswordIsNotRestored)
{
    rig.addRows(DataFile::Contacts, 3);
    const QString backup = backUp(DataFile::Contacts, QStringLiteral("c.TXLB6"));
    {
        DbConnection db;
        ASSERT_EQ(db.open(backup, BackupRig::key()), 1);
        // The backup still opens and has its contacts, so the restore gets as far as writing the
        // digest and flags into the copy, where there is no admin row to take them. The live file
        // has not been replaced by then.
        ASSERT_EQ(db.execute(QStringLiteral("delete from yhsj")), 1);
    }
    const QByteArray before = BackupRig::bytesOf(rig.livePath(DataFile::Contacts));
    const BackupOutcome outcome = restore().run(DataFile::Contacts, backup);
    EXPECT_FALSE(outcome.succeeded);
    EXPECT_EQ(outcome.messages, QStringList{ BackupMessagesOf(DataFile::Contacts).restorePermissionsFailed });
    expectUntouched(DataFile::Contacts, before, "no admin row");
}

TEST_F(RestoreOperationTest, ProgramFlagsStandInWhenNoOtherFileCanBeRead)
{
    const QString backup = backUp(DataFile::Notes, QStringLiteral("n.JSB6"));
    rig.contacts.close(); // the notes' flags come from the contacts file
    // An alternating pattern, which cannot be taken for the fixture's all-zero flags.
    programFlags = { 0, 1, 0, 1, 0, 1 };
    ASSERT_TRUE(restore().run(DataFile::Notes, backup).succeeded);
    EXPECT_EQ(BackupRig::adminRowOf(rig.livePath(DataFile::Notes)),
        adminRow(QLatin1String(InitialPasswordDigest), programFlags));
}

TEST_F(RestoreOperationTest, ReminderFileThatDidNotOpenCanBeRestored)
{
    rig.addRows(DataFile::Reminders, 7);
    const QString backup = backUp(DataFile::Reminders, QStringLiteral("r.TXB6"));
    // The store is closed before its file is overwritten, so no open connection is left on the
    // bytes being replaced.
    rig.manager.CloseStore();
    rig.writeBytes(DataFileName(DataFile::Reminders), QByteArray(4096, 'z'));
    // Makes sure of the starting state: the file is no database and the manager has no store open
    // when the restore begins.
    ASSERT_FALSE(rig.remindersFile.reopen());

    const BackupActions actions(rig.files, BackupRig::key(), rig.tick, rig.listener, [] { return PermissionFlags{}; });
    // The digest to compare with comes from the files that still open.
    EXPECT_EQ(actions.checkRestore(DataFile::Reminders, backup).readiness, RestoreOperation::Readiness::Ready);
    const BackupOutcome outcome = actions.restore(DataFile::Reminders, backup);
    EXPECT_TRUE(outcome.succeeded);
    // Nothing in this test opens the store again after the failed reopen, so the restore itself
    // must have done it.
    EXPECT_TRUE(rig.manager.isOpen());
    EXPECT_EQ(rig.manager.cache().size(), 7);
}

} // namespace
} // namespace tavrin
