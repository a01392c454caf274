#include "ByteText.h"

#include <unicode/ucnv.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <memory>

namespace tavrin {

namespace {

struct ConverterCloser
{
    void operator()(UConverter* c) const { ucnv_close(c); }
};
using Converter = std::unique_ptr<UConverter, ConverterCloser>;

Converter openGb18030()
{
    UErrorCode status = U_ZERO_ERROR;
    Converter converter(ucnv_open("GB18030", &status));
    return U_SUCCESS(status) ? std::move(converter) : Converter();
}

// How many bytes BMP characters take in GB18030, asked of ICU the first time each one is
// met: texts use few distinct characters, and asking for all 65,536 at once cost more than
// a whole reminder load. Every BMP character above ASCII takes two bytes or four, as does
// everything beyond the BMP (four). Any thread may ask; each has its own converter.
class DoubleByteTable
{
public:
    bool isTwoBytes(char32_t c)
    {
        if (c >= 0x10000) {
            return false;
        }
        std::atomic<uint8_t>& known = m_lengths[c];
        uint8_t length = known.load(std::memory_order_relaxed);
        if (length == 0) {
            length = static_cast<uint8_t>(askConverter(c));
            known.store(length, std::memory_order_relaxed);
        }
        return length == 2;
    }

private:
    static int askConverter(char32_t c)
    {
        if (c >= 0xD800 && c <= 0xDFFF) {
            return 4;
        }
        thread_local const Converter converter = openGb18030();
        if (!converter) {
            return 4;
        }
        char out[8];
        const UChar in = static_cast<UChar>(c);
        UErrorCode status = U_ZERO_ERROR;
        const int32_t n = ucnv_fromUChars(converter.get(), out, sizeof out, &in, 1, &status);
        return U_SUCCESS(status) && n == 2 ? 2 : 4;
    }

    // 0 while not yet asked, else the character's byte count.
    std::array<std::atomic<uint8_t>, 0x10000> m_lengths{};
};

DoubleByteTable& doubleByteTable()
{
    static DoubleByteTable table;
    return table;
}

// Walks the text a whole character at a time: calls f(byteLength, codeUnits) until it returns false.
template <typename F> void forEachCharacter(QStringView text, F&& f)
{
    for (qsizetype i = 0; i < text.size();) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            if (!f(4, 2)) {
                return;
            }
            i += 2;
        } else {
            if (!f(CharByteLength(c.unicode()), 1)) {
                return;
            }
            ++i;
        }
    }
}

} // namespace

int CharByteLength(char32_t codePoint)
{
    if (codePoint < 0x80) {
        return 1;
    }
    return doubleByteTable().isTwoBytes(codePoint) ? 2 : 4;
}

int ByteLength(QStringView text)
{
    int bytes = 0;
    forEachCharacter(text, [&](int n, int) {
        bytes += n;
        return true;
    });
    return bytes;
}

QString CutToBytes(QStringView text, int n)
{
    if (n <= 0) {
        return {};
    }
    int bytes = 0;
    qsizetype units = 0;
    forEachCharacter(text, [&](int charBytes, int charUnits) {
        if (bytes + charBytes > n) {
            return false;
        }
        bytes += charBytes;
        units += charUnits;
        return true;
    });
    return text.first(units).toString();
}

