#include "SqlCipherPageProvider.h"

#include "HmacSha1Key.h"
#include "Pbkdf2Sha1.h"
#include "SqlCipherProviderApi.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/sha.h>
#include <sqlite3.h>

#include <array>
#include <cstring>
#include <new>

namespace tavrin {

namespace {

constexpr int Ok = 0;       // SQLITE_OK
constexpr int Error = 1;    // SQLITE_ERROR
constexpr int NoMemory = 7; // SQLITE_NOMEM

const sqlcipher_provider& Library()
{
    static const sqlcipher_provider library = [] {
        sqlcipher_provider p{};
        sqlcipher_openssl_setup(&p);
        return p;
    }();
    return library;
}

// One keyed cipher context a direction, the HMAC's states, and the library's own context, which
// keeps the cipher choice. A context belongs to one connection, used by one thread at a time.
struct PageContext {
    void* library = nullptr;
    const EVP_CIPHER* cipher = nullptr; // looked up again after the choice changes
    EVP_CIPHER_CTX* keyed[2] = {nullptr, nullptr}; // by mode: 0 decipher, 1 encipher
    std::array<unsigned char, EVP_MAX_KEY_LENGTH> cipherKey[2]{};
    bool cipherKeyed[2] = {false, false};
    std::array<unsigned char, SHA_CBLOCK> hmacKey{};
    int hmacKeySize = -1;
    SHA_CTX inner{};
    SHA_CTX outer{};

