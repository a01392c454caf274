#pragma once

#include "MonthGrid.h"

#include "base/DateTime.h"
#include "ui/WindowServices.h"

#include "ui/SkinnedPanel.h"

namespace tavrin {

class CalendarPanelLinks;
class DrawingBoard;
class PictureBox;
class TransparentLabel;

// The main window's "月历窗口": one month as a large grid and, beside it, the chosen day's
// date, weekday, lunar date and number of reminders, with year and month stepping and the
// add and view commands. It is made once with the main window and only hidden and shown
// afterwards; showing it does not repaint the month.
class CalendarPanel : public SkinnedPanel
{
    Q_OBJECT

public:
    static constexpr const char16_t* Name = u"月历窗口";

    // Without an area (in tests) the grid is drawn on a plain board.
    CalendarPanel(const WindowServices& services, CalendarPanelLinks& links, PanelArea* area);

    const MonthGrid& Grid() const { return m_grid; }
    DrawingBoard* GridBoard() const { return m_board; }
    QString SideText(const char* labelName) const;

    // The navigation labels' commands.
    void StepYears(int years);
    void StepMonths(int months);
    void ShowCurrentMonth();
    // "添加" and "查看".
    void AddReminder();
    void ViewChosenDay();

protected:
    void OnPainted() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    DateTime chosenDate() const;
    void repaint(int year, int month);
    void refreshSideLabels();
    void followInTodayWindow();
    TransparentLabel* addLabel(const char* name, QRect geometry, const QString& text);

    const WindowServices m_services;
    CalendarPanelLinks& m_links;
    DrawingBoard* m_board;
    PictureBox* m_side;
    MonthGrid m_grid;
};

} // namespace tavrin
