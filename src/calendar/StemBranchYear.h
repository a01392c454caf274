#pragma once

#include "base/DateTime.h"

#include <QString>

#include <optional>

namespace tavrin {

// The stem-branch (干支) year in force at a moment. It changes at the moment of 立春,
// not at the lunar new year, so the days between the two carry the previous year's name.
class StemBranchYear
{
public:
    // Position 1..60 in the sixty-year cycle (1 = 甲子) of the year that begins with
    // 立春 of the given Gregorian year: 1901 is 38 (辛丑), 2009 is 26 (己丑).
    static int baseCycleIndex(int gregorianYear);

    // Empty when the moment's year has no 立春 in the solar-term table.
    static std::optional<StemBranchYear> at(DateTime moment);

    explicit StemBranchYear(int cycleIndex) : m_cycleIndex(cycleIndex) {}

    int cycleIndex() const { return m_cycleIndex; }
    int stem() const { return (m_cycleIndex - 1) % 10 + 1; }
    int branch() const { return (m_cycleIndex - 1) % 12 + 1; }
    // Stem and branch characters, e.g. 己丑.
    QString text() const;
    // The branch's animal, e.g. 牛.
    QString zodiac() const;

private:
    int m_cycleIndex;
};

} // namespace tavrin
