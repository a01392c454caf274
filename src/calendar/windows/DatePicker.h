#pragma once

#include "calendar/DatePickerModel.h"

#include <QWidget>

#include <functional>

namespace tavrin {

class Clock;
class DrawingBoard;

// The drop-down month calendar (288 × 236) with which the reminder editor, today's window
// and the note editor pick a date. It draws on a visible board and keeps a clean copy of
// the drawn month on a hidden work board, from which cells are restored when a mark or
// highlight leaves them. The owner shows and hides it; a picked date or the close mark is
// reported, month and year stepping happen inside.
class DatePicker final : public QWidget
{
    Q_OBJECT

public:
    explicit DatePicker(const Clock& clock, QWidget* parent = nullptr);

    // Opens a picker as a drop-down of owner at a point of the screen, showing the month of
    // `shown` with its day marked. A press outside closes it, as a menu would; a picked day
    // closes it and goes to `picked`. The picker deletes itself once closed.
    static DatePicker* DropDown(const Clock& clock, QWidget* owner, QPoint globalAt, DateTime shown,
                                std::function<void(DateTime)> picked);

    // Owners pass the day of their date both as day and as mark day.
    void ShowMonth(int year, int month, int day, int markDay);

    // What a press or a move at a board point does; the mouse on the board comes here.
    DatePickerModel::PressResult PressAt(QPoint point);
    int MoveAt(QPoint point);

    const DatePickerModel& Model() const { return m_model; }
    DrawingBoard* VisibleBoard() const { return m_board; }
    DrawingBoard* WorkBoard() const { return m_work; }

signals:
    // The owner takes the date and hides the picker.
    void datePicked(const tavrin::DateTime& date);
    // The close mark was pressed.
    void closeRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void drawChanges();
    void drawMonth();
    void drawCell(const DatePickerModel::CellPaint& paint);

    const Clock& m_clock;
    DatePickerModel m_model;
    DrawingBoard* m_board;
    DrawingBoard* m_work;
};

} // namespace tavrin
