/*
 * Runs BackupWriter on the rig's files and checks the outcome, the message and what is left on
 * disk. Successful backups are compared with the live file by rows or by bytes. Refused and failed
 * ones must leave the live file or the earlier backup as it was, with no extra file beside it.
 * Failures are brought about by SkewedLiveFile, which takes the place of the contacts file and
 * reports another path or other values than the real one, so that the copy does not agree with
 * them.
 */
#include "BackupRig.h"

#include "backup/BackupMessages.h"
#include "backup/BackupWriter.h"

#include <QFileInfo>

#include <sys/stat.h>

namespace tavrin {
namespace {

using test::BackupRig;

constexpr DataFile AllKinds[] = { DataFile::Reminders, DataFile::Contacts, DataFile::Notes };

QString kindName(DataFile file)
{
    return DataFileName(file);
}

// GoogleTest builds the fixture anew for each test, so each one starts with empty tables in a
// folder of its own.
class BackupWriterTest : public ::testing::Test
{
protected:
    BackupRig rig;
};

TEST_F(BackupWriterTest, CopyOfEachKindHoldsTheLiveRowsAndIsPrivate)
{
    for (DataFile file : AllKinds) {
        rig.addRows(file, 40);
        // The backup goes into the same folder as the live files, so the count at the end covers
        // both.
        const QString target = rig.path(DefaultBackupFileName(file, rig.clock.now()));
        const BackupOutcome outcome = BackupWriter(rig.files, BackupRig::key()).backUp(file, target);

        EXPECT_TRUE(outcome.succeeded) << kindName(file).toStdString();
        EXPECT_EQ(outcome.messages, QStringList{ BackupMessagesOf(file).backupDone });
        EXPECT_EQ(BackupRig::rowsOf(target, file), BackupRig::rowsOf(rig.livePath(file), file));
        EXPECT_EQ(BackupRig::rowsOf(target, file).size(), 40);
        struct stat info
        {
        };
        // The default names contain Chinese characters, so the path is first turned into the
        // encoding the file system uses.
        ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &info), 0);
        // The mask keeps the nine permission bits; 0600 is read and write for the owner and
        // nothing for group or others.
        EXPECT_EQ(info.st_mode & 0777, 0600u) << "readable by the user alone";
    }
    // Three live files and three backups make 6.
    EXPECT_EQ(rig.entries().size(), 6) << rig.entries().join(u' ').toStdString() << ": no scratch copies left";
}

TEST_F(BackupWriterTest, AnExistingBackupIsReplacedWhole)
{
    rig.addRows(DataFile::Notes, 5);
    const QString target = rig.path(QStringLiteral("notes.JSB6"));
    // If the writer only wrote over the start of a longer file, x bytes would remain at its end
    // and the comparison of all bytes below would fail.
    rig.writeBytes(QStringLiteral("notes.JSB6"), QByteArray(100000, 'x'));
    EXPECT_TRUE(BackupWriter(rig.files, BackupRig::key()).backUp(DataFile::Notes, target).succeeded);
    EXPECT_EQ(BackupRig::bytesOf(target), BackupRig::bytesOf(rig.livePath(DataFile::Notes)));
}

TEST_F(BackupWriterTest, LiveDataFileIsRefusedAsTarget)
{
    rig.addRows(DataFile::Reminders, 3);
    // The folder has to exist, or sub/../tx6.dat would not lead to the live file on disk.
    ASSERT_TRUE(QDir(rig.folder()).mkdir(QStringLiteral("sub")));
    ASSERT_TRUE(QFile::link(rig.livePath(DataFile::Contacts), rig.path(QStringLiteral("link.TXLB6"))));
    // The file's own path, the same file by a detour, the live file of another kind, and a
    // symbolic link to a live file. A plain comparison of path text would let the second and
    // fourth through.
    const QString targets[] = {
        rig.livePath(DataFile::Reminders),
        rig.path(QStringLiteral("sub/../tx6.dat")),
        rig.livePath(DataFile::Notes),
        rig.path(QStringLiteral("link.TXLB6")),
    };
    const QByteArray before = BackupRig::bytesOf(rig.livePath(DataFile::Reminders));
    for (const QString& target : targets) {
        const BackupOutcome outcome = BackupWriter(rig.files, BackupRig::key()).backUp(DataFile::Reminders, target);
        EXPECT_FALSE(outcome.succeeded) << target.toStdString();
        EXPECT_EQ(outcome.messages, QStringList{ BackupMessagesOf(DataFile::Reminders).backupOntoLiveFile });
    }
    EXPECT_EQ(BackupRig::bytesOf(rig.livePath(DataFile::Reminders)), before);
    // The notes table never received rows, so an empty list shows that the file still opens and
    // has its own table; with the reminders copied over it, the result would be "<unreadable>".
    EXPECT_EQ(BackupRig::rowsOf(rig.livePath(DataFile::Notes), DataFile::Notes), QStringList());
}

