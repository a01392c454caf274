// The cost of the drawn list's work on scrolling: one refill of a page (texts, icons, ids,
// selection and scroll bar), and building a page when the list style changes.
#include "ui/AnimationBox.h"
#include "ui/ProgramFont.h"
#include "ui/list/DrawnList.h"
#include "ui/list/DrawnListDriver.h"
#include "ui/list/DrawnListLayout.h"
#include "ui/list/DrawnListRows.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

using namespace tavrin;

namespace {

// Times the drawn list in memory, with no screen needed. A row source holds 100,000 titles and
// writes one record into one row whenever the driver asks, and a layout sets up the list's columns
// for one of two styles. The refill benchmark builds the page once and then times the driver
// moving through the records, while the build benchmark times the layout alone. Both need the
// QApplication made here first. Its platform variable is set before the constructor reads it, and
// argc and argv are static because QApplication keeps referring to them.
void EnsureApplication()
{
    static std::unique_ptr<QApplication> app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "drawnlist_benchmark";
        static char* argv[] = {name, nullptr};
        return std::make_unique<QApplication>(argc, argv);
    }();
}

using Style = DrawnListLayout::Style;

// 100,000 reminders as a panel keeps them, written the way the reminder list writes a row.
class ReminderRows : public DrawnListRows
{
public:
    // The icon and the titles are made up front, so a timed refill only looks them up. Index 5
    // gives the second title with 5 appended, which makes every title different.
    explicit ReminderRows(Style style)
        : m_style(style)
    {
        QImage icon(48, 48, QImage::Format_ARGB32_Premultiplied);
        icon.fill(QColor(37, 99, 235));
        m_icon = icon;
        const QString titles[] = {QStringLiteral("周一例会，准备本周计划"), QStringLiteral("给妈妈打电话"),
                                  QStringLiteral("缴纳本月水电费"), QStringLiteral("Team stand-up")};
        for (int i = 0; i < 100000; ++i)
            m_titles.push_back(titles[i % 4] + QString::number(i));
    }

    int RecordCount() const override { return static_cast<int>(m_titles.size()); }

    // Records count from 1 and the vector from 0, so record 1 reads m_titles[0]; a record of 0
    // would index out of range. The style must match the layout the list was built with, since the
    // title goes to column 6 in the single-line style and to column 2 in the other.
    void FillRow(DrawnList& list, int row, int record) override
    {
        const QString face = QString::fromUtf16(ProgramFont::SongTi);
        list.SetCellPicture(row, 1, m_icon);
        const QString& title = m_titles[static_cast<size_t>(record - 1)];
        if (m_style == Style::SingleLine) {
            list.SetCellText(row, 2, QStringLiteral("2024-03-04"), face, 10, false, Qt::black, false, false, false);
            list.SetCellText(row, 3, QStringLiteral("09:30:00"), face, 10, false, Qt::black, false, false, false);
            list.SetCellText(row, 4, QStringLiteral("每周提醒"), face, 10, false, Qt::black, false, false, false);
            list.SetCellText(row, 5, QStringLiteral("普通提醒"), face, 10, false, Qt::black, false, false, false);
            list.SetCellText(row, 6, title, face, 10, false, Qt::black, false, false, true);
        } else {
            list.SetCellText(row, 2, title, face, 12, true, Qt::blue, false, false, false);
            list.SetCellText(row, 3, QStringLiteral("2024-03-04 09:30:00"), face, 10, false, Qt::black, false, false,
                             false);
            list.SetCellText(row, 4, QStringLiteral("每周提醒"), face, 10, false, Qt::black, false, false, false);
            list.SetCellText(row, 5, QStringLiteral("普通提醒"), face, 10, false, Qt::black, false, false, false);
        }
        // The record number doubles as the row's id, so the selected id 500 set in BM_Refill means
        // record 500.
        list.SetRowId(row, record);
    }

private:
    Style m_style;
    QImage m_icon;
    std::vector<QString> m_titles;
};

// One refill of the reminder panel's page, at a new position each time as a wheel or
// thumb drag would ask.
void BM_Refill(benchmark::State& state)
{
    EnsureApplication();
    const Style style = static_cast<Style>(state.range(0));
    AnimationBox box;
    box.resize(1096, 588);
    DrawnList list;
    ReminderRows rows(style);
    DrawnListDriver driver(list, rows, &box);
    DrawnListLayout::Reminders(style).Build(list, &box, DrawnListLayout::PanelArea(1096, 588), 10);
    list.SetSelectedId(500);
    // One refill before the loop keeps the first fill of a new page out of the timing.
    driver.Refill(1);
    int position = 1;
    for (auto _ : state) {
        // Steps 37 records at a time: 1, 38, 75 and so on. The remainder keeps the position
        // between 37 and 99036, so even a page of 19 rows stays inside the 100,000 records.
        position = position % 99000 + 37;
        driver.Refill(position);
    }
    state.SetLabel(style == Style::SingleLine ? "single-line, 19 rows" : "multi-line, 10 rows");
}
BENCHMARK(BM_Refill)
    ->Arg(static_cast<int>(Style::SingleLine))
    ->Arg(static_cast<int>(Style::MultiLine))
    ->Unit(benchmark::kMicrosecond);

// Building the page, as a change of the list style does.
void BM_BuildList(benchmark::State& state)
{
    EnsureApplication();
    const Style style = static_cast<Style>(state.range(0));
    AnimationBox box;
    box.resize(1096, 588);
    DrawnList list;
    const DrawnListLayout layout = DrawnListLayout::Reminders(style);
    // The same list is built again on each pass, so from the second pass on the cost is that of
    // building over an existing page, as when a user switches styles.
    for (auto _ : state)
        layout.Build(list, &box, DrawnListLayout::PanelArea(1096, 588), 10);
    state.SetLabel(style == Style::SingleLine ? "single-line" : "multi-line");
}
BENCHMARK(BM_BuildList)
    ->Arg(static_cast<int>(Style::SingleLine))
    ->Arg(static_cast<int>(Style::MultiLine))
    ->Unit(benchmark::kMicrosecond);

} // namespace
