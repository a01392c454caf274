#pragma once

namespace tavrin {

// Which of the grid's colours a day's number and label are drawn in. Today overrides
// everything; a Sunday is red throughout; on other days only a festival or solar-term label
// is red.
struct DayCellColours
{
    enum class Colour { Normal, Today, Red };

    Colour number = Colour::Normal;
    Colour label = Colour::Normal;

    static DayCellColours For(int year, int month, int day, int column, bool isToday);

    friend bool operator==(const DayCellColours&, const DayCellColours&) = default;
};

} // namespace tavrin
