/*
 * Drives a real calendar panel with hand-made mouse events and direct calls, then checks the side
 * column's texts, the hovered and selected day, the painted pixels and the calls that reach the
 * links. Each test starts from a clock set to a fixed time, builds a window rig on the shared
 * skin, and gives the rig's services and a recording set of links to the panel. The panel is
 * declared last, so it is destroyed before the things it was given. Because the recorded links
 * answer each question with the day number, the reminder text also proves which date the panel
 * asked about.
 */
#include "calendar/windows/CalendarPanel.h"
#include "calendar/windows/CalendarPanelLinks.h"

#include "base/Clock.h"
#include "ui/DrawingBoard.h"

#include "../../ui/DefaultSkinSession.h"
#include "../../ui/WindowRig.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include <cstdlib>
#include <vector>

using namespace tavrin;

namespace {

// Counts one reminder per day of the month, so every day's count is its own.
class RecordingLinks final : public CalendarPanelLinks
{
public:
    int RemindersOn(DateTime day) const override
    {
        // The question arrives through a const call, so the list it is added to has to be mutable.
        asked.push_back(day);
        return day.day();
    }
    void AddReminder() override { ++adds; }
    void ShowDayInTodayWindow(DateTime day, bool openWhenClosed) override
    {
        shown.push_back(day);
        // Every call lands in shown, but only one that may open the window is counted here, which
        // separates a request to view a day from a plain change of day.
        opened += openWhenClosed ? 1 : 0;
    }

    mutable std::vector<DateTime> asked;
    std::vector<DateTime> shown;
    int adds = 0;
    int opened = 0;
};

// Hands the event straight to the board, so the panel need not be on screen. A move carries no
// button at all, while a press has the left button both as its cause and as held down.
void SendMouse(QWidget* board, QEvent::Type type, QPoint at)
{
    QMouseEvent event(type, at, board->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    // sendEvent returns only after the board has handled the event, so the next line of a test can
    // check the result.
    QApplication::sendEvent(board, &event);
}

// The cell is looked up in the month shown at the time of the call, so a point must be worked out
// again after each navigation.
QPoint CentreOfDay(const CalendarPanel& panel, int day)
{
    const MonthGrid& grid = panel.Grid();
    return grid.Style().geometry.CellInterior(grid.Shown().CellOfDay(day)).center();
}

// A pixel near the top of a day's cell, where neither its number nor its label is drawn.
QRgb CellPaint(const CalendarPanel& panel, int day)
{
    const MonthGrid& grid = panel.Grid();
    const QRect cell = grid.Style().geometry.CellInterior(grid.Shown().CellOfDay(day));
    const QImage& surface = panel.GridBoard()->Surface();
    const qreal ratio = surface.devicePixelRatio();
    // Cell geometry is in logical pixels and the surface in device pixels. At a ratio of 2, a cell
    // starting at (45, 78) is read at (96, 158), which is (48, 79) doubled.
    return surface.pixel((cell.topLeft() + QPoint(3, 1)) * ratio);
}

// The gradient's top row is its first colour, give or take the blend into the second.
bool Near(QRgb actual, QRgb expected)
{
    // Alpha is ignored and each channel may be off by 6. The hover and selection colours used
    // below differ by 40 in blue (255 against 215), so no pixel can pass as both.
    return std::abs(qRed(actual) - qRed(expected)) <= 6 && std::abs(qGreen(actual) - qGreen(expected)) <= 6 &&
           std::abs(qBlue(actual) - qBlue(expected)) <= 6;
}

} // namespace

class CalendarPanelTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the tests and skips them if it fails, so they can dereference
    // the skin without a check.
    void initTestCase()
    {
        m_skin = uitest::DefaultSkinSession();
        QVERIFY(m_skin);
    }

