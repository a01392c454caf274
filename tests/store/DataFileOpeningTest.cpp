/*
 * Runs the opening of the three data files at start-up against a temporary home folder and checks
 * which links end up open, which messages appear and whether the program may go on. The files are
 * handled in the order reminders, notes, contacts, and a missing one is created on the way. A
 * damaged notes or contacts file ends start-up at that point, while a damaged reminder file is
 * passed over in silence. The last tests call the steps beneath, OpenReminderFile and
 * CreateDataFile, directly.
 */
#include "StoreTestFolder.h"
#include "settings/ProgramHome.h"
#include "store/DataFileOpening.h"
#include "store/DbLink.h"
#include "store/UserTable.h"

#include <gtest/gtest.h>

namespace tavrin {
namespace {

using test::StoreTestFolder;

class DataFileOpeningTest : public ::testing::Test
{
protected:
    // Uses folder, which is therefore declared before home. The home folder is only named here; a
    // test that needs it must create it with ensureExists().
    DataFileOpeningTest() : home(folder.path(QStringLiteral("home"))) {}

    // Fills the fixture's three links and collects the messages in order. A test that starts twice
    // has to close the links in between.
    OpeningOutcome start()
    {
        return OpenDataFiles(home, StoreTestFolder::key(), StoreTestFolder::fileTables(), reminders, notes, contacts,
                             [this](const QString& text) { messages << text; });
    }

    QString pathOf(DataFile file) const { return DataFilePath(home, file); }

    // Puts 8192 bytes that are no database where the file belongs. Since the file exists, start-up
    // has to try to open it and does not create a new one.
    void damage(DataFile file)
    {
        ASSERT_TRUE(home.ensureExists());
        QFile out(pathOf(file));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(QByteArray(8192, '\x5a'));
    }

