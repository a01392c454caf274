#include "StoreTestFolder.h"
#include "store/DbLink.h"
#include "store/ReadAheadVfs.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QFile>

#include <cstring>
#include <memory>
#include <vector>

namespace tavrin {
namespace {

using test::StoreTestFolder;

// The low level: a file opened through the read-ahead file system next to the same file
// opened through the default one, for reads that must answer alike.
class ReadAheadFilePair
{
public:
    explicit ReadAheadFilePair(const QString& path)
        : m_path(path.toUtf8())
    {
        sqlite3_vfs* readAhead = sqlite3_vfs_find(ReadAheadVfs::name());
        sqlite3_vfs* base = sqlite3_vfs_find(nullptr);
        EXPECT_NE(readAhead, nullptr);
        EXPECT_NE(readAhead, base) << "must not become the default";
        m_ours = open(readAhead);
        m_base = open(base);
    }
    ~ReadAheadFilePair()
    {
        for (sqlite3_file* file : {ours(), base()}) {
            if (file && file->pMethods) {
                file->pMethods->xClose(file);
            }
        }
    }
    ReadAheadFilePair(const ReadAheadFilePair&) = delete;
    ReadAheadFilePair& operator=(const ReadAheadFilePair&) = delete;

    bool isOpen() const { return ours() && ours()->pMethods && base() && base()->pMethods; }
    sqlite3_file* ours() const { return reinterpret_cast<sqlite3_file*>(m_ours.get()); }
    sqlite3_file* base() const { return reinterpret_cast<sqlite3_file*>(m_base.get()); }

    struct Answer
    {
        int rc;
        QByteArray bytes;
        bool operator==(const Answer&) const = default;
    };
    // Reads into a buffer full of garbage, so what the read leaves untouched shows too.
    static Answer read(sqlite3_file* file, int amount, sqlite3_int64 offset)
    {
        QByteArray bytes(amount, '\xA5');
        const int rc = file->pMethods->xRead(file, bytes.data(), amount, offset);
        return {rc, bytes};
    }

private:
    struct FreeFile
    {
        void operator()(void* memory) const { sqlite3_free(memory); }
    };
    using FileMemory = std::unique_ptr<void, FreeFile>;

    FileMemory open(sqlite3_vfs* vfs) const
    {
        if (!vfs) {
            return nullptr;
        }
        FileMemory memory(sqlite3_malloc(vfs->szOsFile));
        std::memset(memory.get(), 0, static_cast<size_t>(vfs->szOsFile));
        int outFlags = 0;
        EXPECT_EQ(vfs->xOpen(vfs, m_path.constData(), static_cast<sqlite3_file*>(memory.get()),
                             SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_READWRITE, &outFlags),
                  SQLITE_OK);
        return memory;
    }

