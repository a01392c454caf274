#include "Rc4Cipher.h"

#include <gcrypt.h>

namespace tavrin {

namespace {

// libgcrypt wants to be initialised once before the first cipher is opened; the skin is
// read before anything else in the program touches it, so this is where that happens.
bool EnsureGcrypt()
{
    if (gcry_control(GCRYCTL_INITIALIZATION_FINISHED_P))
        return true;
    if (!gcry_check_version(GCRYPT_VERSION))
        return false;
    gcry_control(GCRYCTL_DISABLE_SECMEM, 0);
    gcry_control(GCRYCTL_INITIALIZATION_FINISHED, 0);
    return true;
}

class CipherHandle
{
public:
    CipherHandle() = default;
    ~CipherHandle()
    {
        if (m_handle)
            gcry_cipher_close(m_handle);
    }
    CipherHandle(const CipherHandle&) = delete;
    CipherHandle& operator=(const CipherHandle&) = delete;

    bool open() { return gcry_cipher_open(&m_handle, GCRY_CIPHER_ARCFOUR, GCRY_CIPHER_MODE_STREAM, 0) == 0; }
    gcry_cipher_hd_t get() const { return m_handle; }

private:
    gcry_cipher_hd_t m_handle = nullptr;
};

} // namespace

std::optional<QByteArray> Rc4Cipher::Transform(const QByteArray& key, const QByteArray& data)
{
    if (key.size() < 5 || !EnsureGcrypt())
        return std::nullopt;
    CipherHandle cipher;
    if (!cipher.open())
        return std::nullopt;
    if (gcry_cipher_setkey(cipher.get(), key.constData(), static_cast<size_t>(key.size())) != 0)
        return std::nullopt;
    QByteArray out(data.size(), Qt::Uninitialized);
    if (!data.isEmpty()
        && gcry_cipher_encrypt(cipher.get(), out.data(), static_cast<size_t>(out.size()), data.constData(),
                               static_cast<size_t>(data.size())) != 0)
        return std::nullopt;
    return out;
}

} // namespace tavrin
