/*
 * Compares SqlCipherPageProvider::provider() with the provider the cipher library brings, reached
 * through library(). Enciphering, HMAC and key derivation are called directly with equal input and
 * must give equal bytes. ProviderContext looks after the context that the first two need, and the
 * fixture installs the provider before a test makes one. The last test goes through real database
 * files, switching the registered provider between connections to show that either can read what
 * the other wrote.
 */
#include "StoreTestFolder.h"
#include "store/DbConnection.h"
#include "store/DbRecordset.h"
#include "store/SqlCipherPageProvider.h"
#include "store/SqlCipherProviderApi.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace tavrin {
namespace {

using Bytes = std::vector<unsigned char>;

// Takes the low eight bits of each number drawn. The tests seed the generator with a constant, so
// a failure comes back with the same bytes on the next run.
Bytes RandomBytes(std::mt19937& random, size_t size)
{
    Bytes bytes(size);
    for (unsigned char& b : bytes)
        b = static_cast<unsigned char>(random());
    return bytes;
}

// One context of a provider, freed with it.
class ProviderContext
{
public:
    explicit ProviderContext(const sqlcipher_provider& provider) : m_provider(provider)
    {
        // The provider allocates the context and stores its address in m_ctx, so this must come
        // before any other call that takes the context.
        EXPECT_EQ(m_provider.ctx_init(&m_ctx), 0);
        // The cipher the library chooses for every context it makes.
        EXPECT_EQ(m_provider.set_cipher(m_ctx, "aes-256-cbc"), 0);
    }
    ~ProviderContext() { m_provider.ctx_free(&m_ctx); }
    void* get() const { return m_ctx; }

    // Mode 1 enciphers and 0 deciphers. The arguments are copies, so whatever a provider does
    // through these pointers, the caller's key, iv and text stay fit for the same call on the
    // other provider. The output is as long as the input because nothing is padded, so the input
    // must be a multiple of 16 bytes.
    Bytes cipher(int mode, Bytes key, Bytes iv, Bytes in) const
    {
        Bytes out(in.size());
        EXPECT_EQ(m_provider.cipher(m_ctx, mode, key.data(), static_cast<int>(key.size()), iv.data(), in.data(),
                                    static_cast<int>(in.size()), out.data()),
                  0);
        return out;
    }

    Bytes hmac(Bytes key, Bytes in, Bytes in2) const
    {
        // An HMAC with SHA-1 is 20 bytes long, whatever the length of key and input.
        Bytes out(20);
        EXPECT_EQ(m_provider.hmac(m_ctx, key.data(), static_cast<int>(key.size()), in.data(), static_cast<int>(in.size()),
                                  in2.data(), static_cast<int>(in2.size()), out.data()),
                  0);
        return out;
    }

private:
    // Held by reference, so the provider must outlive the context: the destructor still calls
    // ctx_free through it.
    const sqlcipher_provider& m_provider;
    void* m_ctx = nullptr;
};

// Skips each test when the library's provider interface is not the expected one. GTEST_SKIP
// returns from SetUp, so install() is not reached then and the test body does not run.
class SqlCipherPageProviderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!SqlCipherPageProvider::available())
            GTEST_SKIP() << "the cipher library has another provider interface";
        // Sets the engine up, which contexts need for their memory.
        SqlCipherPageProvider::install();
    }

    // Connections opened from now on use this provider.
    static void useForNewConnections(const sqlcipher_provider& provider)
    {
        // The library keeps the pointer it is given, so it gets a copy from its own allocator
        // rather than the address of the caller's structure.
        auto* registered = static_cast<sqlcipher_provider*>(sqlcipher_malloc(sizeof(sqlcipher_provider)));
        ASSERT_NE(registered, nullptr);
        *registered = provider;
        sqlcipher_register_provider(registered);
    }
};

