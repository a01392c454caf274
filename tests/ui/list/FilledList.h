#pragma once

#include "ListTestPanel.h"

#include "ui/list/DrawnListDriver.h"

namespace tavrin::test {

// A reminder list panel's list on its own box, filled from the first record.
struct FilledList
{
    AnimationBox box;
    DrawnList list;
    ListTestRows rows;
    DrawnListDriver driver;

    explicit FilledList(int count, DrawnListLayout::Style style = DrawnListLayout::Style::SingleLine)
        : rows(MakeRecords(count), style)
        , driver(list, rows, &box)
    {
        box.resize(1096, 588);
        DrawnListLayout::Reminders(style).Build(list, &box, DrawnListLayout::PanelArea(1096, 588), 9);
        list.ClearRows();
        driver.Refill(1);
    }
};

} // namespace tavrin::test