    QByteArray m_path;
    FileMemory m_ours;
    FileMemory m_base;
};

QByteArray patternedBytes(int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i) {
        bytes[i] = static_cast<char>((i * 131 + i / 1024) & 0xFF);
    }
    return bytes;
}

// Every read, inside the file or reaching past its end, small or large, locked or not,
// answers what the default file system answers: same bytes, same zero fill, same code.
TEST(ReadAheadFile, ReadsAnswerAsTheDefaultFileSystem)
{
    StoreTestFolder folder;
    constexpr int Window = ReadAheadVfs::WindowSize;
    const int size = Window + 40 * 1024 + 100; // more than a window, ending inside a page
    const QString path = folder.writeBytes(QStringLiteral("bytes.dat"), patternedBytes(size));
    ReadAheadFilePair files(path);
    ASSERT_TRUE(files.isOpen());

    struct Read
    {
        int amount;
        sqlite3_int64 offset;
    };
    std::vector<Read> reads = {
        {100, 0}, {16, 24}, {1024, 0}, {1024, Window - 512}, {1024, 3 * 1024},
        {Window, 0}, {Window + 4096, 1024}, {Window - 1, 5},
        {1024, size - 100}, {16, size}, {100, size + 5000}, {Window - 1, size - Window / 2},
        {1024, 2 * 1024},
    };
    for (sqlite3_int64 page = 0; page * 1024 < size + 2048; ++page) {
        reads.push_back({1024, page * 1024}); // a whole scan, past the end too
        if (page % 50 == 7) {
            reads.push_back({1024, (page + 120) * 1024}); // with a look ahead now and then
        }
    }
    for (const int lock : {SQLITE_LOCK_NONE, SQLITE_LOCK_SHARED, SQLITE_LOCK_RESERVED}) {
        if (lock != SQLITE_LOCK_NONE) {
            ASSERT_EQ(files.ours()->pMethods->xLock(files.ours(), lock), SQLITE_OK);
        }
        for (const Read& r : reads) {
            const auto expected = ReadAheadFilePair::read(files.base(), r.amount, r.offset);
            EXPECT_EQ(ReadAheadFilePair::read(files.ours(), r.amount, r.offset), expected)
                << "lock " << lock << ", " << r.amount << " bytes at " << r.offset << " (base says " << expected.rc
                << ")";
        }
    }
    sqlite3_int64 reported = 0;
    EXPECT_EQ(files.ours()->pMethods->xFileSize(files.ours(), &reported), SQLITE_OK);
    EXPECT_EQ(reported, size);
}

// What was read ahead is never served after the file may have changed: by this handle's own
// writes and truncation, or by anyone once its lock changed.
TEST(ReadAheadFile, WindowEndsWithOwnWritesAndEveryLockChange)
{
    StoreTestFolder folder;
    const int size = 64 * 1024;
    const QByteArray original = patternedBytes(size);
    const QString path = folder.writeBytes(QStringLiteral("bytes.dat"), original);
    ReadAheadFilePair files(path);
    ASSERT_TRUE(files.isOpen());
    sqlite3_file* ours = files.ours();
    const auto readPage = [ours](sqlite3_int64 page) {
        return ReadAheadFilePair::read(ours, 1024, page * 1024).bytes;
    };

    const auto writeOutside = [&path](const QByteArray& bytes, qint64 offset) {
        QFile out(path);
        return out.open(QIODevice::ReadWrite) && out.seek(offset) && out.write(bytes) == bytes.size();
    };

    // Without a lock nothing is kept.
    ASSERT_EQ(readPage(0), original.left(1024));
    const QByteArray outside(1024, 'x');
    ASSERT_TRUE(writeOutside(outside, 1024));
    EXPECT_EQ(readPage(1), outside);

    ASSERT_EQ(ours->pMethods->xLock(ours, SQLITE_LOCK_SHARED), SQLITE_OK);
    ASSERT_EQ(ours->pMethods->xLock(ours, SQLITE_LOCK_RESERVED), SQLITE_OK);
    ASSERT_EQ(readPage(0), original.left(1024)); // fills a window over the next pages
    const QByteArray own(1024, 'o');
    ASSERT_EQ(ours->pMethods->xWrite(ours, own.constData(), 1024, 2048), SQLITE_OK);
    EXPECT_EQ(readPage(2), own);
    ASSERT_EQ(readPage(3), original.mid(3 * 1024, 1024));
    ASSERT_EQ(ours->pMethods->xTruncate(ours, 3 * 1024 + 512), SQLITE_OK);
    const auto cut = ReadAheadFilePair::read(ours, 1024, 3 * 1024);
    EXPECT_EQ(cut.rc, SQLITE_IOERR_SHORT_READ);
    EXPECT_EQ(cut.bytes, original.mid(3 * 1024, 512) + QByteArray(512, '\0'));

    // Between transactions the file is another's to change; it grows past the window too.
    ASSERT_EQ(readPage(0), original.left(1024));
    ASSERT_EQ(ours->pMethods->xUnlock(ours, SQLITE_LOCK_NONE), SQLITE_OK);
    const QByteArray grown = patternedBytes(3 * ReadAheadVfs::WindowSize).mid(7);
    ASSERT_TRUE(writeOutside(grown, 0));
    ASSERT_EQ(ours->pMethods->xLock(ours, SQLITE_LOCK_SHARED), SQLITE_OK);
    for (sqlite3_int64 page = 0; page < grown.size() / 1024; ++page) {
        ASSERT_EQ(readPage(page), grown.mid(static_cast<int>(page) * 1024, 1024)) << "page " << page;
    }
    ASSERT_EQ(ours->pMethods->xUnlock(ours, SQLITE_LOCK_NONE), SQLITE_OK);
}

class ReadAheadConnectionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        path = folder.createFile(DataFile::Notes);
        ASSERT_EQ(first.open(path, StoreTestFolder::key()), 1);
        ASSERT_EQ(second.open(path, StoreTestFolder::key()), 1);
    }

    // Texts of many lengths, so that rows spread over many pages and windows.
    static QString noteText(int n) { return QStringLiteral(u"记事 %1;").arg(n).repeated(1 + n % 60); }

    static void addNotes(DbConnection& db, int from, int count)
    {
        ASSERT_EQ(db.execute(QStringLiteral("BEGIN")), 1);
        for (int n = from; n < from + count; ++n) {
            ASSERT_EQ(db.execute(QStringLiteral("INSERT INTO jsbsj (id, bt, nr) VALUES (?, ?, ?)"),
                                 {n, QStringLiteral("note %1").arg(n), noteText(n)}),
                      1)
                << db.lastError().toStdString();
        }
        ASSERT_EQ(db.execute(QStringLiteral("COMMIT")), 1);
    }

    static QStringList notes(DbConnection& db)
    {
        DbRecordset rows;
        EXPECT_EQ(rows.attach(db), 1);
        EXPECT_EQ(rows.openQuery(QStringLiteral("SELECT id, bt, nr FROM jsbsj ORDER BY id")), 1);
        QStringList seen;
        for (; !rows.atEnd(); rows.moveNext()) {
            seen << rows.readText(u"id") + u'|' + rows.readText(u"bt") + u'|' + rows.readText(u"nr");
        }
        return seen;
    }

    static QStringList expectedNotes(int count)
    {
        QStringList expected;
        for (int n = 1; n <= count; ++n) {
            expected << QStringLiteral("%1|note %1|").arg(n) + noteText(n);
        }
        return expected;
    }

    StoreTestFolder folder;
    QString path;
    DbConnection first;
    DbConnection second;
};

