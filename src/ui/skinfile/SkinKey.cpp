/*
 * Derives the cipher key from a text, taken from the settings or else the default. Build shuffles
 * the characters by swapping halves, interleaving them and swapping again, then reads the result
 * as pairs of hex digits.
 */
#include "SkinKey.h"

#include "settings/SettingKeys.h"
#include "settings/SettingsFile.h"

namespace tavrin {

namespace {

int HexDigitValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    return 0;
}

QString SwapHalves(const QString& text, qsizetype half)
{
    return text.mid(half) + text.left(half);
}

} // namespace

QString SkinKey::TextFromSettings(const SettingsFile& settings)
{
    const QString stored = settings.Read(SettingKeys::SkinFileKey);
    return stored.isEmpty() ? QString::fromLatin1(DefaultText) : stored;
}

QByteArray SkinKey::Build(QStringView keyText)
{
    const QString s = keyText.toString();
    const qsizetype half = s.size() / 2;

    const QString t = SwapHalves(s, half);
    QString u;
    u.reserve(2 * half);
    // With "12345678", t is "56781234", u becomes "51627384" and v "73845162", giving the bytes 73
    // 84 51 62 in hex.
    for (qsizetype i = 0; i < half; ++i) {
        u.append(t.at(i));
        u.append(t.at(half + i));
    }
    const QString v = SwapHalves(u, half);

    QByteArray key;
    for (qsizetype i = 0; i + 1 < v.size(); i += 2) {
        const QChar high = v.at(i);
        const QChar low = v.at(i + 1);
        if (high == u'0' && low == u'0')
            continue;
        const int byte = HexDigitValue(high) * 16 + HexDigitValue(low);
        // Characters that are not hex digits count as 0, so a pair such as "0G" ends the key here,
        // while "00" was merely skipped above.
        if (byte == 0)
            break;
        key.append(static_cast<char>(byte));
    }
    return key;
}

} // namespace tavrin
