/*
 * Shows one month on a board beside a column about the chosen day, and turns mouse events into
 * commands. Navigation works out the next month from the one the grid shows and goes through
 * repaint(), which draws the grid, refreshes the side texts and passes the day to today's window.
 * A press on the board selects the hovered day and does just the last two steps. The grid holds
 * the shown month and the selection; the panel keeps no copy of them.
 */
#include "CalendarPanel.h"

#include "CalendarPanelLinks.h"

#include "base/Clock.h"
#include "calendar/month/CalendarSideColumn.h"
#include "state/ProgramState.h"
#include "ui/ControlTag.h"
#include "ui/DrawingBoard.h"
#include "ui/PanelArea.h"
#include "ui/PictureBox.h"
#include "ui/ProgramFont.h"
#include "ui/TransparentLabel.h"

#include <QMouseEvent>

namespace tavrin {
namespace {

constexpr auto RemindersSection = u"定时提醒";

// The name is also the key by which eventFilter() finds the command, so renaming an entry needs
// the same change there.
struct NavigationLabel
{
    const char* name;
    const char16_t* text;
    int x;
};

constexpr NavigationLabel NavigationLabels[] = {
    {"上年标签", u"上年", 13}, {"上月标签", u"上月", 49}, {"今天标签", u"今天", 85},
    {"下月标签", u"下月", 121}, {"下年标签", u"下年", 157},
};

} // namespace

// m_grid is built on the board, so m_board must stay declared before it. The links are called
// before the constructor returns, since repaint() counts reminders and reports the day; they must
// be ready by then.
CalendarPanel::CalendarPanel(const WindowServices& services, CalendarPanelLinks& links, PanelArea* area)
    : SkinnedPanel(services.skin, area, QString::fromUtf16(Name))
    , m_services(services)
    , m_links(links)
    , m_board(new DrawingBoard(this))
    , m_side(new PictureBox(this))
    , m_grid(*m_board, services.clock)
{
    // The board takes its size from rect() below, so a panel without an area needs a size first.
    if (!area)
        resize(1096, 588);
    m_board->setObjectName(QStringLiteral("月历画板"));
    m_board->setGeometry(rect());
    m_board->setMouseTracking(true);
    m_board->installEventFilter(this);

    m_side->setObjectName(QStringLiteral("功能界面框"));
    m_side->setGeometry(800, 32, 200, 496);
    m_side->setFont(ProgramFont::Make(QString(), 9));
    ControlTag::Set(m_side, QStringLiteral("子窗口背景图片"));
    // refreshSideLabels() looks labels up by name and uses the result directly, so the names it
    // sets must be created before repaint() runs.
    addLabel("年月标签", {8, 16, 138, 16}, {});
    addLabel("日标签", {8, 46, 138, 114}, {});
    addLabel("星期标签", {16, 178, 138, 24}, {});
    addLabel("农历标签", {11, 212, 168, 24}, {});
    addLabel("共有标签", {20, 294, 40, 24}, QStringLiteral("共有："));
    addLabel("提醒计数标签", {19, 331, 157, 24}, {});
    addLabel("月历_添加提醒标签", {93, 392, 33, 19}, QStringLiteral("添加"));
    addLabel("月历_查看标签", {145, 392, 33, 19}, QStringLiteral("查看"));
    for (const NavigationLabel& label : NavigationLabels)
        addLabel(label.name, {label.x, 439, 33, 28}, QString::fromUtf16(label.text));
    // The day number is the column's large figure.
    QFont dayFont = m_side->findChild<TransparentLabel*>(QStringLiteral("日标签"))->font();
    dayFont.setPointSize(48);
    dayFont.setBold(true);
    m_side->findChild<TransparentLabel*>(QStringLiteral("日标签"))->setFont(dayFont);

    m_services.state.Login().currentSection = QStringLiteral("月历");
    const DateTime now = m_services.clock.now();
    repaint(now.year(), now.month());
}

TransparentLabel* CalendarPanel::addLabel(const char* name, QRect geometry, const QString& text)
{
    auto* label = new TransparentLabel(text, m_side);
    label->setObjectName(QString::fromUtf8(name));
    label->setGeometry(geometry);
    // Routes the label's mouse events to eventFilter(), which acts on the names it knows.
    label->installEventFilter(this);
    return label;
}

// Empty when no label has that name.
QString CalendarPanel::SideText(const char* labelName) const
{
    const auto* label = m_side->findChild<TransparentLabel*>(QString::fromUtf8(labelName));
    return label ? label->text() : QString();
}

void CalendarPanel::OnPainted()
{
    // A new skin: the month is drawn again over the new picture, its selection kept.
    m_board->setGeometry(rect());
    m_grid.SetBackground(Area() ? Area()->PanelBackground() : QImage());
    // The side texts and today's window are left alone here, because the chosen day has not
    // changed.
    m_grid.PaintMonth(m_grid.ShownYear(), m_grid.ShownMonth());
    m_grid.PaintWeekdayHeader();
}

// Draws a month from its style up, unlike QWidget::repaint(), whose name it shares. The side texts
// and today's window come last because they read the month and day back from the grid.
void CalendarPanel::repaint(int year, int month)
{
    m_grid.SetUp(MonthGridStyle::CalendarPanel(Area() ? Area()->PanelBackground() : QImage()));
    m_grid.PaintMonth(year, month);
    m_grid.PaintWeekdayHeader();
    refreshSideLabels();
    followInTodayWindow();
}

void CalendarPanel::refreshSideLabels()
{
    const CalendarSideColumn column =
        CalendarSideColumn::For(m_grid.Shown(), m_grid.ChosenDay(), m_links.RemindersOn(chosenDate()));
    const auto set = [this](const char* name, const QString& text) {
        m_side->findChild<TransparentLabel*>(QString::fromUtf8(name))->setText(text);
    };
    set("年月标签", column.yearMonth);
    set("日标签", column.day);
    set("星期标签", column.weekday);
    set("农历标签", column.lunar);
    set("提醒计数标签", column.reminderCount);
    for (const NavigationLabel& label : NavigationLabels)
        set(label.name, QString::fromUtf16(label.text));
}

DateTime CalendarPanel::chosenDate() const
{
    return DateTime::fromParts(m_grid.ShownYear(), m_grid.ShownMonth(), m_grid.ChosenDay());
}

// Passes false so that browsing does not open the window; ViewChosenDay() passes true.
void CalendarPanel::followInTodayWindow()
{
    m_links.ShowDayInTodayWindow(chosenDate(), false);
}

void CalendarPanel::StepYears(int years)
{
    const ShownMonth next = m_grid.Shown().StepYears(years, m_services.clock.now().year());
    repaint(next.year, next.month);
}

void CalendarPanel::StepMonths(int months)
{
    // The clock supplies the fallback year at the time of the step: one month on from December
    // 2049 gives January of the current year.
    const ShownMonth next = m_grid.Shown().StepMonths(months, m_services.clock.now().year());
    repaint(next.year, next.month);
}

void CalendarPanel::ShowCurrentMonth()
{
    const DateTime now = m_services.clock.now();
    repaint(now.year(), now.month());
}

void CalendarPanel::AddReminder()
{
    LoginState& login = m_services.state.Login();
    // Tested before the section is overwritten: coming from another section drops the earlier
    // verification, while a repeated add within this section keeps it.
    if (login.currentSection != RemindersSection)
        login.sectionVerified = false;
    login.currentSection = QString::fromUtf16(RemindersSection);
    m_links.AddReminder();
}

void CalendarPanel::ViewChosenDay()
{
    m_links.ShowDayInTodayWindow(chosenDate(), true);
}

// Watches without consuming: returning false lets the board and labels still receive the event.
// The board acts on the press of the left button, the labels on its release.
bool CalendarPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_board) {
        if (event->type() == QEvent::MouseMove) {
            m_grid.HoverAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        } else if (event->type() == QEvent::MouseButtonPress &&
                   static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            // The press position is not passed on; the selection rests on the hover left by
            // earlier moves.
            m_grid.SelectHovered();
            refreshSideLabels();
            followInTodayWindow();
        } else if (event->type() == QEvent::Leave) {
            // A point outside the board, so that no day stays hovered once the mouse has left.
            m_grid.HoverAt({-1, -1});
        }
        return false;
    }
    if (event->type() != QEvent::MouseButtonRelease || static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
        return false;
    // A label whose name matches none of these, such as the day number, does nothing.
    const QString name = watched->objectName();
    if (name == u"上年标签")
        StepYears(-1);
    else if (name == u"下年标签")
        StepYears(1);
    else if (name == u"上月标签")
        StepMonths(-1);
    else if (name == u"下月标签")
        StepMonths(1);
    else if (name == u"今天标签")
        ShowCurrentMonth();
    else if (name == u"月历_添加提醒标签")
        AddReminder();
    else if (name == u"月历_查看标签")
        ViewChosenDay();
    return false;
}

} // namespace tavrin