TEST_F(ReadAheadConnectionTest, RowsReadBackThroughAnotherConnection)
{
    addNotes(first, 1, 3000);
    ASSERT_GT(QFile(path).size(), 4 * ReadAheadVfs::WindowSize);
    EXPECT_EQ(notes(second), expectedNotes(3000));
    EXPECT_EQ(notes(first), expectedNotes(3000));
}

// A change committed by another connection between two reads is seen by the next one, even
// in pages the first connection has just read and where the file grew past what it read.
TEST_F(ReadAheadConnectionTest, SeesAnotherConnectionsCommittedChanges)
{
    addNotes(first, 1, 1500);
    ASSERT_EQ(notes(first), expectedNotes(1500));

    ASSERT_EQ(second.executeChange(QStringLiteral("UPDATE jsbsj SET bt='changed' WHERE id IN (1, 700, 1500)")), 1);
    addNotes(second, 1501, 1500);
    QStringList expected = expectedNotes(3000);
    for (const int n : {1, 700, 1500}) {
        expected[n - 1] = QStringLiteral("%1|changed|").arg(n) + noteText(n);
    }
    EXPECT_EQ(notes(first), expected);

    ASSERT_EQ(second.executeChange(QStringLiteral("DELETE FROM jsbsj WHERE id > 10")), 1);
    ASSERT_EQ(second.execute(QStringLiteral("VACUUM")), 1) << second.lastError().toStdString();
    EXPECT_EQ(notes(first), expected.mid(0, 10));
}

