// The panel protocol on a test panel of reminders: refills, the scroll bar by pointer and
// wheel, the held scroll buttons, the selection across scrolling, and a list of 100,000
// records scrolled without creating or destroying an element.
#include "FilledList.h"
#include "ListTests.h"


#include <QFontMetrics>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace tavrin;
using namespace tavrin::test;

namespace {

using Style = DrawnListLayout::Style;

// The records are numbered from 1 and record n has the id 1000 + n, so an id read from a row tells
// which record it shows: 1041 in row 1 means scroll position 41.
struct TestPanel : FilledList
{
    using FilledList::FilledList;

    // The record shown in a row, by its id.
    int idInRow(int row) const { return list.RowIdOfElement(list.RowArea(row)); }
    // Worked out anew on each call, since the thumb moves with the scroll position. A test that
    // needs the old grip point must keep a copy.
    QPoint thumbCentre() const { return CentreOf(list, list.ThumbElement()); }
    QPoint rowCentre(int row) const { return CentreOf(list, list.RowArea(row)); }
    // A point on the track clear of the buttons and the thumb.
    static QPoint track(int y) { return {1071, y}; }
    // The ids in the set's own order. Comparing two such lists shows an element added, removed,
    // replaced under another id or moved within the set.
    std::vector<int> elementIds() const
    {
        std::vector<int> ids;
        for (const DrawnElement& element : list.Elements().Elements())
            ids.push_back(element.id);
        return ids;
    }
};

} // namespace

