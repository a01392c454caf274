#pragma once

namespace tavrin {

// The C library's character encoding (LC_CTYPE) for the program. Qt keeps text in UTF-8
// whatever the locale, but the X11 titles of windows (WM_NAME) go through the C library:
// under a locale that is not UTF-8 (the POSIX one of a minimal install) Chinese titles
// turn into garbage. Call after the application object, which applies the environment's
// locale itself.
class Utf8TextLocale
{
public:
    // Keeps a UTF-8 encoding; otherwise switches LC_CTYPE to the UTF-8 form of the same
    // locale or to C.UTF-8, leaving the other categories (numbers, dates) alone. True
    // when the encoding is UTF-8 afterwards.
    static bool Ensure();

    static bool IsActive();
};

} // namespace tavrin
