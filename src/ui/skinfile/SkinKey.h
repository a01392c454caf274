#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace tavrin {

class SettingsFile;

// The skin file's RC4 key is never stored as such: it is built at run time from a key text
// of upper-case hexadecimal digits kept in config.ini.
class SkinKey
{
public:
    // The program's own key text, used whenever pf/pfmy is empty. The shipped skin files
    // are enciphered with the key built from it.
    static constexpr const char* DefaultText =
        "F5E54C5934411614491EF9CE47AA81B8996F7FC1F22C92262964A4D6354DB3A3A65ECC4B9F77D3759EC4C4D6";

    // The key text from the settings (not written back when it falls back to the default).
    static QString TextFromSettings(const SettingsFile& settings);

    // Halves swapped, interleaved, swapped again, then read as hex pairs; "00" pairs are
    // skipped and a pair that is not hex ends the key.
    static QByteArray Build(QStringView keyText);
};

} // namespace tavrin
