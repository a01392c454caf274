/*
 * Tries one locale name after another for LC_CTYPE until nl_langinfo() itself reports UTF-8, since
 * a name that setlocale() accepts proves nothing about its encoding.
 */
#include "Utf8TextLocale.h"

#include <clocale>
#include <string>

#include <langinfo.h>
#include <strings.h>

namespace tavrin {

bool Utf8TextLocale::IsActive()
{
    const char* encoding = nl_langinfo(CODESET);
    return encoding != nullptr && (strcasecmp(encoding, "UTF-8") == 0 || strcasecmp(encoding, "utf8") == 0);
}

bool Utf8TextLocale::Ensure()
{
    if (IsActive())
        return true;
    // A null name only asks for the current one. The answer is copied because a later setlocale()
    // may overwrite it.
    const char* current = std::setlocale(LC_CTYPE, nullptr);
    // "zh_CN.GB18030" or "de_DE@euro" -> "zh_CN.UTF-8", "de_DE.UTF-8".
    std::string language = current != nullptr ? current : "";
    language = language.substr(0, language.find_first_of(".@"));
    // These names carry no language to keep, so they go straight to the fallbacks.
    if (!language.empty() && language != "C" && language != "POSIX") {
        if (std::setlocale(LC_CTYPE, (language + ".UTF-8").c_str()) != nullptr && IsActive())
            return true;
    }
    for (const char* fallback : {"C.UTF-8", "C.utf8"}) {
        if (std::setlocale(LC_CTYPE, fallback) != nullptr && IsActive())
            return true;
    }
    return false;
}

} // namespace tavrin