    void describesTodayOnOpening()
    {
        ManualClock clock(DateTime::fromParts(2009, 8, 11, 9, 30));
        uitest::WindowRig rig(*m_skin, clock);
        RecordingLinks links;
        CalendarPanel panel(rig.services, links, nullptr);

        QCOMPARE(panel.SideText("年月标签"), QStringLiteral("2009年8月"));
        QCOMPARE(panel.SideText("日标签"), QStringLiteral("11"));
        QCOMPARE(panel.SideText("星期标签"), QStringLiteral("星期二"));
        QCOMPARE(panel.SideText("农历标签"), QStringLiteral("农历 己丑牛年六月廿一"));
        QCOMPARE(panel.SideText("提醒计数标签"), QStringLiteral("11 条提醒"));
        // The date asked about has no time of day, although the clock reads 9:30.
        QCOMPARE(links.asked.back(), DateTime::fromParts(2009, 8, 11));
        // Building the panel is enough to make the calendar the current section; no test call sets
        // it.
        QCOMPARE(rig.state.Login().currentSection, QStringLiteral("月历"));
    }

    void theChosenDayStaysInsideAShorterMonth()
    {
        ManualClock clock(DateTime::fromParts(2009, 8, 31, 9, 30));
        uitest::WindowRig rig(*m_skin, clock);
        RecordingLinks links;
        CalendarPanel panel(rig.services, links, nullptr);

        // Nothing has been pressed, so the chosen day is today's 31st. September ends on the 30th,
        // and the day, weekday, reminder count and reported date must all follow that cut.
        panel.StepMonths(1);
        QCOMPARE(panel.SideText("年月标签"), QStringLiteral("2009年9月"));
        QCOMPARE(panel.SideText("日标签"), QStringLiteral("30"));
        QCOMPARE(panel.SideText("星期标签"), QStringLiteral("星期三"));
        QCOMPARE(panel.SideText("提醒计数标签"), QStringLiteral("30 条提醒"));
        QCOMPARE(links.shown.back(), DateTime::fromParts(2009, 9, 30));

        // A day picked in a long month is kept within February after stepping there.
        panel.StepMonths(4);
        // Four months on from September 2009 is January 2010, so the step crosses a year end and
        // lands in a month that has a 31st.
        SendMouse(panel.GridBoard(), QEvent::MouseMove, CentreOfDay(panel, 31));
        SendMouse(panel.GridBoard(), QEvent::MouseButtonPress, CentreOfDay(panel, 31));
        QCOMPARE(panel.SideText("日标签"), QStringLiteral("31"));
        panel.StepMonths(1);
        QCOMPARE(panel.SideText("年月标签"), QStringLiteral("2010年2月"));
        // 2010 is not a leap year, so 31 is cut to 28.
        QCOMPARE(panel.SideText("日标签"), QStringLiteral("28"));
    }