// Each test builds a panel of its own, so no scroll position or selection passes from one to the
// next. The pixel figures belong to the single-line panel of 300 records: the thumb's top travels
// 475 pixels down from y 21, while the position runs from 1 to 282.
class DrawnListDriverTest : public QObject
{
    Q_OBJECT

private slots:
    // The largest position is the record count - 19 + 1, but at least 1: 300 records give 282, 20
    // give 2, and 19, 5 or none give 1. The scroll bar shows only when it is above 1, and the
    // asked position is clamped into that range.
    void refillWritesOnePage_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("firstShown"); // position after clamping
        QTest::addColumn<int>("visibleRows");
        QTest::addColumn<int>("max");
        QTest::addColumn<bool>("scrollBar");
        QTest::newRow("first page of 300") << 300 << 1 << 1 << 19 << 282 << true;
        QTest::newRow("a middle page") << 300 << 140 << 140 << 19 << 282 << true;
        QTest::newRow("the last page") << 300 << 282 << 282 << 19 << 282 << true;
        QTest::newRow("beyond the end is the last page") << 300 << 5000 << 282 << 19 << 282 << true;
        QTest::newRow("before the start is the first") << 300 << -4 << 1 << 19 << 282 << true;
        QTest::newRow("fewer records than rows") << 5 << 3 << 1 << 5 << 1 << false;
        QTest::newRow("exactly one page") << 19 << 2 << 1 << 19 << 1 << false;
        QTest::newRow("one record more than a page") << 20 << 2 << 2 << 19 << 2 << true;
        QTest::newRow("no records") << 0 << 1 << 1 << 0 << 1 << false;
    }

    void refillWritesOnePage()
    {
        QFETCH(int, count);
        QFETCH(int, position);
        QFETCH(int, firstShown);
        QFETCH(int, visibleRows);
        QFETCH(int, max);
        QFETCH(bool, scrollBar);
        TestPanel panel(count);
        panel.driver.Refill(position);
        const DrawnElementSet& set = panel.list.Elements();
        // Rows count from 1 and all 19 are checked, because a refill must also hide the rows it
        // has no record for.
        for (int row = 1; row <= 19; ++row) {
            const bool shown = row <= visibleRows;
            QCOMPARE(set.IsElementVisible(panel.list.RowArea(row)), shown);
            QCOMPARE(set.IsElementVisible(panel.list.CellElement(row, 6)), shown);
            if (!shown) {
                QCOMPARE(panel.list.RowIdText(row), QString());
                // Past the last record there is nothing to compare, and the index below would run
                // off the vector.
                continue;
            }
            // Both numbers count from 1 and the vector from 0, hence the - 2: position 282 and row
            // 19 give index 299, the last of 300.
            const ListRecord& record = panel.rows.Records()[static_cast<size_t>(firstShown + row - 2)];
            QCOMPARE(panel.idInRow(row), record.id);
            QCOMPARE(panel.list.CellText(row, 2), record.date);
            QCOMPARE(panel.list.CellText(row, 6), record.title);
        }
        QCOMPARE(panel.list.ScrollPosition(), firstShown);
        QCOMPARE(panel.list.ScrollMax(), max);
        QCOMPARE(panel.list.IsScrollBarShown(), scrollBar);
        QCOMPARE(panel.driver.LastFirstRow(), max);
        // With a single position the thumb's place would be the fraction 0 / 0, so it has to rest
        // at the top instead.
        if (max == 1)
            QCOMPARE(panel.list.ThumbTop(), panel.list.ThumbTopMost()); // max = min = 1
    }

    void textEdgeCasesOnThePanel()
    {
        TestPanel panel(300);
        // The limit is counted in widths of a space, so n depends on the font found at run time,
        // and the expected texts are built from n rather than written out.
        const int n = (panel.list.ColumnWidth(6) - 5)
            / QFontMetrics(ProgramFont::Make(QStringLiteral("宋体"), 9)).horizontalAdvance(u' ');
        const QChar han(0x6C49);
        std::vector<ListRecord>& records = panel.rows.Records();
        records[0].title = QStringLiteral("周会纪要\r\n第二行不显示");
        records[1].title = QString(n, u'n');
        records[2].title = QString(n + 1, u'n');
        records[3].title = QStringLiteral("x") + QString(n, han); // the cut would fall inside 汉
        panel.driver.Refill(1);
        // The text is cut at the line feed, so the carriage return before it stays in the cell's
        // text.
        QCOMPARE(panel.list.CellText(1, 6), QStringLiteral("周会纪要\r"));
        QCOMPARE(panel.list.CellText(2, 6), QString(n, u'n'));
        // A title of n characters stays whole; one more and it is cut to n - 2 with three dots
        // added.
        QCOMPARE(panel.list.CellText(3, 6), QString(n - 2, u'n') + QStringLiteral("..."));
        // Each 汉 counts as two units and is never split. With n = 100 there is room for 98 units:
        // the x and 48 characters take 97, and the next would need two more.
        QCOMPARE(panel.list.CellText(4, 6), QStringLiteral("x") + QString((n - 3) / 2, han) + QStringLiteral("..."));
        // What is drawn is the first line alone.
        const DrawnElementSet& set = panel.list.Elements();
        const int cell = panel.list.CellElement(1, 6);
        // The height of a single line shows that neither the second line nor the leftover carriage
        // return takes up room.
        QCOMPARE(set.ElementHeight(cell), QFontMetrics(ProgramFont::Make(QStringLiteral("宋体"), 9)).height());
    }

    void trackClicks()
    {
        TestPanel panel(300);
        QSignalSpy presses(&panel.driver, &DrawnListDriver::rowPressed);
        Click(&panel.box, TestPanel::track(540)); // the track's very bottom
        QCOMPARE(panel.list.ScrollPosition(), 282);
        QCOMPARE(panel.idInRow(1), 1282);
        QVERIFY(!panel.list.IsTrackPressed());
        Click(&panel.box, TestPanel::track(1)); // its top
        QCOMPARE(panel.list.ScrollPosition(), 1);
        QCOMPARE(panel.idInRow(1), 1001);
        // The click puts the thumb's top 237 pixels down its travel: 271 - 13 - 21. That gives 237
        // / 475 * 281 + 1 = 141.2, so position 141.
        Click(&panel.box, TestPanel::track(21 + 237 + 13));
        QCOMPARE(panel.list.ScrollPosition(), static_cast<int>(237.0 / 475 * 281 + 1));
        // The thumb is then placed from the whole position, not from the click: 140 / 281 * 475 is
        // 236.6, so its top is 257, one pixel above the point asked for.
        QCOMPARE(panel.list.ThumbTop(), 21 + static_cast<int>((panel.list.ScrollPosition() - 1) / 281.0 * 475));
        QCOMPARE(presses.count(), 0);

        // A press on the track that ends off the list still scrolls to the release point.
        Press(&panel.box, TestPanel::track(300));
        // The press point alone would have given position 158, so 282 shows that the release
        // decides.
        Release(&panel.box, {1094, 570});
        QCOMPARE(panel.list.ScrollPosition(), 282);
        QVERIFY(!panel.list.IsTrackPressed());
    }

    void thumbDragRedrawsOnceThePointerRests()
    {
        TestPanel panel(300);
        const QPoint grip = panel.thumbCentre(); // 12 below the thumb's top
        Move(&panel.box, grip, false);
        Press(&panel.box, grip);
        QVERIFY(panel.list.IsThumbDragged());
        // Fills counts rows written, so one refill of a full page adds 19.
        const int fills = panel.rows.Fills();

        // A quick move of 100 pixels: the thumb follows although the pointer outran it.
        Move(&panel.box, grip + QPoint(0, 100));
        QVERIFY(panel.list.IsThumbDragged());
        QCOMPARE(panel.list.ThumbTop(), 121);
        // 100 / 475 * 281 + 1 is 60.2, so position 60. The position changes at once while the rows
        // still show the old page, and the two agree again only after DragSettled.
        const int position = static_cast<int>(100.0 / 475 * 281 + 1);
        QCOMPARE(panel.list.ScrollPosition(), position);
        QVERIFY(panel.driver.IsDragRedrawPending());
        QCOMPARE(panel.rows.Fills(), fills); // not redrawn while the pointer moves
        QCOMPARE(panel.idInRow(1), 1001);

        Move(&panel.box, grip + QPoint(0, 100)); // the same y again: nothing to do
        // Called directly, so the test does not have to wait for the pointer to rest in real time.
        panel.driver.DragSettled();
        QCOMPARE(panel.idInRow(1), 1000 + position);
        QCOMPARE(panel.rows.Fills(), fills + 19);
        panel.driver.DragSettled(); // no change since: no refill
        QCOMPARE(panel.rows.Fills(), fills + 19);

        Release(&panel.box, CentreOf(panel.list, panel.list.ThumbElement()));
        QVERIFY(!panel.list.IsThumbDragged());
        // Once released, the thumb no longer follows the pointer.
        Move(&panel.box, grip + QPoint(0, 300), false);
        QCOMPARE(panel.list.ScrollPosition(), position);
    }

    void leavingTheThumbEndsTheDrag()
    {
        TestPanel panel(300);
        const QPoint grip = panel.thumbCentre();
        Move(&panel.box, grip, false);
        Press(&panel.box, grip);
        QVERIFY(panel.list.IsThumbDragged());
        Move(&panel.box, {900, grip.y()}); // sideways off the thumb, onto a row
        QVERIFY(!panel.list.IsThumbDragged());
        Move(&panel.box, {900, grip.y() + 200});
        // The button is still down and the pointer is back in the thumb's column, yet a drag that
        // has ended does not resume.
        Move(&panel.box, {grip.x(), grip.y() + 250});
        QCOMPARE(panel.list.ScrollPosition(), 1);
        // The press began on the thumb, not on the track, so this release does not count as a
        // track click and the list stays where it is.
        Release(&panel.box, {grip.x(), grip.y() + 250});
        QCOMPARE(panel.list.ScrollPosition(), 1);

        // Dragging past the end of the travel leaves the thumb behind, which ends it too.
        Move(&panel.box, grip, false);
        Press(&panel.box, grip);
        // The thumb is moved first and only then compared with the pointer. It stops with its top
        // at 496, far above y 586, so the list reaches its last page and the drag still ends. In
        // the 100-pixel move above, the thumb caught up and the drag went on.
        Move(&panel.box, {grip.x(), 586});
        QCOMPARE(panel.list.ScrollPosition(), 282);
        QVERIFY(!panel.list.IsThumbDragged());
    }

    void wheelStepsOneRecord()
    {
        TestPanel panel(300);
        Wheel(&panel.box, panel.rowCentre(5), -120);
        QCOMPARE(panel.list.ScrollPosition(), 2);
        QCOMPARE(panel.idInRow(1), 1002);
        // One step down to 3 and one back to 2: each notch moves a single record whatever the
        // direction.
        Wheel(&panel.box, panel.rowCentre(5), -120);
        Wheel(&panel.box, panel.rowCentre(5), 120);
        QCOMPARE(panel.idInRow(1), 1002);
        Wheel(&panel.box, panel.rowCentre(5), 120);
        Wheel(&panel.box, panel.rowCentre(5), 120); // already at the top
        QCOMPARE(panel.list.ScrollPosition(), 1);
        QCOMPARE(panel.idInRow(1), 1001);
    }

    void heldScrollButtonsRepeat()
    {
        TestPanel panel(300);
        const QPoint down = CentreOf(panel.list, panel.list.DownButtonElement());
        Press(&panel.box, down);
        QCOMPARE(panel.idInRow(1), 1002); // one row at once
        QVERIFY(panel.driver.IsRepeating());
        // The ticks are called by hand, which keeps the result independent of elapsed time. The
        // press has already moved one row, and these ticks only use up the delay.
        for (int tick = 1; tick <= DrawnListDriver::RepeatDelayTicks; ++tick)
            panel.driver.RepeatTick();
        QCOMPARE(panel.list.ScrollPosition(), 2); // six ticks of waiting
        panel.driver.RepeatTick();
        QCOMPARE(panel.idInRow(1), 1003);
        panel.driver.RepeatTick();
        QCOMPARE(panel.idInRow(1), 1004);
        Release(&panel.box, down);
        QVERIFY(!panel.driver.IsRepeating());

        // Up from the second-to-last page: the repeat stops at the top.
        const QPoint up = CentreOf(panel.list, panel.list.UpButtonElement());
        // From position 3 the press goes to 2 at once, six ticks wait and the seventh reaches 1.
        // The repeat is still on then: it ends with the next tick, which finds nothing left to
        // scroll.
        panel.driver.Refill(3);
        Press(&panel.box, up);
        QCOMPARE(panel.list.ScrollPosition(), 2);
        for (int tick = 0; tick < 7; ++tick)
            panel.driver.RepeatTick();
        QCOMPARE(panel.list.ScrollPosition(), 1);
        QVERIFY(panel.driver.IsRepeating());
        panel.driver.RepeatTick();
        QVERIFY(!panel.driver.IsRepeating());
        QCOMPARE(panel.idInRow(1), 1001);
        Release(&panel.box, up);

        // A quick second click, which arrives as a double click, counts as a second press.
        Click(&panel.box, down);
        // From the top, the first click goes to 2 and the second to 3. If the double click were
        // not taken as a press, the list would stop at 2.
        SecondClick(&panel.box, down);
        QCOMPARE(panel.list.ScrollPosition(), 3);
        QVERIFY(!panel.driver.IsRepeating());
    }

    void selectionFollowsItsRecord()
    {
        TestPanel panel(300);
        QSignalSpy presses(&panel.driver, &DrawnListDriver::rowPressed);
        const DrawnElementSet& set = panel.list.Elements();
        const int highlight = panel.list.HighlightElement();
        Click(&panel.box, panel.rowCentre(3));
        QCOMPARE(panel.list.SelectedId(), 1003);
        QCOMPARE(presses.count(), 1);
        QCOMPARE(presses.at(0).at(0).toInt(), 1003);
        QVERIFY(set.IsElementVisible(highlight));

        // Three steps bring the list to position 4, so record 3 is just above the first row.
        for (int step = 0; step < 3; ++step)
            Wheel(&panel.box, panel.rowCentre(3), -120);
        QCOMPARE(panel.idInRow(1), 1004);
        QVERIFY(!set.IsElementVisible(highlight)); // scrolled out: hidden
        QCOMPARE(panel.list.SelectedId(), 1003); // but still selected

        Wheel(&panel.box, panel.rowCentre(3), 120);
        QVERIFY(set.IsElementVisible(highlight)); // back on row 1, where record 3 now is
        QCOMPARE(set.ElementTop(highlight), set.ElementTop(panel.list.RowArea(1)));
        Wheel(&panel.box, panel.rowCentre(3), 120);
        QCOMPARE(set.ElementTop(highlight), set.ElementTop(panel.list.RowArea(2)));
    }

    void hiddenRowsForgetTheirIds()
    {
        TestPanel panel(30);
        // The list is shortened in stages so that row 15 holds a real id, last 1016 at position 2,
        // before it is hidden. An id left behind would then show up in the checks below.
        panel.driver.Refill(12); // the last page: rows 1 … 19 hold records 12 … 30
        std::vector<ListRecord>& records = panel.rows.Records();
        records.resize(25);
        panel.driver.Refill(7);
        QCOMPARE(panel.idInRow(19), 1025);
        records.resize(20);
        panel.driver.Refill(7); // clamped to 2; rows 1 … 19 hold records 2 … 20
        QCOMPARE(panel.list.ScrollPosition(), 2);
        records.resize(10);
        panel.driver.Refill();
        QCOMPARE(panel.list.RowIdText(15), QString());
        QVERIFY(!panel.list.IsScrollBarShown());

        // Shown again, a row has no id until SetRowId names it.
        panel.list.SetRowVisible(15, true);
        QCOMPARE(panel.list.RowIdText(15), QString());
        QCOMPARE(panel.list.RowIdOfElement(panel.list.RowArea(15)), -1);
        // No record has the id 77: the lookup answers with what the row was given and does not
        // consult the records.
        panel.list.SetRowId(15, 77);
        QCOMPARE(panel.list.RowIdOfElement(panel.list.RowArea(15)), 77);
    }

    void rowMenuAndDoubleClick()
    {
        TestPanel panel(8);
        QSignalSpy menus(&panel.driver, &DrawnListDriver::rowMenuRequested);
        QSignalSpy doubles(&panel.driver, &DrawnListDriver::rowDoubleClicked);
        Click(&panel.box, panel.rowCentre(4), Qt::RightButton);
        QCOMPARE(menus.count(), 1);
        QCOMPARE(menus.at(0).at(0).toInt(), 1004);
        // The menu's place is given in screen coordinates, not in those of the canvas.
        QCOMPARE(menus.at(0).at(1).toPoint(), panel.box.mapToGlobal(panel.rowCentre(4)));
        QCOMPARE(panel.list.SelectedId(), 1004);

        // Eight records leave rows 9 to 19 empty and the scroll bar hidden. Clicks there must
        // neither ask for a menu nor disturb the selection.
        Click(&panel.box, panel.rowCentre(12), Qt::RightButton); // an empty row
        Click(&panel.box, {1083, 450}, Qt::RightButton); // the hidden track
        QCOMPARE(menus.count(), 1);
        QCOMPARE(panel.list.SelectedId(), 1004);

        Click(&panel.box, panel.rowCentre(6));
        SecondClick(&panel.box, panel.rowCentre(6));
        QCOMPARE(doubles.count(), 1);
        QCOMPARE(doubles.at(0).at(0).toInt(), 1006);
        // The same holds for a double click: an empty row has no record to report, so the count
        // stays at 1.
        Click(&panel.box, panel.rowCentre(15));
        SecondClick(&panel.box, panel.rowCentre(15));
        QCOMPARE(doubles.count(), 1);
    }

    void scrollingAHundredThousandRecordsOnlyRelabels_data()
    {
        QTest::addColumn<int>("style");
        QTest::newRow("single-line") << static_cast<int>(Style::SingleLine);
        QTest::newRow("multi-line") << static_cast<int>(Style::MultiLine);
    }

    // Compares the canvas's object count and the element ids with those taken right after
    // construction, following each way of scrolling: wheel, thumb and track. The page size is read
    // from the list because it differs between the two styles.
    void scrollingAHundredThousandRecordsOnlyRelabels()
    {
        QFETCH(int, style);
        auto panel = std::make_unique<TestPanel>(100000, static_cast<Style>(style));
        const int perPage = panel->list.RowsPerPage();
        const int objects = panel->box.ObjectCount();
        const std::vector<int> ids = panel->elementIds();
        const auto unchanged = [&] { return panel->box.ObjectCount() == objects && panel->elementIds() == ids; };

        for (int step = 0; step < 40; ++step)
            Wheel(&panel->box, panel->rowCentre(2), -120);
        QCOMPARE(panel->idInRow(1), 1041);
        QVERIFY(unchanged());

        const QPoint grip = panel->thumbCentre();
        Move(&panel->box, grip, false);
        Press(&panel->box, grip);
        // Settling after each move forces a refill at each stop, which a real drag would mostly
        // skip. The last stop is 294 pixels down, as 42 steps of 7 fit into 300; in the
        // single-line style that is about record 61,900, well past the 50,000 asked for below.
        for (int y = grip.y(); y <= grip.y() + 300; y += 7) {
            Move(&panel->box, {grip.x(), y});
            panel->driver.DragSettled();
        }
        Release(&panel->box, panel->thumbCentre());
        const int position = panel->list.ScrollPosition();
        QVERIFY(position > 50000);
        QCOMPARE(panel->idInRow(1), 1000 + position);
        // The last row is checked as well as the first, so the whole page must have been rewritten
        // for the new position.
        QCOMPARE(panel->idInRow(perPage), 1000 + position + perPage - 1);
        QVERIFY(unchanged());

        Click(&panel->box, TestPanel::track(540));
        QCOMPARE(panel->idInRow(perPage), 1000 + 100000);
        QVERIFY(unchanged());
    }
};

// A plain function instead of QTEST_MAIN, which would define main() and so allow only one test
// class per program. The result is 0 when all tests pass.
int RunDrawnListDriverTest(int argc, char** argv)
{
    DrawnListDriverTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "DrawnListDriverTest.moc"