// A live file as a backup sees it, with what it reports replaced.
class SkewedLiveFile final : public LiveDataFile
{
public:
    SkewedLiveFile(LiveDataFile& real, QString path, std::optional<VerifiedValues> values)
        : m_real(real)
        , m_path(std::move(path))
        , m_values(std::move(values))
    {
    }
    DataFile file() const override { return m_real.file(); }
    QString path() const override { return m_path; }
    bool isOpen() const override { return m_real.isOpen(); }
    // An empty optional plays a live file whose values cannot be read.
    std::optional<VerifiedValues> verifiedValues() override { return m_values; }
    QString storedDigest() override { return m_real.storedDigest(); }
    std::optional<PermissionFlags> permissions() override { return m_real.permissions(); }
    void close() override { m_real.close(); }
    bool reopen() override { return m_real.reopen(); }

private:
    // Held by reference, so the real file has to outlive this object. Apart from the path and the
    // verified values, calls are passed on to it.
    LiveDataFile& m_real;
    QString m_path;
    std::optional<VerifiedValues> m_values;
};

TEST_F(BackupWriterTest, CopyThatDoesNotCheckOutLeavesNoFileAndTheOldBackupAlone)
{
    rig.addRows(DataFile::Contacts, 12);
    const VerifiedValues real = *rig.contactsFile.verifiedValues();
    const QString junk = rig.writeBytes(QStringLiteral("junk.bin"), QByteArray(8192, 'j'));
    const BackupMessages& messages = BackupMessagesOf(DataFile::Contacts);
    struct Case
    {
        const char* what;
        QString source;
        std::optional<VerifiedValues> liveValues;
        QString message;
    };
    // The message tells which step failed: gone.dat cannot be copied, junk.bin can be copied but
    // not opened as a database, and in the other cases the copy opens but cannot be matched with
    // the live values, as with 13 rows expected against 12 in the copy.
    const Case cases[] = {
        { "a row more in the live file", rig.livePath(DataFile::Contacts),
            VerifiedValues{ real.rowCount + 1, real.newestId, real.newestValue }, messages.backupFailed },
        { "another newest value", rig.livePath(DataFile::Contacts),
            VerifiedValues{ real.rowCount, real.newestId, QStringLiteral("x") }, messages.backupFailed },
        { "live values unreadable", rig.livePath(DataFile::Contacts), std::nullopt, messages.backupFailed },
        { "source missing", rig.path(QStringLiteral("gone.dat")), real, messages.backupCopyFailed },
        { "source not a database", junk, real, messages.backupConnectFailed },
    };
    const QString target = rig.path(QStringLiteral("contacts.TXLB6"));
    // The same path as target, seen as the backup that was there before. Its text is no database,
    // so a copy put in its place would show at once.
    const QString earlier = rig.writeBytes(QStringLiteral("contacts.TXLB6"), "an earlier backup");
    for (const Case& c : cases) {
        SkewedLiveFile skewed(rig.contactsFile, c.source, c.liveValues);
        const LiveDataFiles files{ rig.remindersFile, skewed, rig.notesFile };
        const BackupOutcome outcome = BackupWriter(files, BackupRig::key()).backUp(DataFile::Contacts, target);
        EXPECT_FALSE(outcome.succeeded) << c.what;
        EXPECT_EQ(outcome.messages, QStringList{ c.message }) << c.what;
        EXPECT_EQ(BackupRig::bytesOf(earlier), QByteArray("an earlier backup")) << c.what;
        // Three live files, junk.bin and the earlier backup make 5; gone.dat never exists.
        EXPECT_EQ(rig.entries().size(), 5) << c.what << ": " << rig.entries().join(u' ').toStdString();
    }
}

} // namespace
} // namespace tavrin
