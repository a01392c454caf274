// The four lists' layouts, built as their panels build them.
#include "ListTests.h"

#include "ui/AnimationBox.h"
#include "ui/list/DrawnList.h"
#include "ui/list/DrawnListLayout.h"

#include <QTest>

using namespace tavrin;

namespace {

using Style = DrawnListLayout::Style;

} // namespace

// Lets a whole layout travel through the data table and QFETCH; it has to stand at global scope
// and before the first use of the type there.
Q_DECLARE_METATYPE(tavrin::DrawnListLayout)

class DrawnListLayoutTest : public QObject
{
    Q_OBJECT

private slots:
    // Expected row counts follow from the heights: 542 / 54 gives 10 rows, 542 / 27 gives 20
    // strips of which the header takes one, and 255 / 28 gives 9. Text positions and titles start
    // at column 2, since column 1 is the picture.
    void layoutsPlaceTheirColumns_data()
    {
        QTest::addColumn<DrawnListLayout>("layout");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("rowHeight");
        QTest::addColumn<bool>("header");
        QTest::addColumn<QRect>("picture"); // row 1's picture cell, relative to the rows' top
        QTest::addColumn<QList<QPoint>>("texts"); // text cells of row 1, relative to the rows' top
        QTest::addColumn<QStringList>("titles");

        const QRect panel = DrawnListLayout::PanelArea(1096, 588);
        const QStringList none;
        QTest::newRow("reminders, multi-line")
            << DrawnListLayout::Reminders(Style::MultiLine) << panel << 10 << 54 << false << QRect(1, 4, 48, 48)
            << QList<QPoint>{{55, 10}, {55, 33}, {260, 33}, {380, 33}} << none;
        QTest::newRow("reminders, single-line")
            << DrawnListLayout::Reminders(Style::SingleLine) << panel << 19 << 27 << true << QRect(1, 2, 24, 24)
            << QList<QPoint>{{30, 8}, {133, 8}, {220, 8}, {310, 8}, {460, 8}}
            << QStringList{QStringLiteral("提醒日期"), QStringLiteral("提醒时间"), QStringLiteral("提醒方式"),
                           QStringLiteral("提醒类型"), QStringLiteral("提醒标题")};
        QTest::newRow("notes, multi-line")
            << DrawnListLayout::Notes(Style::MultiLine) << panel << 10 << 54 << false << QRect(1, 4, 48, 48)
            << QList<QPoint>{{55, 10}, {55, 33}, {210, 33}} << none;
        QTest::newRow("notes, single-line")
            << DrawnListLayout::Notes(Style::SingleLine) << panel << 19 << 27 << true << QRect(1, 2, 24, 23)
            << QList<QPoint>{{30, 8}, {133, 8}, {300, 8}}
            << QStringList{QStringLiteral("日期"), QStringLiteral("类型"), QStringLiteral("标题")};
        QTest::newRow("contacts, multi-line")
            << DrawnListLayout::Contacts(Style::MultiLine) << panel << 10 << 54 << false << QRect(1, 4, 48, 48)
            << QList<QPoint>{{55, 10}, {260, 10}, {520, 10}, {800, 10}, {55, 33}, {260, 33}, {520, 33}} << none;
        QTest::newRow("contacts, single-line")
            << DrawnListLayout::Contacts(Style::SingleLine) << panel << 19 << 27 << true << QRect(1, 2, 24, 23)
            << QList<QPoint>{{30, 8}, {160, 8}, {320, 8}, {560, 8}, {820, 8}}
            << QStringList{QStringLiteral("姓名"), QStringLiteral("分组"), QStringLiteral("手机"),
                           QStringLiteral("电话"), QStringLiteral("传真")};
        QTest::newRow("today's reminders") << DrawnListLayout::TodayReminders() << DrawnListLayout::TodayArea(480, 360)
                                           << 9 << 28 << false << QRect(2, 4, 24, 23) << QList<QPoint>{{32, 8}} << none;
    }