// Contexts are used for many pages: the same key again, another key, then the first again, in
// both directions, must each give what the library's provider gives.
TEST_F(SqlCipherPageProviderTest, EnciphersAndDeciphersAsTheLibraryDoes)
{
    std::mt19937 random(7);
    const ProviderContext fast(SqlCipherPageProvider::provider());
    const ProviderContext library(SqlCipherPageProvider::library());
    const Bytes keyA = RandomBytes(random, 32);
    const Bytes keyB = RandomBytes(random, 32);
    // The order covers a key used twice running, a change, a return to the earlier key and another
    // change. A context that held on to its key setup for too long would give wrong bytes from the
    // third pass on.
    for (const Bytes& key : {keyA, keyA, keyB, keyA, keyB}) {
        // Whole numbers of 16-byte AES blocks: 1, 63 and 255.
        for (const size_t size : {16u, 1008u, 4080u}) {
            const Bytes iv = RandomBytes(random, 16);
            const Bytes plain = RandomBytes(random, size);
            const Bytes enciphered = library.cipher(1, key, iv, plain);
            EXPECT_EQ(fast.cipher(1, key, iv, plain), enciphered) << size;
            // The direction changes with the key unchanged, so what was set up for enciphering
            // must not be used for deciphering.
            EXPECT_EQ(fast.cipher(0, key, iv, enciphered), plain) << size;
            EXPECT_EQ(library.cipher(0, key, iv, enciphered), plain) << size;
        }
    }

    // A copied context takes the source's cipher and keys its own contexts afresh.
    ProviderContext copy(SqlCipherPageProvider::provider());
    // The target comes first and the source second; the target has already been through ctx_init
    // in its constructor. For ctx_cmp below, 1 means equal.
    EXPECT_EQ(SqlCipherPageProvider::provider().ctx_copy(copy.get(), fast.get()), 0);
    EXPECT_EQ(SqlCipherPageProvider::provider().ctx_cmp(copy.get(), fast.get()), 1);
    const Bytes iv = RandomBytes(random, 16);
    const Bytes plain = RandomBytes(random, 1008);
    // keyB is the key the source used last, so a copy that took itself for already keyed would
    // fail here.
    EXPECT_EQ(copy.cipher(1, keyB, iv, plain), library.cipher(1, keyB, iv, plain));
    EXPECT_STREQ(SqlCipherPageProvider::provider().get_cipher(copy.get()),
                 SqlCipherPageProvider::library().get_cipher(library.get()));
}

TEST_F(SqlCipherPageProviderTest, AuthenticatesAsTheLibraryDoes)
{
    std::mt19937 random(11);
    const ProviderContext fast(SqlCipherPageProvider::provider());
    const ProviderContext library(SqlCipherPageProvider::library());
    const Bytes key32 = RandomBytes(random, 32);
    // Keys of the library's size again and again, shorter, a whole block, and over a block.
    for (const Bytes& key : {key32, key32, RandomBytes(random, 20), RandomBytes(random, 64),
                             RandomBytes(random, 65), key32, RandomBytes(random, 100)}) {
        // With size 0 the four bytes of the page number are all there is to authenticate. The keys
        // above matter because HMAC fills up keys below 64 bytes with zeros and hashes longer ones
        // first, so 64 and 65 lie on either side of that change.
        for (const size_t size : {0u, 1u, 55u, 64u, 1004u, 4092u}) {
            const Bytes in = RandomBytes(random, size);
            const Bytes pageNumber = RandomBytes(random, 4);
            EXPECT_EQ(fast.hmac(key, in, pageNumber), library.hmac(key, in, pageNumber))
                << key.size() << " byte key, " << size << " bytes";
        }
    }
}

