#pragma once

#include <QString>

#include <cstdint>

namespace tavrin {

// The arithmetic of the settings panel's hour and minute fields.
namespace TimedSwitchFields {

// hours × 60 + minutes, the texts read as numbers (anything else counts as 0); kept within
// what a setting can hold, so huge texts never wrap into a small or negative time.
int Minutes(const QString& hours, const QString& minutes);
// The fields a stored number of minutes is shown as.
QString HoursText(int64_t minutes);
QString MinutesText(int64_t minutes);
// hh:mm:ss of an up-time, each part at least two digits.
QString UpTimeText(int64_t milliseconds);

} // namespace TimedSwitchFields
} // namespace tavrin
