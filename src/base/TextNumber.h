#pragma once

#include <QStringView>

#include <cstdint>

namespace tavrin {

// The leading decimal number of a text ("12abc" → 12, " -2.5" → -2.5); 0 when there is none.
double NumberFromText(QStringView text);
// The leading number truncated toward zero ("2.9" → 2, "-2.9" → -2), clamped to the int64 range.
int64_t WholeNumberFromText(QStringView text);
// A switch is on exactly when its number is 1 ("1", "1.0"; not "2", not "").
bool SwitchFromText(QStringView text);

} // namespace tavrin
