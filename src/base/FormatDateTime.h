#pragma once

#include "DateTime.h"

#include <QString>

namespace tavrin {

// Text forms of a moment. Every part below 10 gets a leading "0" except in style 6;
// the year is always written in full.
//  0 "2024-03-05 07:08:09"  1 "2024-03-05"  2 "07:08:09"  3 "2024年03月05日"
//  4 "07时08分09秒"  5 "20240305"  6 "2024年3月5日"  7 "20240305070809"
//  8 as 5  9 "070809"  10 "03-05"
QString FormatDateTime(DateTime value, int style);

} // namespace tavrin
