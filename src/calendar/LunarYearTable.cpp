#include "LunarYearTable.h"

#include <algorithm>
#include <array>

namespace tavrin {

namespace {

constexpr int YearCount = LunarYearTable::LastYear - LunarYearTable::FirstYear + 1;

// One word per year, read from bit 15 down: a set bit is a 30-day month, a clear bit 29.
// Without a leap month, month m uses bit 16-m; with leap month L the leap month takes
// bit 15-L and every later month moves one bit down.
constexpr std::array<uint16_t, YearCount> MonthSizeWords = {
    0x4AE0, 0xA570, 0x5268, 0xD260, 0xD950, 0x6AA8, 0x56A0, 0x9AD0, 0x4AE8, 0x4AE0, // 1901-1910
    0xA4D8, 0xA4D0, 0xD250, 0xD548, 0xB540, 0xD6A0, 0x96D0, 0x95B0, 0x49B8, 0x4970, // 1911-1920
    0xA4B0, 0xB258, 0x6A50, 0x6D40, 0xADA8, 0x2B60, 0x9570, 0x4978, 0x4970, 0x64B0, // 1921-1930
    0xD4A0, 0xEA50, 0x6D48, 0x5AD0, 0x2B60, 0x9370, 0x92E0, 0xC968, 0xC950, 0xD4A0, // 1931-1940
    0xDA50, 0xB550, 0x56A0, 0xAAD8, 0x25D0, 0x92D0, 0xC958, 0xA950, 0xB4A8, 0x6CA0, // 1941-1950
    0xB550, 0x55A8, 0x4DA0, 0xA5B0, 0x52B8, 0x52B0, 0xA950, 0xE950, 0x6AA0, 0xAD50, // 1951-1960
    0xAB50, 0x4B60, 0xA570, 0xA570, 0x5260, 0xE930, 0xD950, 0x5AA8, 0x56A0, 0x96D0, // 1961-1970
    0x4AE8, 0x4AD0, 0xA4D0, 0xD268, 0xD250, 0xD528, 0xB540, 0xB6A0, 0x96D0, 0x95B0, // 1971-1980
    0x49B0, 0xA4B8, 0xA4B0, 0xB258, 0x6A50, 0x6D40, 0xADA0, 0xAB60, 0x9570, 0x4978, // 1981-1990
    0x4970, 0x64B0, 0x6A50, 0xEA50, 0x6B28, 0x5AC0, 0xAB60, 0x9368, 0x92E0, 0xC960, // 1991-2000
    0xD4A8, 0xD4A0, 0xDA50, 0x5AA8, 0x56A0, 0xAAD8, 0x25D0, 0x92D0, 0xC958, 0xA950, // 2001-2010
    0xB4A0, 0xB550, 0xAD50, 0x55A8, 0x4BA0, 0xA5B0, 0x52B8, 0x52B0, 0xA930, 0x74A8, // 2011-2020
    0x6AA0, 0xAD50, 0x4DA8, 0x4B60, 0xA570, 0xA4E0, 0xD260, 0xE930, 0xD530, 0x5AA0, // 2021-2030
    0x6B50, 0x96D0, 0x4AE8, 0x4AD0, 0xA4D0, 0xD258, 0xD250, 0xD520, 0xDAA0, 0xB5A0, // 2031-2040
    0x56D0, 0x4AD8, 0x49B0, 0xA4B8, 0xA4B0, 0xAA50, 0xB528, 0x6D20, 0xADA0,         // 2041-2049
};

// Leap month per year (0: none), two years a byte: year 1901+2k in the high nibble,
// the following year in the low nibble.
constexpr std::array<uint8_t, (YearCount + 1) / 2> LeapMonthNibbles = {
    0x00, 0x50, 0x04, 0x00, 0x20, 0x60, 0x05, 0x00, 0x20, 0x70, // 1901-1920
    0x05, 0x00, 0x40, 0x02, 0x06, 0x00, 0x50, 0x03, 0x07, 0x00, // 1921-1940
    0x60, 0x04, 0x00, 0x20, 0x70, 0x05, 0x00, 0x30, 0x80, 0x06, // 1941-1960
    0x00, 0x40, 0x03, 0x07, 0x00, 0x50, 0x04, 0x08, 0x00, 0x60, // 1961-1980
    0x04, 0x0A, 0x00, 0x60, 0x05, 0x00, 0x30, 0x80, 0x05, 0x00, // 1981-2000
    0x40, 0x02, 0x07, 0x00, 0x50, 0x04, 0x09, 0x00, 0x60, 0x04, // 2001-2020
    0x00, 0x20, 0x60, 0x05, 0x00, 0x30, 0xB0, 0x06, 0x00, 0x50, // 2021-2040
    0x02, 0x07, 0x00, 0x50, 0x00,                               // 2041-2049
};

constexpr int LeapMonthAt(int index)
{
    const uint8_t pair = LeapMonthNibbles[static_cast<size_t>(index / 2)];
    return index % 2 == 0 ? pair >> 4 : pair & 0x0F;
}

// The size of the month at an ordinal follows directly from the bit layout: ordinal i
// uses bit 15-i whether or not the year has a leap month.
constexpr int OrdinalDays(int index, int ordinal)
{
    return (MonthSizeWords[static_cast<size_t>(index)] >> (15 - ordinal)) & 1 ? 30 : 29;
}

struct YearLayout
{
    int64_t startDay = 0;
    // Offsets of the month starts by ordinal; the entry after the last month is the year length.
    std::array<int16_t, 14> monthStarts{};
    int8_t leapMonth = 0;
};

constexpr std::array<YearLayout, YearCount> BuildLayouts()
{
    std::array<YearLayout, YearCount> layouts{};
    int64_t start = LunarYearTable::FirstDay;
    for (int index = 0; index < YearCount; ++index) {
        YearLayout& year = layouts[static_cast<size_t>(index)];
        year.startDay = start;
        year.leapMonth = static_cast<int8_t>(LeapMonthAt(index));
        const int months = year.leapMonth == 0 ? 12 : 13;
        int offset = 0;
        for (int ordinal = 0; ordinal < months; ++ordinal) {
            year.monthStarts[static_cast<size_t>(ordinal)] = static_cast<int16_t>(offset);
            offset += OrdinalDays(index, ordinal);
        }
        for (int ordinal = months; ordinal < 14; ++ordinal) {
            year.monthStarts[static_cast<size_t>(ordinal)] = static_cast<int16_t>(offset);
        }
        start += offset;
    }
    return layouts;
}

constexpr std::array<YearLayout, YearCount> Layouts = BuildLayouts();

constexpr std::array<int64_t, YearCount> BuildYearStarts()
{
    std::array<int64_t, YearCount> starts{};
    for (size_t i = 0; i < starts.size(); ++i) {
        starts[i] = Layouts[i].startDay;
    }
    return starts;
}

constexpr std::array<int64_t, YearCount> YearStarts = BuildYearStarts();

// Lunar 2048-11-27 must be the last convertible day: 2049's first day lies beyond it.
static_assert(Layouts.back().startDay > LunarYearTable::LastDay);

const YearLayout& LayoutOf(int year)
{
    return Layouts[static_cast<size_t>(year - LunarYearTable::FirstYear)];
}

} // namespace

int LunarYearTable::leapMonth(int year)
{
    return LayoutOf(year).leapMonth;
}

int LunarYearTable::monthDays(int year, int month, bool leap)
{
    const int leapOfYear = leapMonth(year);
    if (leap && month != leapOfYear) {
        return 0;
    }
    const YearLayout& layout = LayoutOf(year);
    const auto ordinal = static_cast<size_t>(ordinalOf(year, month, leap));
    return layout.monthStarts[ordinal + 1] - layout.monthStarts[ordinal];
}

int LunarYearTable::yearDays(int year)
{
    return LayoutOf(year).monthStarts[13];
}

int64_t LunarYearTable::yearStartDay(int year)
{
    return LayoutOf(year).startDay;
}

int LunarYearTable::monthStartOffset(int year, int ordinal)
{
    return LayoutOf(year).monthStarts[static_cast<size_t>(ordinal)];
}

int LunarYearTable::ordinalOf(int year, int month, bool leap)
{
    const int leapOfYear = leapMonth(year);
    if (leapOfYear == 0 || month < leapOfYear || (month == leapOfYear && !leap)) {
        return month - 1;
    }
    return month;
}

void LunarYearTable::monthAtOrdinal(int year, int ordinal, int& month, bool& leap)
{
    const int leapOfYear = leapMonth(year);
    leap = leapOfYear != 0 && ordinal == leapOfYear;
    month = leapOfYear != 0 && ordinal >= leapOfYear ? ordinal : ordinal + 1;
}

int LunarYearTable::yearOfDay(int64_t dayNumber)
{
    const auto next = std::upper_bound(YearStarts.begin(), YearStarts.end(), dayNumber);
    return FirstYear + static_cast<int>(next - YearStarts.begin()) - 1;
}

} // namespace tavrin
