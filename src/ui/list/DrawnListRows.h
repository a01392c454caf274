#pragma once

namespace tavrin {

class DrawnList;

// What a panel gives its drawn list: how many records it holds and how one record is
// written into a row. The list itself never holds the records.
class DrawnListRows
{
public:
    virtual ~DrawnListRows() = default;

    virtual int RecordCount() const = 0;
    // Writes record `record` (1-based) into the visible row `row`: its picture, its texts
    // and, last, its id through SetRowId.
    virtual void FillRow(DrawnList& list, int row, int record) = 0;

protected:
    DrawnListRows() = default;
    DrawnListRows(const DrawnListRows&) = default;
    DrawnListRows& operator=(const DrawnListRows&) = default;
};

} // namespace tavrin