QString CutUtf8ToBytes(const char* utf8, qsizetype size, int n)
{
    if (n <= 0) {
        return {};
    }
    // Decodes well-formed UTF-8 only, up to the cut; at anything else the text is decoded
    // whole and cut as a text, so that replacement characters come out as the decoder makes
    // them.
    const auto* text = reinterpret_cast<const unsigned char*>(utf8);
    const auto whole = [&] { return CutToBytes(QString::fromUtf8(utf8, size), n); };
    const auto continues = [&](qsizetype at, unsigned char low = 0x80, unsigned char high = 0xBF) {
        return at < size && text[at] >= low && text[at] <= high;
    };
    // The decoder drops a byte order mark at the start.
    if (size == 0 || (size >= 3 && text[0] == 0xEF && text[1] == 0xBB && text[2] == 0xBF)) {
        return whole();
    }
    // A character takes no more UTF-16 units than it takes bytes, in UTF-8 or in GB18030.
    QString cut(std::min<qsizetype>(size, n), Qt::Uninitialized);
    auto* units = reinterpret_cast<char16_t*>(cut.data());
    qsizetype used = 0;
    DoubleByteTable& table = doubleByteTable();
    int bytes = 0;
    for (qsizetype at = 0; at < size;) {
        const unsigned char lead = text[at];
        if (lead < 0x80) {
            if (bytes + 1 > n) {
                break;
            }
            ++bytes;
            units[used++] = lead;
            ++at;
            continue;
        }
        char32_t codePoint = 0;
        qsizetype length = 0;
        if (lead >= 0xC2 && lead <= 0xDF) {
            if (!continues(at + 1)) {
                return whole();
            }
            codePoint = (char32_t(lead & 0x1F) << 6) | (text[at + 1] & 0x3F);
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            // No overlong forms (E0 80…9F) and no surrogates (ED A0…BF).
            const unsigned char low = lead == 0xE0 ? 0xA0 : 0x80;
            const unsigned char high = lead == 0xED ? 0x9F : 0xBF;
            if (!continues(at + 1, low, high) || !continues(at + 2)) {
                return whole();
            }
            codePoint = (char32_t(lead & 0x0F) << 12) | (char32_t(text[at + 1] & 0x3F) << 6) | (text[at + 2] & 0x3F);
            length = 3;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            const unsigned char low = lead == 0xF0 ? 0x90 : 0x80;
            const unsigned char high = lead == 0xF4 ? 0x8F : 0xBF;
            if (!continues(at + 1, low, high) || !continues(at + 2) || !continues(at + 3)) {
                return whole();
            }
            codePoint = (char32_t(lead & 0x07) << 18) | (char32_t(text[at + 1] & 0x3F) << 12)
                | (char32_t(text[at + 2] & 0x3F) << 6) | (text[at + 3] & 0x3F);
            length = 4;
        } else {
            return whole();
        }
        if (codePoint >= 0x10000) {
            if (bytes + 4 > n) {
                break;
            }
            bytes += 4;
            units[used++] = QChar::highSurrogate(codePoint);
            units[used++] = QChar::lowSurrogate(codePoint);
        } else {
            const int charBytes = table.isTwoBytes(codePoint) ? 2 : 4;
            if (bytes + charBytes > n) {
                break;
            }
            bytes += charBytes;
            units[used++] = static_cast<char16_t>(codePoint);
        }
        at += length;
    }
    // The room made above fits the longest cut; a cached head gets its own size.
    if (cut.capacity() > used + 8) {
        return QString(reinterpret_cast<const QChar*>(units), used);
    }
    cut.truncate(used);
    return cut;
}

QString FitTextToWidth(QStringView text, int n)
{
    return CutToBytes(text, n);
}

int ByteIndexOfLineBreak(QStringView text)
{
    const qsizetype at = text.indexOf(u"\r\n");
    if (at < 0) {
        return -1;
    }
    return ByteLength(text.first(at)) + 1;
}

QByteArray ToGb18030(QStringView text)
{
    Converter converter = openGb18030();
    if (!converter || text.isEmpty()) {
        return {};
    }
    const auto* source = reinterpret_cast<const UChar*>(text.utf16());
    const auto length = static_cast<int32_t>(text.size());
    UErrorCode status = U_ZERO_ERROR;
    const int32_t needed = ucnv_fromUChars(converter.get(), nullptr, 0, source, length, &status);
    if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status)) {
        return {};
    }
    QByteArray out(needed, Qt::Uninitialized);
    status = U_ZERO_ERROR;
    ucnv_fromUChars(converter.get(), out.data(), needed, source, length, &status);
    return U_SUCCESS(status) || status == U_STRING_NOT_TERMINATED_WARNING ? out : QByteArray();
}

QString FromGb18030(const QByteArray& bytes)
{
    Converter converter = openGb18030();
    if (!converter || bytes.isEmpty()) {
        return {};
    }
    const auto length = static_cast<int32_t>(bytes.size());
    UErrorCode status = U_ZERO_ERROR;
    const int32_t needed = ucnv_toUChars(converter.get(), nullptr, 0, bytes.constData(), length, &status);
    if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status)) {
        return {};
    }
    QString out(needed, Qt::Uninitialized);
    status = U_ZERO_ERROR;
    ucnv_toUChars(converter.get(), reinterpret_cast<UChar*>(out.data()), needed, bytes.constData(), length, &status);
    return U_SUCCESS(status) || status == U_STRING_NOT_TERMINATED_WARNING ? out : QString();
}

} // namespace tavrin