    void highlightsFollowThePointerAndThePress()
    {
        ManualClock clock(DateTime::fromParts(2009, 8, 11, 9, 30));
        uitest::WindowRig rig(*m_skin, clock);
        RecordingLinks links;
        CalendarPanel panel(rig.services, links, nullptr);
        QWidget* board = panel.GridBoard();
        // Taken before any highlight is drawn, this is the reference for exact comparisons later.
        // It also serves for day 21, which relies on both cells having the same background at that
        // pixel.
        const QRgb plain = CellPaint(panel, 20);
        const QRgb hoverTop = qRgb(208, 255, 255);
        const QRgb selectionTop = qRgb(215, 255, 215);

        SendMouse(board, QEvent::MouseMove, CentreOfDay(panel, 20));
        QCOMPARE(panel.Grid().HoveredDay(), 20);
        QVERIFY(Near(CellPaint(panel, 20), hoverTop));

        SendMouse(board, QEvent::MouseButtonPress, CentreOfDay(panel, 20));
        QCOMPARE(panel.Grid().SelectedDay(), 20);
        // The pointer has not moved since the hover, yet the press shows the selection style at
        // once. The hover style returns only when the pointer leaves the cell and comes back.
        QVERIFY(Near(CellPaint(panel, 20), selectionTop));
        QCOMPARE(panel.SideText("日标签"), QStringLiteral("20"));
        QCOMPARE(links.shown.back(), DateTime::fromParts(2009, 8, 20));

        // Over another day: that one is hovered, the selection stays.
        SendMouse(board, QEvent::MouseMove, CentreOfDay(panel, 21));
        QVERIFY(Near(CellPaint(panel, 21), hoverTop));
        QVERIFY(Near(CellPaint(panel, 20), selectionTop));
        // Back over the selected day it shows the hover style, and the selection after leaving.
        SendMouse(board, QEvent::MouseMove, CentreOfDay(panel, 20));
        QVERIFY(Near(CellPaint(panel, 20), hoverTop));
        QCOMPARE(CellPaint(panel, 21), plain);
        // This point lies outside the day cells, and a hovered day of 0 means none.
        SendMouse(board, QEvent::MouseMove, {1, 1});
        QVERIFY(Near(CellPaint(panel, 20), selectionTop));
        QCOMPARE(panel.Grid().HoveredDay(), 0);

        // A press on an empty cell clears the selection: the side column describes today.
        SendMouse(board, QEvent::MouseMove, panel.Grid().Style().geometry.CellInterior(0).center());
        // August 2009 starts on a Saturday, so cell 0 holds no day whether weeks begin on Sunday
        // or Monday.
        SendMouse(board, QEvent::MouseButtonPress, panel.Grid().Style().geometry.CellInterior(0).center());
        QCOMPARE(panel.Grid().SelectedDay(), 0);
        QCOMPARE(CellPaint(panel, 20), plain);
        QCOMPARE(panel.SideText("日标签"), QStringLiteral("11"));
    }

    void navigationClearsTheSelection()
    {
        ManualClock clock(DateTime::fromParts(2009, 8, 11, 9, 30));
        uitest::WindowRig rig(*m_skin, clock);
        RecordingLinks links;
        CalendarPanel panel(rig.services, links, nullptr);
        SendMouse(panel.GridBoard(), QEvent::MouseMove, CentreOfDay(panel, 5));
        SendMouse(panel.GridBoard(), QEvent::MouseButtonPress, CentreOfDay(panel, 5));

        panel.StepYears(-1);
        QCOMPARE(panel.SideText("年月标签"), QStringLiteral("2008年8月"));
        QCOMPARE(panel.Grid().SelectedDay(), 0);
        // With the 5th no longer selected, the side column falls back to today's day number, shown
        // in the month navigated to.
        QCOMPARE(panel.SideText("日标签"), QStringLiteral("11"));
        panel.ShowCurrentMonth();
        QCOMPARE(panel.SideText("年月标签"), QStringLiteral("2009年8月"));
    }

    void addAndViewActOnTheChosenDay()
    {
        ManualClock clock(DateTime::fromParts(2009, 8, 11, 9, 30));
        uitest::WindowRig rig(*m_skin, clock);
        RecordingLinks links;
        CalendarPanel panel(rig.services, links, nullptr);

        // Set after the panel is built, because its construction writes its own section name into
        // the same state.
        rig.state.Login().currentSection = QStringLiteral("通讯管理");
        rig.state.Login().sectionVerified = true;
        panel.AddReminder();
        QCOMPARE(links.adds, 1);
        QCOMPARE(rig.state.Login().currentSection, QStringLiteral("定时提醒"));
        // Entering another section drops the earlier password check; otherwise it would carry over
        // to reminders.
        QVERIFY(!rig.state.Login().sectionVerified);
        // Already in the reminders section: a verified password still counts.
        rig.state.Login().sectionVerified = true;
        panel.AddReminder();
        QVERIFY(rig.state.Login().sectionVerified);

        panel.ViewChosenDay();
        // Adding reminders never asked for the window to open, so the one count comes from this
        // view, which uses today because no day is selected.
        QCOMPARE(links.opened, 1);
        QCOMPARE(links.shown.back(), DateTime::fromParts(2009, 8, 11));
    }

private:
    // Kept for the whole run and lent to each test's rig, which must not outlive it.
    std::unique_ptr<SkinSession> m_skin;
};

QTEST_MAIN(CalendarPanelTest)
#include "CalendarPanelTest.moc"