// Inside its own transaction a connection reads what it has written, also once its page
// cache is too small to hold the changes and they go to the file before the commit.
TEST_F(ReadAheadConnectionTest, SeesItsOwnWrites)
{
    addNotes(first, 1, 1000);
    ASSERT_EQ(notes(first), expectedNotes(1000));
    ASSERT_EQ(first.execute(QStringLiteral("PRAGMA cache_size=20")), 1);

    ASSERT_EQ(first.execute(QStringLiteral("BEGIN")), 1);
    ASSERT_EQ(first.executeChange(QStringLiteral("UPDATE jsbsj SET nr=nr || '+'")), 1);
    QStringList expected = expectedNotes(1000);
    for (QString& note : expected) {
        note += u'+';
    }
    EXPECT_EQ(notes(first), expected);
    ASSERT_EQ(first.execute(QStringLiteral("ROLLBACK")), 1);
    EXPECT_EQ(notes(first), expectedNotes(1000));
    EXPECT_EQ(notes(second), expectedNotes(1000));
}

// With a write-ahead log, another connection moves its changes into the file while this one
// keeps its lock; nothing read ahead may hide them.
TEST_F(ReadAheadConnectionTest, FollowsAWriteAheadLog)
{
    addNotes(first, 1, 1500);
    ASSERT_EQ(first.execute(QStringLiteral("PRAGMA journal_mode=WAL")), 1);
    ASSERT_EQ(notes(first), expectedNotes(1500));
    ASSERT_EQ(notes(second), expectedNotes(1500));
    // The next read starts at the first pages, so they are what this connection read last.
    first.releaseMemory();
    DbRecordset early;
    ASSERT_EQ(early.attach(first), 1);
    ASSERT_EQ(early.openQuery(QStringLiteral("SELECT bt FROM jsbsj WHERE id=2")), 1);
    ASSERT_EQ(early.readText(u"bt"), QStringLiteral("note 2"));

    ASSERT_EQ(second.executeChange(QStringLiteral("UPDATE jsbsj SET bt='changed' WHERE id IN (2, 900, 1500)")), 1);
    ASSERT_EQ(second.execute(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")), 1);
    QStringList expected = expectedNotes(1500);
    for (const int n : {2, 900, 1500}) {
        expected[n - 1] = QStringLiteral("%1|changed|").arg(n) + noteText(n);
    }
    EXPECT_EQ(notes(first), expected);
}

// Files that are no data files are refused with the engine's words, as they always were.
TEST(ReadAheadOpening, RefusesShortAndForeignFilesAsBefore)
{
    StoreTestFolder folder;
    const QByteArray real = StoreTestFolder::readBytes(folder.createFile(DataFile::Notes));
    ASSERT_GT(real.size(), 2048);
    struct Case
    {
        const char* what;
        QByteArray bytes;
        const char* message;
    };
    const Case cases[] = {
        {"empty", QByteArray(), "unknown error"},
        {"shorter than a page", real.left(700), "file is encrypted or is not a database"},
        {"one page", real.left(1024), "database disk image is malformed"},
        {"cut inside a page", real.left(2000), "database disk image is malformed"},
        {"junk", QByteArray(5000, 'x'), "file is encrypted or is not a database"},
    };
    for (const Case& c : cases) {
        DbConnection db;
        EXPECT_EQ(db.open(folder.writeBytes(QString::fromLatin1(c.what), c.bytes), StoreTestFolder::key()), 0)
            << c.what;
        EXPECT_EQ(db.lastError().toStdString(), c.message) << c.what;
    }
}

} // namespace
} // namespace tavrin