    StoreTestFolder folder;
    ProgramHome home;
    DbLink reminders;
    DbLink notes;
    DbLink contacts;
    QStringList messages;
};

TEST_F(DataFileOpeningTest, FirstStartCreatesTheThreeFilesWithTheAdminRow)
{
    ASSERT_TRUE(home.ensureExists());
    EXPECT_EQ(start(), OpeningOutcome::RunOn);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();

    // Each file carries its own user table yhsj with a single row, admin, holding the initial
    // digest and no permission flags set.
    for (DbLink* link : {&reminders, &notes, &contacts}) {
        ASSERT_TRUE(link->connection.isOpen());
        EXPECT_EQ(UserTable::ReadStoredDigest(link->recordset), QLatin1String(InitialPasswordDigest));
        const auto flags = UserTable::ReadPermissions(link->recordset);
        ASSERT_TRUE(flags.has_value());
        EXPECT_EQ(*flags, PermissionFlags{});
        ASSERT_EQ(link->recordset.openQuery(QStringLiteral("SELECT yh FROM yhsj")), 1);
        EXPECT_EQ(link->recordset.rowCount(), 1);
        EXPECT_EQ(link->recordset.readText(u"yh"), QStringLiteral("admin"));
    }
    // The reminder table exists and is empty; for the other two it is enough that their tables can
    // be queried.
    ASSERT_EQ(reminders.recordset.openQuery(QStringLiteral("SELECT count(*) FROM txsj")), 1);
    EXPECT_EQ(reminders.recordset.field(0).toInt32(), 0);
    EXPECT_EQ(contacts.recordset.openQuery(QStringLiteral("SELECT * FROM txlsj")), 1);
    EXPECT_EQ(notes.recordset.openQuery(QStringLiteral("SELECT * FROM jsbsj")), 1);

    for (DataFile file : {DataFile::Reminders, DataFile::Contacts, DataFile::Notes}) {
        DbConnection withoutKey;
        EXPECT_EQ(withoutKey.open(pathOf(file), QString()), 0) << DataFileName(file).toStdString();
        // A plain SQLite file begins with this text, so its absence shows that even the header is
        // encrypted.
        EXPECT_FALSE(StoreTestFolder::readBytes(pathOf(file)).startsWith("SQLite format 3"));
    }
}

TEST_F(DataFileOpeningTest, ExistingFilesAreOpenedAsTheyAre)
{
    ASSERT_TRUE(home.ensureExists());
    ASSERT_EQ(start(), OpeningOutcome::RunOn);
    ASSERT_EQ(notes.connection.execute(QStringLiteral("INSERT INTO jsbsj (bt) VALUES ('kept')")), 1);
    // All three are closed so that the second start really opens the files again. The inserted row
    // then shows that none was created anew.
    notes.close();
    reminders.close();
    contacts.close();

    EXPECT_EQ(start(), OpeningOutcome::RunOn);
    ASSERT_EQ(notes.recordset.openQuery(QStringLiteral("SELECT bt FROM jsbsj")), 1);
    EXPECT_EQ(notes.recordset.readText(u"bt"), QStringLiteral("kept"));
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(DataFileOpeningTest, DamagedNotesFileEndsStartUp)
{
    damage(DataFile::Notes);
    const QByteArray damaged = StoreTestFolder::readBytes(pathOf(DataFile::Notes));

    EXPECT_EQ(start(), OpeningOutcome::EndProgram);
    EXPECT_EQ(messages, QStringList({QStringLiteral(u"读取记事本数据库失败！请联系客服！")}));
    // Reminders come first and were created and opened before the notes failed; the links opened
    // so far are not closed again.
    EXPECT_TRUE(reminders.connection.isOpen());
    EXPECT_FALSE(contacts.connection.isOpen()) << "contacts come after notes";
    EXPECT_EQ(StoreTestFolder::readBytes(pathOf(DataFile::Notes)), damaged) << "the damaged file is left alone";
}

TEST_F(DataFileOpeningTest, DamagedContactsFileEndsStartUpAfterTheNotes)
{
    damage(DataFile::Contacts);
    EXPECT_EQ(start(), OpeningOutcome::EndProgram);
    EXPECT_EQ(messages, QStringList({QStringLiteral(u"读取通讯录数据库失败！请联系客服！")}));
    // Notes precede contacts, so their link is already open when start-up ends.
    EXPECT_TRUE(notes.connection.isOpen());
}

TEST_F(DataFileOpeningTest, DamagedReminderFileDoesNotEndStartUp)
{
    damage(DataFile::Reminders);
    const QByteArray damaged = StoreTestFolder::readBytes(pathOf(DataFile::Reminders));

    EXPECT_EQ(start(), OpeningOutcome::RunOn);
    EXPECT_TRUE(messages.isEmpty());
    // The link stays closed, yet the other two files are still opened and no message is shown.
    EXPECT_FALSE(reminders.connection.isOpen());
    EXPECT_TRUE(notes.connection.isOpen());
    EXPECT_TRUE(contacts.connection.isOpen());
    EXPECT_EQ(StoreTestFolder::readBytes(pathOf(DataFile::Reminders)), damaged);
}

TEST_F(DataFileOpeningTest, MissingDataFolderIsReportedAndNotCreated)
{
    // No ensureExists() here. Each creation fails with its own message, but start-up goes on,
    // unlike with a damaged notes or contacts file.
    EXPECT_EQ(start(), OpeningOutcome::RunOn);
    EXPECT_EQ(messages, QStringList({QStringLiteral(u"创建提醒数据失败！"), QStringLiteral(u"创建记事本数据库失败！"),
                                     QStringLiteral(u"创建通讯录数据库失败！")}));
    EXPECT_FALSE(QFileInfo::exists(home.dataDir()));
    EXPECT_FALSE(reminders.connection.isOpen());
    EXPECT_FALSE(notes.connection.isOpen());
    EXPECT_FALSE(contacts.connection.isOpen());
}

TEST_F(DataFileOpeningTest, ReminderFileThatFailsIsTriedOnceMore)
{
    const TableLayout& reminderTable = StoreTestFolder::fileTables().reminders;
    const QString path = folder.createFile(DataFile::Reminders, QStringLiteral("tx6.dat"));
    int attempts = 0;
    // The comma operator counts the call and then returns 0, so every attempt fails.
    const auto failing = [&attempts] { return ++attempts, 0; };
    EXPECT_FALSE(OpenReminderFile(path, StoreTestFolder::key(), reminderTable, failing, {}));
    EXPECT_EQ(attempts, 2);

    // A missing file is created between the two attempts.
    const QString missing = folder.path(QStringLiteral("new-tx6.dat"));
    attempts = 0;
    bool existedOnSecondTry = false;
    const auto recording = [&] {
        // The left side also does the counting. On the first call it is false, so the file is
        // looked for only on the second.
        existedOnSecondTry = ++attempts == 2 && QFileInfo::exists(missing);
        return attempts == 2 ? 1 : 0;
    };
    // The first attempt is told it failed, the file is then created, and the second succeeds,
    // which makes the whole call succeed.
    EXPECT_TRUE(OpenReminderFile(missing, StoreTestFolder::key(), reminderTable, recording, {}));
    EXPECT_TRUE(existedOnSecondTry);
}

TEST(BuiltInDatabase, NeverReplacesAnExistingFileAndLeavesNothingBehindOnFailure)
{
    StoreTestFolder folder;
    const QString path = folder.writeBytes(QStringLiteral("tx6.dat"), "keep me");
    const TableLayout& reminderTable = StoreTestFolder::fileTables().reminders;
    // The existing file is no database, yet creation gives up with 0 instead of overwriting it.
    EXPECT_EQ(CreateDataFile(path, StoreTestFolder::key(), reminderTable), 0);
    EXPECT_EQ(StoreTestFolder::readBytes(path), QByteArray("keep me"));

    // The parent folders do not exist and are not made. The listing below would show a "no" folder
    // or a partial file.
    EXPECT_EQ(
        CreateDataFile(folder.path(QStringLiteral("no/such/folder/tx6.dat")), StoreTestFolder::key(), reminderTable),
        0);
    EXPECT_EQ(folder.entries(), QStringList({QStringLiteral("tx6.dat")}));
}

} // namespace
} // namespace tavrin