    void layoutsPlaceTheirColumns()
    {
        QFETCH(DrawnListLayout, layout);
        QFETCH(QRect, area);
        QFETCH(int, rows);
        QFETCH(int, rowHeight);
        QFETCH(bool, header);
        QFETCH(QRect, picture);
        QFETCH(QList<QPoint>, texts);
        QFETCH(QStringList, titles);
        AnimationBox box;
        // QRect's right and bottom are the last pixels inside, so for the panel area this gives
        // 1095 + 1 by 541 + 47, the 1096 x 588 of the panel.
        box.resize(area.right() + 1, area.bottom() + 47);
        DrawnList list;
        QCOMPARE(layout.Build(list, &box, area, 10), rows);
        // Also guards the loops below: texts.at(c - 2) would run past the end if there were more
        // columns than texts.
        QCOMPARE(list.Columns(), static_cast<int>(texts.size()) + 1);
        QCOMPARE(list.RowHeight(), rowHeight);
        QCOMPARE(list.HasHeader(), header);
        QCOMPARE(QRect(list.Left(), list.Top(), list.Width(), list.Height()), area);

        const DrawnElementSet& set = list.Elements();
        const int rowsTop = area.top() + (header ? rowHeight : 0);
        // A 48 pixel source shows whether the cell imposes its own size: in the single-line
        // reminders it must come out 24 x 24.
        QImage icon(48, 48, QImage::Format_ARGB32_Premultiplied);
        icon.fill(Qt::darkCyan);
        // An error in the row step grows with the row number, so the last row shows what the first
        // can't: row 19 of the single-line lists must start at 27 + 27 * 18 = 513.
        for (const int row : {1, rows}) {
            const int top = rowsTop + rowHeight * (row - 1);
            list.SetCellPicture(row, 1, icon);
            const int cell = list.CellElement(row, 1);
            QCOMPARE(QRect(set.ElementLeft(cell), set.ElementTop(cell) - top, set.ElementWidth(cell),
                           set.ElementHeight(cell)),
                     picture);
            for (int c = 2; c <= list.Columns(); ++c) {
                const int text = list.CellElement(row, c);
                QCOMPARE(QPoint(set.ElementLeft(text), set.ElementTop(text) - top), texts.at(c - 2));
            }
        }
        // Header titles: "宋体" at the list font size, centred in their columns.
        for (int c = 2; c <= list.Columns(); ++c) {
            // value() gives an empty string past the end, so lists without a header are expected
            // to have empty titles.
            QCOMPARE(list.HeaderTitleText(c), titles.value(c - 2));
            if (!header)
                continue;
            const int title = list.HeaderTitle(c);
            // 2 pixels of slack cover the halves lost in integer division and the 1 pixel shift of
            // centred text. Column 2 of the single-line reminders has its centre at 27 + 103 / 2 =
            // 78.
            const int centre = set.ElementLeft(title) + set.ElementWidth(title) / 2;
            QVERIFY(qAbs(centre - (list.ColumnLeft(c) + list.ColumnWidth(c) / 2)) <= 2);
            QVERIFY(set.ElementTop(title) > area.top()
                    && set.ElementTop(title) + set.ElementHeight(title) <= rowsTop + 2);
        }
        if (header) {
            // Build used size 10; setting the titles again at 11 must enlarge them and keep their
            // text.
            const int small = set.ElementHeight(list.HeaderTitle(2));
            layout.SetHeaderTitles(list, 11);
            QVERIFY(set.ElementHeight(list.HeaderTitle(2)) > small);
            QCOMPARE(list.HeaderTitleText(2), titles.first());
        }
    }

    void listAreas()
    {
        // The panel keeps 588 - 542 = 46 pixels free below its list; today's window keeps 83 above
        // and 360 - 83 - 255 = 22 below.
        QCOMPARE(DrawnListLayout::PanelArea(1096, 588), QRect(0, 0, 1096, 542));
        QCOMPARE(DrawnListLayout::TodayArea(480, 360), QRect(0, 83, 480, 255));
    }
};

// Returns 0 when nothing failed. The caller must have created a QApplication, because the tests
// build widgets.
int RunDrawnListLayoutTest(int argc, char** argv)
{
    DrawnListLayoutTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "DrawnListLayoutTest.moc"
