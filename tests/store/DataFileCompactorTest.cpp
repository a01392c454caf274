/*
 * Compacts an encrypted notes file with many deleted rows and checks that rows, key and numbering
 * survive while the file shrinks. The failure tests compare the file byte for byte and list the
 * folder, because a failed run must neither touch the original nor leave a copy. Two entry points
 * are used: CompactDataFile answers with a number, DataFileCompactor::compact with a
 * CompactResult.
 */
#include "StoreTestFolder.h"
#include "store/DataFileCompactor.h"
#include "store/DbLink.h"

#include <gtest/gtest.h>

#include <QFileInfo>

namespace tavrin {
namespace {

using test::StoreTestFolder;

class DataFileCompactorTest : public ::testing::Test
{
protected:
    // Builds 400 notes with the ids 1 to 400 and deletes the even ones, which leaves 200 rows, the
    // last with id 399.
    void SetUp() override
    {
        path = folder.createFile(DataFile::Notes, QStringLiteral("jsb6.dat"));
        DbConnection db;
        ASSERT_EQ(db.open(path, StoreTestFolder::key()), 1);
        // One transaction around all inserts; without it SQLite would commit each row on its own,
        // which is far slower.
        ASSERT_EQ(db.execute(QStringLiteral("BEGIN")), 1);
        for (int i = 0; i < 400; ++i) {
            // 500 characters a note make the rows large enough that deleting half of them frees
            // whole pages.
            ASSERT_EQ(db.execute(QStringLiteral("INSERT INTO jsbsj (bt, nr, jsdate) VALUES (?, ?, ?)"),
                                 {QStringLiteral("note %1").arg(i), QString(500, QChar(u'记')),
                                  DbValue::date(DateTime::fromParts(2024, 1, 1).addDays(i))}),
                      1);
        }
        ASSERT_EQ(db.execute(QStringLiteral("COMMIT")), 1);
        // Free pages for the compaction to drop.
        ASSERT_EQ(db.execute(QStringLiteral("DELETE FROM jsbsj WHERE id % 2 = 0")), 1);
    }

    // Every row of the notes file, as text, read with the given key.
    QStringList rows(const QString& key)
    {
        // Works on a link of its own, so the rows come from the file as it stands and not through
        // a connection a test has open. A failure gives one marker row, which makes a comparison
        // with real rows fail instead of ending the test here.
        DbLink link;
        if (!link.connection.open(path, key) || !link.recordset.attach(link.connection)
            || !link.recordset.openQuery(QStringLiteral("SELECT * FROM jsbsj ORDER BY id"))) {
            return {QStringLiteral("<unreadable>")};
        }
        QStringList all;
        for (DbRecordset& r = link.recordset; !r.atEnd(); r.moveNext()) {
            QStringList fields;
            for (int column = 0; column < r.columnCount(); ++column) {
                fields << r.field(column).toText();
            }
            all << fields.join(u'|');
        }
        return all;
    }

    StoreTestFolder folder;
    QString path;
};

TEST_F(DataFileCompactorTest, KeepsEveryRowAndTheKey)
{
    const QStringList before = rows(StoreTestFolder::key());
    // Also rules out the marker row, so the later comparison cannot pass on two unreadable files.
    ASSERT_EQ(before.size(), 200);
    const qint64 sizeBefore = QFileInfo(path).size();

    EXPECT_EQ(CompactDataFile(path, StoreTestFolder::key(), true), 0);
    EXPECT_EQ(rows(StoreTestFolder::key()), before);
    EXPECT_LT(QFileInfo(path).size(), sizeBefore);
    DbConnection withoutKey;
    // The compacted file must still refuse to open without the key.
    EXPECT_EQ(withoutKey.open(path, QString()), 0);
    EXPECT_EQ(folder.entries(), QStringList({QStringLiteral("jsb6.dat")})) << "no copy left behind";

    // New rows go on after the highest number ever given.
    DbConnection db;
    ASSERT_EQ(db.open(path, StoreTestFolder::key()), 1);
    ASSERT_EQ(db.execute(QStringLiteral("INSERT INTO jsbsj (bt) VALUES ('new')")), 1);
    // Id 400 was given and then deleted. Numbering on from the rows left would give 400 again, so
    // 401 shows that the counter itself was carried over.
    EXPECT_EQ(db.lastInsertId(), 401);
}

TEST_F(DataFileCompactorTest, KeyUseDecidesHowTheFileIsReadAndWritten)
{
    const QStringList before = rows(StoreTestFolder::key());
    // Read with the key, written plain.
    EXPECT_EQ(CompactDataFile(path, QString(), false), 2) << "an encrypted file cannot be read without the key";
    EXPECT_EQ(DataFileCompactor().compact(path, StoreTestFolder::key(), true), CompactResult::Done);

    // A plain file read without the key and written with it.
    const QString plain = folder.path(QStringLiteral("plain.dat"));
    ASSERT_EQ(CreateDataFile(plain, QString(), StoreTestFolder::fileTables().notes), 1);
    // With false the source is read without the key, while the result is still written with it.
    // The two opens below show the change: refused without the key, accepted with it.
    EXPECT_EQ(CompactDataFile(plain, StoreTestFolder::key(), false), 0);
    DbConnection db;
    EXPECT_EQ(db.open(plain, QString()), 0);
    EXPECT_EQ(db.open(plain, StoreTestFolder::key()), 1);
    // The runs on the first file have not cost it a row.
    EXPECT_EQ(rows(StoreTestFolder::key()), before);
}

TEST_F(DataFileCompactorTest, EngineErrorLeavesTheFileAsItWas)
{
    const QByteArray original = StoreTestFolder::readBytes(path);
    // Bytes that do not begin with a database header, so the engine refuses the file.
    const QString junk = folder.writeBytes(QStringLiteral("junk.dat"), QByteArray(8192, 'j'));
    struct Case
    {
        const char* what;
        QString file;
        QString key;
    };
    const Case cases[] = {
        {"wrong key", path, QStringLiteral("wrong")},
        {"not a database", junk, StoreTestFolder::key()},
        {"missing file", folder.path(QStringLiteral("missing.dat")), StoreTestFolder::key()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DataFileCompactor().compact(c.file, c.key, true), CompactResult::EngineError) << c.what;
    }
    EXPECT_EQ(StoreTestFolder::readBytes(path), original);
    EXPECT_EQ(StoreTestFolder::readBytes(junk), QByteArray(8192, 'j'));
    // Neither a half-made copy remains nor has the missing file been created by the attempt to
    // open it.
    EXPECT_EQ(folder.entries(), QStringList({QStringLiteral("jsb6.dat"), QStringLiteral("junk.dat")}));
}

TEST_F(DataFileCompactorTest, CopyThatCannotReplaceTheFileLeavesItAsItWas)
{
    const QByteArray original = StoreTestFolder::readBytes(path);
    int calls = 0;
    // Replaces the step that puts the finished copy in the file's place with one that only counts
    // and reports failure. Compaction itself succeeds, so the result is NotReplaced and not
    // EngineError.
    const DataFileCompactor compactor([&calls](const QString&, const QString&) {
        ++calls;
        return false;
    });
    EXPECT_EQ(compactor.compact(path, StoreTestFolder::key(), true), CompactResult::NotReplaced);
    // A refused replacement is not tried again.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(StoreTestFolder::readBytes(path), original);
    EXPECT_EQ(folder.entries(), QStringList({QStringLiteral("jsb6.dat")}));
}

} // namespace
} // namespace tavrin
