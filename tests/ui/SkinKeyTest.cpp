/*
 * Checks how a stored text becomes a binary key, where that text is read from, and that the cipher
 * gives the standard RC4 stream. The two sides are tested apart: no key built here is handed to
 * the cipher, so a failure points to one of them. Key tests compare with fixed hex strings, cipher
 * tests with a published example and with libgcrypt.
 */
#include "ui/skinfile/Rc4Cipher.h"
#include "ui/skinfile/SkinKey.h"

#include "settings/SettingsFile.h"

#include <QTemporaryDir>

#include <gcrypt.h>
#include <gtest/gtest.h>

using namespace tavrin;

namespace {

// keyHex is in upper case because the test raises the lower-case output of toHex() before
// comparing.
struct KeyCase
{
    const char* text;
    const char* keyHex;
};

// Expected keys worked out by hand: halves swapped, interleaved, swapped again, hex pairs.
const KeyCase KeyCases[] = {
    {"0123456789ABCDEF", "C4D5E6F78091A2B3"},
    {"0123456789abcdef", "C4D5E6F78091A2B3"}, // lower-case digits count too
    {"345102CDEA0B", "A1B2C3D4E5"},            // the "00" pair gives no byte
    {"345120CDEABG", "A1B2"},                  // "G0" reads as a zero byte and ends the key
    {"45F12300F000", "0102030405FF"},
    {"", ""},
};

} // namespace

TEST(SkinKeyTest, BuildsTheKeyFromTheStoredText)
{
    // The first case, traced: the halves 01234567 and 89ABCDEF change places, interleaving them
    // gives 8091A2B3C4D5E6F7, and the second swap gives C4D5E6F78091A2B3.
    for (const KeyCase& c : KeyCases) {
        EXPECT_EQ(SkinKey::Build(QString::fromLatin1(c.text)).toHex().toUpper(), QByteArray(c.keyHex)) << c.text;
    }
}

TEST(SkinKeyTest, TheProgramsOwnTextGivesA44ByteKeyWithoutZeros)
{
    const QString text = QString::fromLatin1(SkinKey::DefaultText);
    ASSERT_EQ(text.size(), 88);
    const QByteArray key = SkinKey::Build(text);
    // 88 digits make 44 pairs, so 44 bytes mean that no "00" pair was dropped and no unreadable
    // pair ended the key early.
    EXPECT_EQ(key.size(), 44);
    EXPECT_FALSE(key.contains('\0'));
    EXPECT_EQ(key.toHex().toUpper(),
              QByteArray("5CEEC4C74ABA98F17B78D939765F97EFCC41CF42D26C9F252E65249C6549A344D461315641D4B439A13EAF69"));
}

TEST(SkinKeyTest, KeyTextComesFromTheSettingsWithTheProgramsTextAsDefault)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    SettingsFile settings(dir.filePath(QStringLiteral("config.ini")));
    EXPECT_EQ(SkinKey::TextFromSettings(settings), QString::fromLatin1(SkinKey::DefaultText));
    EXPECT_TRUE(settings.ReadSetting(QStringLiteral("pf"), QStringLiteral("pfmy")).isEmpty())
        << "falling back must not write the key text into config.ini";

    // A stored text takes precedence over the default and comes back as written, not yet turned
    // into key bytes.
    settings.WriteSetting(QStringLiteral("pf"), QStringLiteral("pfmy"), QStringLiteral("0123456789ABCDEF"));
    EXPECT_EQ(SkinKey::TextFromSettings(settings), QStringLiteral("0123456789ABCDEF"));
}

TEST(Rc4CipherTest, MatchesTheKnownRc4Stream)
{
    // The widely published RC4 example: key "Secret", plaintext "Attack at dawn".
    const auto out = Rc4Cipher::Transform(QByteArray("Secret"), QByteArray("Attack at dawn"));
    ASSERT_TRUE(out.has_value());
    EXPECT_EQ(out->toHex().toUpper(), QByteArray("45A01F645FC35B383552544B9BF5"));
    // RC4 XORs the data with a stream that depends on the key alone, so the same call also
    // deciphers.
    EXPECT_EQ(Rc4Cipher::Transform(QByteArray("Secret"), *out), QByteArray("Attack at dawn"));
}

// Skins are megabytes: the whole stream, key schedule and index wrap-arounds included, must
// agree with an independent implementation.
TEST(Rc4CipherTest, MatchesLibgcryptOverASkinsLength)
{
    // libgcrypt must be initialised through this call before its other functions are used.
    ASSERT_TRUE(gcry_check_version(nullptr));
    // The lengths are 5, 16 and 256 bytes: the shortest key accepted, a common one, and one that
    // fills the key schedule without repeating.
    for (const QByteArray& key : {QByteArray("abcde"), QByteArray("0123456789ABCDEF"), QByteArray(256, '\xA5')}) {
        QByteArray data(300000, Qt::Uninitialized);
        // The i / 977 term shifts the pattern by one every 977 bytes; without it the data would
        // repeat every 256 bytes.
        for (qsizetype i = 0; i < data.size(); ++i)
            data[i] = static_cast<char>((i * 131 + i / 977) & 0xFF);
        gcry_cipher_hd_t handle = nullptr;
        ASSERT_EQ(gcry_cipher_open(&handle, GCRY_CIPHER_ARCFOUR, GCRY_CIPHER_MODE_STREAM, 0), 0);
        ASSERT_EQ(gcry_cipher_setkey(handle, key.constData(), static_cast<size_t>(key.size())), 0);
        QByteArray expected(data.size(), Qt::Uninitialized);
        ASSERT_EQ(gcry_cipher_encrypt(handle, expected.data(), static_cast<size_t>(expected.size()),
                                      data.constData(), static_cast<size_t>(data.size())),
                  0);
        gcry_cipher_close(handle);
        EXPECT_EQ(Rc4Cipher::Transform(key, data), expected) << "key length " << key.size();
    }
}

TEST(Rc4CipherTest, RefusesKeysLibgcryptCannotUse)
{
    // Four bytes are refused and five accepted. Empty data is no error: the result holds a value,
    // which tells it from a refused key.
    EXPECT_FALSE(Rc4Cipher::Transform(QByteArray(), QByteArray("x")).has_value());
    EXPECT_FALSE(Rc4Cipher::Transform(QByteArray("abcd"), QByteArray("x")).has_value());
    EXPECT_TRUE(Rc4Cipher::Transform(QByteArray("abcde"), QByteArray()).has_value());
}
