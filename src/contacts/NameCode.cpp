#include "NameCode.h"

#include <QList>

#include <unicode/translit.h>
#include <unicode/unistr.h>

#include <memory>

namespace tavrin {

namespace {

const icu::Transliterator* HanLatin()
{
    static const std::unique_ptr<icu::Transliterator> transliterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::Transliterator> made(
            icu::Transliterator::createInstance("Han-Latin", UTRANS_FORWARD, status));
        return U_SUCCESS(status) ? std::move(made) : nullptr;
    }();
    return transliterator.get();
}

bool IsKept(char32_t c)
{
    return (c >= U'0' && c <= U'9') || (c >= U'a' && c <= U'z');
}

char32_t HalfWidth(char32_t c)
{
    // The full-width forms of ASCII sit 0xFEE0 above it.
    return c >= 0xFF01 && c <= 0xFF5E ? c - 0xFEE0 : c;
}

// The first letter of the character's reading, without its tone mark; 0 when it has none.
// One character at a time: on a whole name the transliterator's phrase rules change
// readings and drop the separators between them.
char16_t ReadingInitial(char32_t c)
{
    const icu::Transliterator* transliterator = HanLatin();
    if (!transliterator)
        return 0;
    icu::UnicodeString reading(static_cast<UChar32>(c));
    transliterator->transliterate(reading);
    if (reading.isEmpty())
        return 0;
    const QString first = QString(QChar(reading.charAt(0))).normalized(QString::NormalizationForm_D).toLower();
    const char16_t letter = first.isEmpty() ? 0 : first.at(0).unicode();
    return letter >= u'a' && letter <= u'z' ? letter : 0;
}

} // namespace

QString NameCode(QStringView name)
{
    QString code;
    for (const char32_t original : name.toUcs4()) {
        const char32_t c = HalfWidth(QChar::toLower(original));
        if (IsKept(c)) {
            code += QChar(static_cast<char16_t>(c));
        } else if (const char16_t initial = ReadingInitial(c)) {
            code += QChar(initial);
        }
    }
    return code;
}

} // namespace tavrin