TEST_F(SqlCipherPageProviderTest, DerivesKeysAsTheLibraryDoes)
{
    const sqlcipher_provider& fast = SqlCipherPageProvider::provider();
    const sqlcipher_provider& library = SqlCipherPageProvider::library();
    unsigned char salt[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    const unsigned char pass[] = "a passphrase";
    for (const int iterations : {2, 4000}) {
        unsigned char mine[32];
        unsigned char theirs[32];
        // The derivation is called without a context. The length passed leaves out the literal's
        // closing zero byte, so 12 bytes of passphrase count.
        ASSERT_EQ(fast.kdf(nullptr, pass, sizeof pass - 1, salt, sizeof salt, iterations, 32, mine), 0);
        ASSERT_EQ(library.kdf(nullptr, pass, sizeof pass - 1, salt, sizeof salt, iterations, 32, theirs), 0);
        EXPECT_EQ(Bytes(mine, mine + 32), Bytes(theirs, theirs + 32)) << iterations;
    }
}

// Files go back and forth: one the library's provider wrote is read and extended with this one,
// and the library's provider reads all of it again.
TEST_F(SqlCipherPageProviderTest, FilesMoveBetweenTheProviders)
{
    test::StoreTestFolder folder;
    const QString path = folder.path(QStringLiteral("moves.dat"));
    const QString key = test::StoreTestFolder::key();
    // Adds rows numbered from up to, but not including, to, on a connection of its own that ends
    // with the call. The single transaction spares a commit for each row. A failed ASSERT leaves
    // just this lambda, not the test.
    const auto addRows = [&](int from, int to) {
        DbConnection connection;
        ASSERT_EQ(connection.open(path, key), 1);
        ASSERT_EQ(connection.execute(QStringLiteral("BEGIN")), 1);
        for (int i = from; i < to; ++i) {
            ASSERT_EQ(connection.execute(QStringLiteral("INSERT INTO t (n, s) VALUES (?, ?)"),
                                         {i, QStringLiteral(u"第%1行 ").arg(i).repeated(3)}),
                      1);
        }
        ASSERT_EQ(connection.execute(QStringLiteral("COMMIT")), 1);
    };
    // Reads the file on a new connection, so its pages are deciphered by the provider registered
    // at that time. The counter n doubles as the expected number of each row, so a gap, a repeat
    // or a changed text stops the check at that row.
    const auto expectRows = [&](int count) {
        DbConnection connection;
        ASSERT_EQ(connection.open(path, key), 1);
        DbRecordset rows;
        ASSERT_EQ(rows.attach(connection), 1);
        ASSERT_EQ(rows.openQuery(QStringLiteral("SELECT n, s FROM t ORDER BY n")), 1);
        int n = 0;
        for (; !rows.atEnd(); rows.moveNext(), ++n) {
            ASSERT_EQ(rows.field(0).toInt32(), n);
            ASSERT_EQ(rows.field(1).toText(), QStringLiteral(u"第%1行 ").arg(n).repeated(3));
        }
        EXPECT_EQ(n, count);
        // SQLite answers with the single row "ok" when it finds the file's structure sound.
        ASSERT_EQ(rows.openQuery(QStringLiteral("PRAGMA integrity_check")), 1);
        EXPECT_EQ(rows.field(0).toText(), QStringLiteral("ok"));
    };

    // Registration affects connections opened later, so each stage switches first and then opens
    // its own.
    useForNewConnections(SqlCipherPageProvider::library());
    {
        DbConnection connection;
        ASSERT_EQ(connection.openNew(path, key), 1);
        ASSERT_EQ(connection.execute(QStringLiteral("CREATE TABLE t (n INTEGER, s TEXT)")), 1);
    }
    addRows(0, 400);

    useForNewConnections(SqlCipherPageProvider::provider());
    expectRows(400);
    addRows(400, 900);
    {
        // Touches rows 0, 7 and so on to 896, 129 in all, and sets each text to itself, so the row
        // check below still holds. The 1 that execute returns means success, not the number of
        // rows.
        DbConnection connection;
        ASSERT_EQ(connection.open(path, key), 1);
        ASSERT_EQ(connection.execute(QStringLiteral("UPDATE t SET s = s WHERE n % 7 = 0")), 1);
    }

    useForNewConnections(SqlCipherPageProvider::library());
    expectRows(900);
    // The registration outlasts this test, so the program's provider is put back for whatever
    // opens a connection next.
    useForNewConnections(SqlCipherPageProvider::provider());
}

} // namespace
} // namespace tavrin