    void forgetKeys()
    {
        cipher = nullptr;
        cipherKeyed[0] = cipherKeyed[1] = false;
        hmacKeySize = -1;
    }
};

PageContext* Context(void* ctx)
{
    return static_cast<PageContext*>(ctx);
}

void* LibraryContext(void* ctx)
{
    return ctx ? Context(ctx)->library : nullptr;
}

int Activate(void* ctx)
{
    return Library().activate(LibraryContext(ctx));
}

int Deactivate(void* ctx)
{
    return Library().deactivate(LibraryContext(ctx));
}

const char* ProviderName(void* ctx)
{
    return Library().get_provider_name(LibraryContext(ctx));
}

int AddRandom(void* ctx, void* buffer, int length)
{
    return Library().add_random(LibraryContext(ctx), buffer, length);
}

int Random(void* ctx, void* buffer, int length)
{
    return Library().random(LibraryContext(ctx), buffer, length);
}

// HMAC-SHA1 of in followed by in2, from the padded-key states saved for the last key.
int Hmac(void* ctx, unsigned char* key, int keySize, unsigned char* in, int inSize, unsigned char* in2, int in2Size,
         unsigned char* out)
{
    PageContext* c = Context(ctx);
    if (keySize < 0 || inSize < 0 || in2Size < 0)
        return Error;
    // A kept key is never longer than a block, so a longer one is never the same.
    const bool sameKey = c->hmacKeySize == keySize
        && (keySize == 0 || std::memcmp(c->hmacKey.data(), key, static_cast<size_t>(keySize)) == 0);
    if (!sameKey) {
        const HmacSha1Key states = HmacSha1Key::of(key, static_cast<size_t>(keySize));
        c->inner = states.inner;
        c->outer = states.outer;
        // A key over a block is hashed every time instead of being kept: the library uses 32 bytes.
        c->hmacKeySize = keySize > SHA_CBLOCK ? -1 : keySize;
        if (keySize > 0 && keySize <= SHA_CBLOCK)
            std::memcpy(c->hmacKey.data(), key, static_cast<size_t>(keySize));
    }
    unsigned char digest[SHA_DIGEST_LENGTH];
    SHA_CTX state = c->inner;
    SHA1_Update(&state, in, static_cast<size_t>(inSize));
    SHA1_Update(&state, in2, static_cast<size_t>(in2Size));
    SHA1_Final(digest, &state);
    state = c->outer;
    SHA1_Update(&state, digest, sizeof digest);
    SHA1_Final(out, &state);
    OPENSSL_cleanse(&state, sizeof state);
    return Ok;
}

int Kdf(void*, const unsigned char* pass, int passSize, unsigned char* salt, int saltSize, int workfactor,
        int keySize, unsigned char* key)
{
    if (passSize < 0 || saltSize < 0 || workfactor < 1 || keySize < 0)
        return Error;
    QByteArray derived = Pbkdf2HmacSha1(QByteArray(reinterpret_cast<const char*>(pass), passSize),
                                        QByteArray(reinterpret_cast<const char*>(salt), saltSize), workfactor, keySize);
    std::memcpy(key, derived.constData(), static_cast<size_t>(keySize));
    OPENSSL_cleanse(derived.data(), static_cast<size_t>(derived.size()));
    return Ok;
}

// The chosen cipher without padding, keyed once a direction; every page sets only its IV.
int Cipher(void* ctx, int mode, unsigned char* key, int, unsigned char* iv, unsigned char* in, int inSize,
           unsigned char* out)
{
    PageContext* c = Context(ctx);
    const int direction = mode ? 1 : 0;
    if (!c->cipher) {
        c->cipher = EVP_get_cipherbyname(Library().get_cipher(c->library));
        if (!c->cipher)
            return Error;
    }
    const int keyLength = EVP_CIPHER_get_key_length(c->cipher);
    if (keyLength <= 0 || keyLength > EVP_MAX_KEY_LENGTH || inSize < 0)
        return Error;
    EVP_CIPHER_CTX*& keyed = c->keyed[direction];
    std::array<unsigned char, EVP_MAX_KEY_LENGTH>& cipherKey = c->cipherKey[direction];
    if (!c->cipherKeyed[direction] || std::memcmp(cipherKey.data(), key, static_cast<size_t>(keyLength)) != 0) {
        if (!keyed && !(keyed = EVP_CIPHER_CTX_new()))
            return NoMemory;
        if (EVP_CipherInit_ex(keyed, c->cipher, nullptr, key, nullptr, direction) != 1
            || EVP_CIPHER_CTX_set_padding(keyed, 0) != 1) {
            c->cipherKeyed[direction] = false;
            return Error;
        }
        std::memcpy(cipherKey.data(), key, static_cast<size_t>(keyLength));
        c->cipherKeyed[direction] = true;
    }
    int written = 0;
    int last = 0;
    if (EVP_CipherInit_ex(keyed, nullptr, nullptr, nullptr, iv, direction) != 1
        || EVP_CipherUpdate(keyed, out, &written, in, inSize) != 1
        || EVP_CipherFinal_ex(keyed, out + written, &last) != 1) {
        return Error;
    }
    return Ok;
}

int SetCipher(void* ctx, const char* name)
{
    Context(ctx)->forgetKeys();
    return Library().set_cipher(LibraryContext(ctx), name);
}

const char* GetCipher(void* ctx)
{
    return Library().get_cipher(LibraryContext(ctx));
}

int KeySize(void* ctx)
{
    return Library().get_key_sz(LibraryContext(ctx));
}

int IvSize(void* ctx)
{
    return Library().get_iv_sz(LibraryContext(ctx));
}

int BlockSize(void* ctx)
{
    return Library().get_block_sz(LibraryContext(ctx));
}

int HmacSize(void* ctx)
{
    return Library().get_hmac_sz(LibraryContext(ctx));
}

int CopyContext(void* target, void* source)
{
    Context(target)->forgetKeys();
    return Library().ctx_copy(LibraryContext(target), LibraryContext(source));
}

int CompareContexts(void* c1, void* c2)
{
    return Library().ctx_cmp(LibraryContext(c1), LibraryContext(c2));
}

// Contexts hold keys: they live in the library's locked memory, which it wipes when freeing.
int InitContext(void** ctx)
{
    void* memory = sqlcipher_malloc(static_cast<int>(sizeof(PageContext)));
    if (!memory)
        return NoMemory;
    auto* c = new (memory) PageContext();
    const int rc = Library().ctx_init(&c->library);
    if (rc != Ok) {
        c->~PageContext();
        sqlcipher_free(memory, static_cast<int>(sizeof(PageContext)));
        return rc;
    }
    *ctx = c;
    return Ok;
}

int FreeContext(void** ctx)
{
    PageContext* c = Context(*ctx);
    if (!c)
        return Ok;
    const int rc = Library().ctx_free(&c->library);
    for (EVP_CIPHER_CTX* keyed : c->keyed)
        EVP_CIPHER_CTX_free(keyed);
    c->~PageContext();
    sqlcipher_free(c, static_cast<int>(sizeof(PageContext)));
    *ctx = nullptr;
    return rc;
}

int FipsStatus(void* ctx)
{
    return Library().fips_status(LibraryContext(ctx));
}

const char* ProviderVersion(void* ctx)
{
    return Library().get_provider_version(LibraryContext(ctx));
}

} // namespace

bool SqlCipherPageProvider::available()
{
#ifdef TAVRIN_SQLCIPHER_PROVIDER_V3
    return true;
#else
    return false;
#endif
}

const sqlcipher_provider& SqlCipherPageProvider::library()
{
    return Library();
}

const sqlcipher_provider& SqlCipherPageProvider::provider()
{
    static const sqlcipher_provider provider = {
        Activate, Deactivate, ProviderName, AddRandom, Random,  Hmac,       Kdf,
        Cipher,   SetCipher,  GetCipher,    KeySize,   IvSize,  BlockSize,  HmacSize,
        CopyContext, CompareContexts, InitContext, FreeContext, FipsStatus, ProviderVersion,
    };
    return provider;
}

void SqlCipherPageProvider::install()
{
    if (!available())
        return;
    static const bool installed = [] {
        // Held for the whole run: when the library's activations drop to none it frees the
        // registered default and would go back to its own. The engine must be set up first:
        // activation takes the engine's master lock, which setting it up takes too.
        if (sqlite3_initialize() != SQLITE_OK)
            return false;
        sqlcipher_activate();
        void* memory = sqlcipher_malloc(static_cast<int>(sizeof(sqlcipher_provider)));
        if (!memory)
            return false;
        auto* registered = static_cast<sqlcipher_provider*>(memory);
        *registered = provider();
        // The library frees the default it had and later this one with its own allocator.
        sqlcipher_register_provider(registered);
        return true;
    }();
    (void)installed;
}

} // namespace tavrin
