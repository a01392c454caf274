#pragma once

#include <QString>

namespace tavrin {

// A setting's text as a whole number: its leading decimal number, the fraction dropped,
// clamped to int; empty or other text gives 0.
int NumberFromSetting(const QString& text);
// A switch is on exactly when its number is 1.
bool SwitchFromSetting(const QString& text);

} // namespace tavrin
