/*
 * Turns setting text into int and bool values.
 */
#include "SettingValue.h"

#include "base/TextNumber.h"

#include <algorithm>
#include <limits>

namespace tavrin {

int NumberFromSetting(const QString& text)
{
    const int64_t n = WholeNumberFromText(text);
    // Clamped before the narrowing cast, so 3000000000 becomes 2147483647 instead of wrapping.
    return static_cast<int>(std::clamp<int64_t>(n, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

bool SwitchFromSetting(const QString& text)
{
    return SwitchFromText(text);
}

} // namespace tavrin
