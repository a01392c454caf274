// The drawn list on its own: the page it builds, its column geometry, text fitting,
// scrolling arithmetic, selection and pointer events.
#include "ListTestPanel.h"
#include "ListTests.h"

#include "base/ByteText.h"
#include "ui/SkinPicture.h"
#include "ui/list/DrawnList.h"

#include <QFontMetrics>
#include <QTest>

using namespace tavrin;
using namespace tavrin::test;

namespace {

const QString SongTi = QString::fromUtf16(ProgramFont::SongTi);

// The single-line reminder list as the panel builds it: 19 rows of 27 under a header.
struct SingleLineList
{
    // Declared before the list so that it is destroyed after it; the list's elements live in this
    // box.
    AnimationBox box;
    DrawnList list;
    SingleLineList()
    {
        box.resize(1096, 588);
        list.CreateList(&box, 19, 6, 0, 0, 1096, 542, 27, true);
        // Left edges of the text cells in columns 2 to 6. The column borders lie 3 pixels further
        // left, at 27, 130, 217, 307 and 457, and later expectations are computed from those.
        const int xs[] = {30, 133, 220, 310, 460};
        list.PlaceColumn(1, 1, 2, 24, true, 24);
        for (int c = 2; c <= 6; ++c)
            list.PlaceColumn(c, xs[c - 2], 8);
    }
};

// Joins the elements' names, dropping repeats but keeping the order of first appearance, so one
// comparison can show that several elements share a single name.
QString Names(const DrawnList& list, const std::vector<int>& ids)
{
    QStringList names;
    for (const int id : ids)
        names << list.Elements().ElementName(id);
    names.removeDuplicates();
    return names.join(u',');
}

} // namespace

class DrawnListTest : public QObject
{
    Q_OBJECT

private slots:
    // The scroll height is the row height times the rows, plus one strip when there is a header:
    // 20 * 27 = 540, though the list was given 542. The element count is written as a sum so that
    // a mismatch can be traced to a group of elements.
    void createListBuildsThePage_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("rowHeight");
        QTest::addColumn<bool>("header");
        QTest::addColumn<int>("expectedRows");
        QTest::addColumn<int>("scrollHeight");
        // highlight + lines + header (background, vertical lines, titles) + cells + row areas
        // + track, buttons and thumb + measuring element
        QTest::addColumn<int>("elements");
        // 21 lines are the tops of 19 rows, the page's bottom edge and the header's top edge; 5
        // vertical lines separate 6 columns, and 114 is 19 * 6 cells.
        QTest::newRow("single-line with header")
            << 19 << 6 << 0 << 1096 << 542 << 27 << true << 19 << 540 << 1 + 21 + (1 + 5 + 6) + 114 + 19 + 4 + 1;
        QTest::newRow("multi-line") << 10 << 5 << 0 << 1096 << 542 << 54 << false << 10 << 540
                                    << 1 + 11 + 50 + 10 + 4 + 1;
        QTest::newRow("today's window") << 9 << 2 << 83 << 480 << 255 << 28 << false << 9 << 252
                                        << 1 + 10 + 18 + 9 + 4 + 1;
        // With 0 rows asked for, the count comes from the height: 300 / 28 gives 10, and the 20
        // pixels left over stay outside the scroll bar.
        QTest::newRow("rows from the height")
            << 0 << 2 << 0 << 400 << 300 << 28 << false << 10 << 280 << 1 + 11 + 20 + 10 + 4 + 1;
    }

    // The box starts empty, so its object count is exactly what CreateList added. With a header
    // the rows begin one row height below the list's top.
    void createListBuildsThePage()
    {
        QFETCH(int, rows);
        QFETCH(int, columns);
        QFETCH(int, top);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, rowHeight);
        QFETCH(bool, header);
        QFETCH(int, expectedRows);
        QFETCH(int, scrollHeight);
        QFETCH(int, elements);
        AnimationBox box;
        DrawnList list;
        QCOMPARE(list.CreateList(&box, rows, columns, 0, top, width, height, rowHeight, header), expectedRows);
        QCOMPARE(list.RowsPerPage(), expectedRows);
        QCOMPARE(box.ObjectCount(), elements);
        const DrawnElementSet& set = list.Elements();
        const int rowsTop = header ? top + rowHeight : top;

        // Lines: the top edge of every row faint, the page's bottom edge (and the header's
        // top edge) opaque, all the list's width.
        for (int i = 1; i <= expectedRows; ++i) {
            QCOMPARE(set.ElementTop(list.HorizontalLine(i)), rowsTop + rowHeight * (i - 1));
            QCOMPARE(box.ObjectTransparency(list.HorizontalLine(i)), 30);
        }
        QCOMPARE(set.ElementTop(list.HorizontalLine(expectedRows + 1)), rowsTop + rowHeight * expectedRows);
        QCOMPARE(box.ObjectTransparency(list.HorizontalLine(expectedRows + 1)), 0);
        QCOMPARE(set.ElementWidth(list.HorizontalLine(expectedRows + 1)), width);
        // Line rows + 2 is the header's top edge; without a header there is no such element and
        // the id is 0.
        QCOMPARE(list.HorizontalLine(expectedRows + 2) != 0, header);
        if (header) {
            QCOMPARE(set.ElementTop(list.HorizontalLine(expectedRows + 2)), top);
            QCOMPARE(box.ObjectTransparency(list.HorizontalLine(expectedRows + 2)), 0);
            QCOMPARE(set.ElementName(list.HeaderBackgroundElement()), QStringLiteral("表头背景"));
            QCOMPARE(QSize(set.ElementWidth(list.HeaderBackgroundElement()),
                           set.ElementHeight(list.HeaderBackgroundElement())),
                     QSize(width, rowHeight - 1));
            QCOMPARE(set.ElementHeight(list.VerticalLine(1)), height);
            // Vertical lines stand between columns, so none follows the last column and 0 comes
            // back.
            QCOMPARE(list.VerticalLine(columns), 0);
        }

        // Row areas: clickable, named "透明背景" until bound, one pixel inside the row.
        QCOMPARE(Names(list, {list.RowArea(1), list.RowArea(expectedRows), list.HighlightElement()}),
                 QStringLiteral("透明背景"));
        // Leaving the row's first pixel free keeps the horizontal line clear of the clickable
        // area.
        QCOMPARE(set.ElementTop(list.RowArea(2)), rowsTop + rowHeight + 1);
        QCOMPARE(QSize(set.ElementWidth(list.RowArea(2)), set.ElementHeight(list.RowArea(2))),
                 QSize(width, rowHeight - 1));
        QVERIFY(!set.IsElementVisible(list.HighlightElement()));
        QCOMPARE(list.SelectedId(), -1);

        // Scroll bar along the right edge.
        const int x = width - 26;
        // The track begins one pixel below the list's top and is as high as the rows and header
        // together, 1 to 540 in the single-line list.
        QCOMPARE(QRect(set.ElementLeft(list.TrackElement()), set.ElementTop(list.TrackElement()),
                       set.ElementWidth(list.TrackElement()), set.ElementHeight(list.TrackElement())),
                 QRect(x, top + 1, 26, scrollHeight));
        QCOMPARE(box.ObjectTransparency(list.TrackElement()), 80);
        // Buttons are 20 pixels wide and centred in the 26 of the track, hence the offset 3.
        QCOMPARE(QPoint(set.ElementLeft(list.UpButtonElement()), set.ElementTop(list.UpButtonElement())),
                 QPoint(x + 3, top + 1));
        QCOMPARE(QPoint(set.ElementLeft(list.DownButtonElement()), set.ElementTop(list.DownButtonElement())),
                 QPoint(x + 3, top + scrollHeight - 20));
        // The thumb's highest place is right under the up button: 1 + 20.
        QCOMPARE(list.ThumbTopMost(), top + 21);
        QCOMPARE(list.ThumbTop(), top + 21);
        // Travel is what the track leaves after two buttons of 20 and the thumb's 25: 540 - 65 =
        // 475, the figure the scrolling tests build on.
        QCOMPARE(list.ThumbTravel(), scrollHeight - 65);
        QCOMPARE(QSize(set.ElementWidth(list.ThumbElement()), set.ElementHeight(list.ThumbElement())), QSize(20, 25));
        // Parked off the page, so that the text it measures isn't seen.
        QCOMPARE(QPoint(set.ElementLeft(list.MeasuringElement()), set.ElementTop(list.MeasuringElement())),
                 QPoint(-100, -100));
        QCOMPARE(set.ElementName(list.MeasuringElement()), QStringLiteral("字体测试"));
        QCOMPARE(Names(list,
                       {list.TrackElement(), list.ThumbElement(), list.UpButtonElement(), list.DownButtonElement()}),
                 QStringLiteral("滚动背景,滚动按钮,上滑按钮,下滑按钮"));
    }

    // Elements that don't belong to the list are put in the box before and after it is built, to
    // show that removal goes by ownership and not by clearing the box or a range of ids.
    void destroyListRemovesOnlyTheListsElements()
    {
        AnimationBox box;
        const int before = box.CreateObject(QStringLiteral("窗口按钮"), 5, 5);
        DrawnList list;
        list.DestroyList(); // never built: nothing happens
        QCOMPARE(box.ObjectCount(), 1);

        list.CreateList(&box, 10, 5, 0, 0, 1096, 542, 54, false);
        const int multi = box.ObjectCount();
        list.CreateList(&box, 19, 6, 0, 0, 1096, 542, 27, true);
        list.CreateList(&box, 10, 5, 0, 0, 1096, 542, 54, false);
        QCOMPARE(box.ObjectCount(), multi); // a rebuild leaves nothing of the old page behind
        const int after = box.CreateObject(QStringLiteral("另一个"), 5, 5);

        list.DestroyList();
        QCOMPARE(box.ObjectCount(), 2);
        QVERIFY(box.HasObject(before));
        QVERIFY(box.HasObject(after));
        QVERIFY(!list.IsBuilt());
        QVERIFY(list.Elements().Elements().empty());
    }

    // Checks where columns begin and end. A column runs from its own line to the next; the first
    // begins at the list's left edge and the last ends at the scroll bar.
    void columnGeometry()
    {
        SingleLineList page;
        const DrawnList& list = page.list;
        const DrawnElementSet& set = list.Elements();
        // The vertical line of column c sits 3 pixels left of its cells.
        QCOMPARE(set.ElementLeft(list.VerticalLine(1)), 27);
        QCOMPARE(set.ElementLeft(list.VerticalLine(5)), 457);
        const int lefts[] = {0, 27, 130, 217, 307, 457};
        // Differences between neighbouring lefts, such as 130 - 27 = 103; the last is 1096 - 26 -
        // 457 = 613, which the fitting and centring tests use.
        const int widths[] = {27, 103, 87, 90, 150, 1096 - 26 - 457};
        for (int c = 1; c <= 6; ++c) {
            QCOMPARE(list.ColumnLeft(c), lefts[c - 1]);
            QCOMPARE(list.ColumnWidth(c), widths[c - 1]);
        }
        QCOMPARE(list.LineTop(0), 0);
        QCOMPARE(list.LineTop(1), 27);
        QCOMPARE(list.LineTop(20), 540);
        // Cells follow their column down the rows; the picture column is stretched from 48.
        QCOMPARE(QPoint(set.ElementLeft(list.CellElement(3, 4)), set.ElementTop(list.CellElement(3, 4))),
                 QPoint(220, 27 + 8 + 54));
        page.list.SetCellPicture(2, 1, StateIcon(0));
        QCOMPARE(QSize(set.ElementWidth(list.CellElement(2, 1)), set.ElementHeight(list.CellElement(2, 1))),
                 QSize(24, 24));

        // Without a header the columns still start 3 pixels left of their cells.
        AnimationBox box;
        DrawnList today;
        today.CreateList(&box, 9, 2, 0, 83, 480, 255, 28, false);
        today.PlaceColumn(1, 2, 4, 24, true, 23);
        today.PlaceColumn(2, 32, 8);
        QCOMPARE(today.ColumnLeft(2), 29);
        QCOMPARE(today.ColumnWidth(2), 480 - 26 - 29);
        QCOMPARE(today.ColumnWidth(1), 29);
        QCOMPARE(today.LineTop(0), 83);
        QCOMPARE(today.LineTop(1), 83);
    }

    // Lengths count bytes, two for a Chinese character and one for ASCII. Text longer than n bytes
    // is cut to n - 2 and gets three dots. With a space 6 pixels wide, n would be 608 / 6 = 101,
    // and 102 letters would become 99 and the dots.
    void cellTextFitting_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("fit");
        QTest::addColumn<QString>("shown");
        // The title column of the single-line list holds n = (613 - 5) div space bytes; the
        // rows below are written in terms of n, which the test works out from the font.
        const int n = (613 - 5) / QFontMetrics(ProgramFont::Make(SongTi, 9)).horizontalAdvance(u' ');
        const QChar zhong(0x4E2D);
        QTest::newRow("short text whole") << QStringLiteral("取快递") << true << QStringLiteral("取快递");
        QTest::newRow("exactly n bytes whole") << QString(n, u'a') << true << QString(n, u'a');
        QTest::newRow("n + 1 bytes: n - 2 bytes and ...")
            << QString(n + 1, u'a') << true << QString(n - 2, u'a') + QStringLiteral("...");
        // n - 2 bytes are available: one for the a, the rest for pairs. With n = 100 that is 97 /
        // 2 = 48 characters, 97 bytes in all; the odd byte left is dropped rather than filled with
        // half a character.
        QTest::newRow("no split double-byte character")
            << QStringLiteral("a") + QString(n, zhong) << true
            << QStringLiteral("a") + QString((n - 3) / 2, zhong) + QStringLiteral("...");
        QTest::newRow("double-byte text of n bytes whole") << QString(n / 2, zhong) << true << QString(n / 2, zhong);
        // Text ends at a line break that lies within the column. The LF goes, but the CR stays as
        // the last character.
        QTest::newRow("CR LF within the column: first line, CR kept last")
            << QStringLiteral("第一行\r\n第二行") << true << QStringLiteral("第一行\r");
        QTest::newRow("CR LF beyond the column: cut with ...")
            << QString(n + 4, u'x') + QStringLiteral("\r\ny") << true << QString(n - 2, u'x') + QStringLiteral("...");
        // The break needs both its bytes inside the column: n - 1 letters and CR LF make n + 1
        // bytes, too many.
        QTest::newRow("CR LF at byte n: cut with ...")
            << QString(n - 1, u'x') + QStringLiteral("\r\ny") << true << QString(n - 2, u'x') + QStringLiteral("...");
        // n - 2 letters and CR LF make n bytes, the longest first line that avoids the dots.
        QTest::newRow("CR LF just inside the column")
            << QString(n - 2, u'x') + QStringLiteral("\r\ny") << true << QString(n - 2, u'x') + QStringLiteral("\r");
        QTest::newRow("without fit the text stays whole") << QString(n + 10, u'a') << false << QString(n + 10, u'a');
    }

    void cellTextFitting()
    {
        QFETCH(QString, text);
        QFETCH(bool, fit);
        QFETCH(QString, shown);
        SingleLineList page;
        page.list.SetCellText(4, 6, text, SongTi, 9, false, Qt::black, false, false, fit);
        QCOMPARE(page.list.CellText(4, 6), shown);
    }

    // The measured space is kept with the list, so a change of font size has to measure anew;
    // otherwise the column would be cut by the wrong n.
    void fittingMeasuresOneSpacePerFontSize()
    {
        SingleLineList page;
        DrawnList& list = page.list;
        const int measuring = list.MeasuringElement();
        list.SetCellText(1, 2, QStringLiteral("不量"), SongTi, 9, false, Qt::black, false, false, false);
        QCOMPARE(list.SpaceWidth(), 0); // unfitted texts measure nothing
        list.SetCellText(1, 6, QStringLiteral("标题"), SongTi, 11, false, Qt::black, false, false, true);
        QCOMPARE(list.Elements().ElementText(measuring), QStringLiteral(" "));
        QCOMPARE(list.SpaceWidth(), QFontMetrics(ProgramFont::Make(SongTi, 11)).horizontalAdvance(u' '));
        // The same rule as at size 9, now with the wider space of size 11: n11 + 1 letters are cut
        // here and fit whole at size 9 further down.
        const int n11 = (613 - 5) / list.SpaceWidth();
        list.SetCellText(2, 6, QString(n11 + 1, u'b'), SongTi, 11, false, Qt::black, false, false, true);
        QCOMPARE(list.CellText(2, 6), QString(n11 - 2, u'b') + QStringLiteral("..."));
        // Back at size 9 the space is measured again and the column takes more bytes.
        list.SetCellText(3, 6, QString(n11 + 1, u'b'), SongTi, 9, false, Qt::black, false, false, true);
        QCOMPARE(list.SpaceWidth(), QFontMetrics(ProgramFont::Make(SongTi, 9)).horizontalAdvance(u' '));
        QCOMPARE(list.CellText(3, 6), QString(n11 + 1, u'b'));
        QCOMPARE(list.Elements().ElementLeft(measuring), -100);
    }

    // Centred texts are shifted by 1 pixel right and 2 down from the exact middle. Column 3 starts
    // at 130 and is 87 wide, so a text 48 wide would start at 130 + 19 + 1 = 150.
    void cellTextCentring()
    {
        SingleLineList page;
        DrawnList& list = page.list;
        const DrawnElementSet& set = list.Elements();
        const int cell = list.CellElement(5, 3);
        list.SetCellText(5, 3, QStringLiteral("09:30:00"), SongTi, 9, false, Qt::black, true, true, false);
        const int w = set.ElementWidth(cell);
        const int h = set.ElementHeight(cell);
        QCOMPARE(set.ElementLeft(cell), 130 + (87 - w) / 2 + 1);
        // Row 5 begins at 27 * 5 = 135, since the header takes the first strip; a text 13 high
        // would be placed at 135 + 7 + 2 = 144.
        QCOMPARE(set.ElementTop(cell), list.LineTop(5) + (27 - h) / 2 + 2);
        // Without centring the cell stays where its column put it.
        list.SetCellText(6, 3, QStringLiteral("09:30:00"), SongTi, 9, false, Qt::black, false, false, false);
        QCOMPARE(QPoint(set.ElementLeft(list.CellElement(6, 3)), set.ElementTop(list.CellElement(6, 3))),
                 QPoint(133, list.LineTop(6) + 8));

        list.SetHeaderTitle(6, QStringLiteral("提醒标题"), SongTi, 10, false, Qt::black, true, true);
        const int title = list.HeaderTitle(6);
        QCOMPARE(list.HeaderTitleText(6), QStringLiteral("提醒标题"));
        QCOMPARE(set.ElementLeft(title), 457 + (613 - set.ElementWidth(title)) / 2 + 1);
        QCOMPARE(set.ElementTop(title), (27 - set.ElementHeight(title)) / 2 + 2);
    }

    // The thumb goes to 21 + (position - 1) / (max - 1) * 475. With max 96 there are 95 steps of
    // exactly 5 pixels, so position 49 gives 21 + 48 * 5 = 261.
    void scrollPosition_data()
    {
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("step");
        QTest::addColumn<bool>("relative");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("thumbTop"); // travel 475 from 21
        // A range of a single position has no steps to divide by; the thumb must simply stay at
        // the top.
        QTest::newRow("max = min = 1 keeps the thumb at the top") << 1 << 1 << 0 << false << 1 << 21;
        QTest::newRow("max = min = 1, asked for more") << 1 << 9 << 0 << false << 1 << 21;
        QTest::newRow("first") << 96 << 1 << 0 << false << 1 << 21;
        QTest::newRow("last") << 96 << 96 << 0 << false << 96 << 496;
        QTest::newRow("middle") << 96 << 49 << 0 << false << 49 << 21 + 240;
        QTest::newRow("clamped above") << 96 << 500 << 0 << false << 96 << 496;
        QTest::newRow("clamped below") << 96 << -3 << 0 << false << 1 << 21;
        // A relative move uses the sign of the step alone: 5 moves 10 to 11, -7 moves it to 9, and
        // 0 leaves it. The value passed, here 1, is ignored.
        QTest::newRow("a step down from 10") << 96 << 1 << 5 << true << 11 << 21 + 50;
        QTest::newRow("a step up from 10") << 96 << 1 << -7 << true << 9 << 21 + 40;
        QTest::newRow("relative with step 0 stays") << 96 << 1 << 0 << true << 10 << 21 + 45;
    }

    void scrollPosition()
    {
        QFETCH(int, max);
        QFETCH(int, value);
        QFETCH(int, step);
        QFETCH(bool, relative);
        QFETCH(int, position);
        QFETCH(int, thumbTop);
        SingleLineList page;
        DrawnList& list = page.list;
        // The range goes in first, because positions are clamped to it as they are set.
        list.SetScrollMax(max);
        if (relative)
            list.SetScrollPosition(10, 0, false);
        QCOMPARE(list.SetScrollPosition(value, step, relative), position);
        QCOMPARE(list.ScrollPosition(), position);
        QCOMPARE(list.ThumbTop(), thumbTop);
    }

    // The pointer holds the thumb 13 pixels below its top on a track click, or at the grab
    // distance in a drag, and the thumb's top is clamped to 21..496. The position is then read
    // from where the thumb landed.
    void trackClicksAndDrags_data()
    {
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("grab"); // -1: a click on the track
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("thumbTop");
        // The track runs from y 1 to 540; the thumb's top from 21 to 496.
        QTest::newRow("track's very bottom gives max") << 982 << 540 << -1 << 982 << 496;
        QTest::newRow("track's top gives 1") << 982 << 1 << -1 << 1 << 21;
        // 271 - 13 = 258, so 237 of 475 pixels are travelled; 237 / 475 * 981 is 489.5, and
        // counted from 1 the position is 490. The thumb stays at 258 and isn't moved on to the
        // place computed from 490, which would be 257.
        QTest::newRow("centre of travel") << 982 << 271 << -1 << 490 << 258;
        // Even when there is nothing to scroll the thumb follows the pointer: 300 - 13 = 287, with
        // the position still 1.
        QTest::newRow("a range of one position") << 1 << 300 << -1 << 1 << 287;
        QTest::newRow("drag held by the thumb's top") << 982 << 496 << 0 << 982 << 496;
        QTest::newRow("drag held 10 below the top") << 982 << 31 << 10 << 1 << 21;
        QTest::newRow("drag beyond the end") << 982 << 900 << 10 << 982 << 496;
    }

    void trackClicksAndDrags()
    {
        QFETCH(int, max);
        QFETCH(int, y);
        QFETCH(int, grab);
        QFETCH(int, position);
        QFETCH(int, thumbTop);
        SingleLineList page;
        DrawnList& list = page.list;
        list.SetScrollMax(max);
        const int result = grab < 0 ? list.ScrollToPoint(y) : list.ScrollToDrag(y, grab);
        QCOMPARE(result, position);
        QCOMPARE(list.ScrollPosition(), position);
        QCOMPARE(list.ThumbTop(), thumbTop);
        list.MoveThumb(5);
        QCOMPARE(list.ThumbTop(), 21);
    }

    // The row's id is written into the name of its area, with ID after it, and the selected id
    // into the highlight's name without it. PlaceSelection looks for the row that carries the
    // selected id and shows or hides the highlight accordingly.
    void rowIdsAndSelection()
    {
        SingleLineList page;
        DrawnList& list = page.list;
        const DrawnElementSet& set = list.Elements();
        list.SetRowId(3, 4711);
        QCOMPARE(list.RowIdText(3), QStringLiteral("4711ID"));
        QCOMPARE(list.RowIdOfElement(list.RowArea(3)), 4711);
        QCOMPARE(list.RowIdOfElement(list.RowArea(4)), -1); // "透明背景"
        QCOMPARE(list.RowIdOfElement(list.TrackElement()), -1);
        QCOMPARE(list.RowIdOfElement(9999), -1);

        list.SetSelectedId(4711);
        QCOMPARE(list.SelectedId(), 4711);
        QCOMPARE(set.ElementName(list.HighlightElement()), QStringLiteral("4711"));
        list.PlaceSelection();
        QVERIFY(set.IsElementVisible(list.HighlightElement()));
        QCOMPARE(set.ElementTop(list.HighlightElement()), set.ElementTop(list.RowArea(3)));

        // Hiding a row drops its id, so the selected record is no longer found on the page.
        list.SetRowVisible(3, false);
        QCOMPARE(list.RowIdText(3), QString());
        list.PlaceSelection();
        QVERIFY(!set.IsElementVisible(list.HighlightElement()));
        QCOMPARE(list.SelectedId(), 4711); // the selection is kept in the name

        list.SetRowVisible(3, true);
        QCOMPARE(list.RowIdText(3), QString()); // no id until SetRowId
        list.PlaceSelection();
        QVERIFY(!set.IsElementVisible(list.HighlightElement()));
        // Showing the row isn't enough; the highlight returns once the id is set and the selection
        // placed again.
        list.SetRowId(3, 4711);
        list.PlaceSelection();
        QVERIFY(set.IsElementVisible(list.HighlightElement()));

        list.ClearSelection();
        QCOMPARE(set.ElementName(list.HighlightElement()), QStringLiteral("-1"));
        QCOMPARE(list.SelectedId(), -1);
        QVERIFY(!set.IsElementVisible(list.HighlightElement()));
        list.SetSelectedId(0);
        QCOMPARE(list.SelectedId(), -1);
    }

    // Events are handed straight to the list by element id, with no real pointer. Order matters
    // here: the position set at the start is 10 of 50, and the button checks count on from it.
    void pointerEvents()
    {
        SingleLineList page;
        DrawnList& list = page.list;
        const DrawnElementSet& set = list.Elements();
        list.SetScrollMax(50);
        list.SetScrollPosition(10, 0, false);
        list.SetRowId(2, 88);

        // A press on a bound row selects it under the highlight.
        list.OnListPress(list.RowArea(2));
        QCOMPARE(list.SelectedId(), 88);
        QVERIFY(set.IsElementVisible(list.HighlightElement()));
        QCOMPARE(set.ElementTop(list.HighlightElement()), set.ElementTop(list.RowArea(2)));
        QVERIFY(!list.IsTrackPressed());
        list.OnListRelease(list.RowArea(2));

        // Unbound rows and foreign elements change nothing.
        list.OnListPress(list.RowArea(5));
        list.OnListPress(12345);
        QCOMPARE(list.SelectedId(), 88);
        // Three answers are told apart: ID for a bound row, 背景 for a row without a record, and an
        // empty string for an element the list doesn't know.
        QCOMPARE(list.SelectByElement(list.RowArea(5)), QStringLiteral("背景"));
        QCOMPARE(list.SelectByElement(12345), QString());
        QCOMPARE(list.SelectedId(), 88);

        // The right button selects like a press and reports "ID" for a bound row.
        list.SetRowId(7, 91);
        QCOMPARE(list.SelectByElement(list.RowArea(7)), QStringLiteral("ID"));
        QCOMPARE(list.SelectedId(), 91);

        // Track and thumb set their flags until released.
        list.OnListPress(list.TrackElement());
        QVERIFY(list.IsTrackPressed());
        list.OnListRelease(list.TrackElement());
        QVERIFY(!list.IsTrackPressed());
        list.OnListPress(list.ThumbElement());
        QVERIFY(list.IsThumbDragged());
        // Leaving another element doesn't end the drag; the thumb's own leave and a release do.
        list.OnListLeave(list.RowArea(1));
        QVERIFY(list.IsThumbDragged());
        list.OnListLeave(list.ThumbElement()); // leaving the thumb ends the drag
        QVERIFY(!list.IsThumbDragged());
        list.OnListPress(list.ThumbElement());
        list.OnListRelease(0);
        QVERIFY(!list.IsThumbDragged());

        // The buttons step the position within the range and move the thumb.
        list.OnListPress(list.DownButtonElement());
        QCOMPARE(list.ScrollPosition(), 11);
        // Position 11 is 10 steps of 49: 10 / 49 * 475 = 96.9, cut to 96, so the thumb's top is
        // 117.
        QCOMPARE(list.ThumbTop(), 21 + static_cast<int>(10.0 / 49 * 475));
        list.OnListPress(list.UpButtonElement());
        list.OnListPress(list.UpButtonElement());
        QCOMPARE(list.ScrollPosition(), 9);
        list.SetScrollPosition(1, 0, false);
        list.OnListPress(list.UpButtonElement());
        QCOMPARE(list.ScrollPosition(), 1);
        list.SetScrollPosition(50, 0, false);
        list.OnListPress(list.DownButtonElement());
        QCOMPARE(list.ScrollPosition(), 50);
    }

    // The picture shown follows the pointer's state. A release while still over the thumb goes
    // back to Hover and not to Normal, which takes the leave event.
    void hoverAndPressPictures()
    {
        SingleLineList page;
        DrawnList& list = page.list;
        const auto shown = [&](int element) {
            const QImage image = page.box.ObjectImage(element);
            return image.pixelColor(image.width() / 2, image.height() / 2);
        };
        const int thumb = list.ThumbElement();
        QCOMPARE(shown(thumb), DrawnListPictures::ThumbColour(DrawnListPictures::State::Normal));
        list.OnListEnter(thumb);
        QCOMPARE(shown(thumb), DrawnListPictures::ThumbColour(DrawnListPictures::State::Hover));
        list.OnListPress(thumb);
        QCOMPARE(shown(thumb), DrawnListPictures::ThumbColour(DrawnListPictures::State::Pressed));
        list.OnListRelease(thumb);
        QCOMPARE(shown(thumb), DrawnListPictures::ThumbColour(DrawnListPictures::State::Hover));
        list.OnListLeave(thumb);
        QCOMPARE(shown(thumb), DrawnListPictures::ThumbColour(DrawnListPictures::State::Normal));

        // The tints are nearly clear; premultiplied pixels round their colour a little.
        const auto near = [](const QColor& a, const QColor& b) {
            return a.alpha() == b.alpha() && qAbs(a.red() - b.red()) <= 2 && qAbs(a.green() - b.green()) <= 2
                && qAbs(a.blue() - b.blue()) <= 2;
        };
        const int row = list.RowArea(4);
        list.OnListEnter(row);
        QVERIFY(near(shown(row), DrawnListPictures::RowHoverColour()));
        list.OnListLeave(row);
        QVERIFY(near(shown(row), DrawnListPictures::RowColour()));
    }

    // With the bar hidden the rows take the whole 1096; with it shown they stop at 1096 - 26 =
    // 1070, while the outer edges keep the full width.
    void scrollBarShownOrHidden()
    {
        SingleLineList page;
        DrawnList& list = page.list;
        const DrawnElementSet& set = list.Elements();
        const auto width = [&](int element) { return set.ElementWidth(element); };
        QVERIFY(list.IsScrollBarShown());

        list.ShowScrollBar(false);
        QVERIFY(!list.IsScrollBarShown());
        for (const int element : {list.TrackElement(), list.UpButtonElement(), list.DownButtonElement()})
            QVERIFY(!set.IsElementVisible(element));
        for (int line = 1; line <= 21; ++line)
            QCOMPARE(width(list.HorizontalLine(line)), 1096);
        QCOMPARE(width(list.RowArea(19)), 1096);

        list.ShowScrollBar(true);
        QVERIFY(list.IsScrollBarShown());
        for (int line = 1; line <= 19; ++line)
            QCOMPARE(width(list.HorizontalLine(line)), 1070); // inner lines stop at the bar
        QCOMPARE(width(list.HorizontalLine(20)), 1096); // bottom edge
        QCOMPARE(width(list.HorizontalLine(21)), 1096); // header's top edge
        QCOMPARE(width(list.RowArea(1)), 1070);
        QCOMPARE(set.ElementHeight(list.RowArea(1)), 26);
        QCOMPARE(width(list.HighlightElement()), 1070);
        QCOMPARE(QSize(width(list.HeaderBackgroundElement()), set.ElementHeight(list.HeaderBackgroundElement())),
                 QSize(1070, 26));

        // Without a header the first line is the outer top edge and keeps the full width.
        AnimationBox box;
        DrawnList multi;
        multi.CreateList(&box, 10, 5, 0, 0, 1096, 542, 54, false);
        // A new list already reports its bar as shown, but its rows are built at full width; it is
        // this call that narrows them.
        multi.ShowScrollBar(true);
        QCOMPARE(multi.Elements().ElementWidth(multi.HorizontalLine(1)), 1096);
        QCOMPARE(multi.Elements().ElementWidth(multi.HorizontalLine(2)), 1070);
        QCOMPARE(multi.Elements().ElementWidth(multi.HorizontalLine(11)), 1096);
    }

    // Fills the page, hides parts of it and clears it. Ids are ten times the row, so the 50
    // selected later is row 5, which is still visible.
    void rowVisibilityColumnsAndClearing()
    {
        SingleLineList page;
        DrawnList& list = page.list;
        const DrawnElementSet& set = list.Elements();
        for (int row = 1; row <= 19; ++row) {
            list.SetCellText(row, 2, QStringLiteral("2024-03-04"), SongTi, 9, false, Qt::black, false, false, false);
            list.SetRowId(row, row * 10);
        }
        list.SetRowVisible(4, false);
        QVERIFY(!set.IsElementVisible(list.RowArea(4)));
        for (int c = 1; c <= 6; ++c)
            QVERIFY(!set.IsElementVisible(list.CellElement(4, c)));
        QVERIFY(set.IsElementVisible(list.CellElement(5, 2)));

        list.SetColumnVisible(2, false);
        QVERIFY(!set.IsElementVisible(list.CellElement(1, 2)));
        QVERIFY(set.IsElementVisible(list.CellElement(1, 3)));
        list.SetColumnVisible(2, true);

        list.SetScrollMax(80);
        list.SetScrollPosition(33, 0, false);
        list.SetSelectedId(50);
        list.PlaceSelection();
        QVERIFY(set.IsElementVisible(list.HighlightElement()));
        list.ClearRows();
        QCOMPARE(list.CellText(7, 2), QString());
        QVERIFY(!set.IsElementVisible(list.RowArea(7)));
        QCOMPARE(list.SelectedId(), -1);
        QVERIFY(!set.IsElementVisible(list.HighlightElement()));
        QVERIFY(!list.IsScrollBarShown());
        // The range falls back to 1..1, so the position checked below lies outside it until it is
        // set again.
        QCOMPARE(list.ScrollMax(), 1);
        QCOMPARE(list.ScrollMin(), 1);
        QCOMPARE(list.ScrollPosition(), 33); // the position is left alone

        // Indices outside the grid are ignored.
        list.SetCellText(20, 2, QStringLiteral("x"), SongTi, 9, false, Qt::black, false, false, true);
        list.SetCellText(1, 7, QStringLiteral("x"), SongTi, 9, false, Qt::black, false, false, true);
        list.SetRowId(0, 5);
        list.SetRowVisible(25, true);
        // Reading outside the grid gives an empty text or a width of 0.
        QCOMPARE(list.CellText(20, 2), QString());
        QCOMPARE(list.ColumnWidth(9), 0);
    }

    void builtInPictures()
    {
        const DrawnListPictures pictures;
        // ARGB32 holds colours not multiplied by alpha, so nearly clear pixels such as (255, 255,
        // 255, 3) can be compared exactly.
        const auto decoded
            = [](const QByteArray& png) { return QImage::fromData(png).convertToFormat(QImage::Format_ARGB32); };
        // Flat fills, where the first and the last pixel stand for the whole. The line pictures
        // are 1000 pixels long and not the list's 1096, so the list has to stretch them.
        const struct
        {
            QByteArray png;
            QSize size;
            QColor colour;
        } solids[] = {
            {pictures.Highlight(), {2, 2}, QColor(255, 217, 162, 128)},
            {pictures.Row(), {2, 2}, QColor(255, 255, 255, 3)},
            {pictures.RowHover(), {2, 2}, QColor(0, 204, 255, 46)},
            {pictures.HorizontalLine(), {1000, 1}, QColor(180, 180, 180)},
            {pictures.VerticalLine(), {1, 1000}, QColor(180, 180, 180)},
        };
        for (const auto& solid : solids) {
            const QImage image = decoded(solid.png);
            QCOMPARE(image.size(), solid.size);
            QCOMPARE(image.pixelColor(0, 0), solid.colour);
            QCOMPARE(image.pixelColor(image.width() - 1, image.height() - 1), solid.colour);
        }

        const QImage header = decoded(pictures.HeaderBackground());
        QCOMPARE(header.size(), QSize(1000, 26));
        // The grey runs from about 207 at the top down to 180; 3 levels of slack cover rounding.
        // The height 26 is the header strip of 27 less the pixel of its top line.
        QVERIFY(qAbs(header.pixelColor(500, 0).red() - 207) <= 3);
        QVERIFY(qAbs(header.pixelColor(500, 25).red() - 180) <= 3);
        QCOMPARE(header.pixelColor(500, 12).alpha(), 128);

        const QImage track = decoded(pictures.Track());
        QCOMPARE(track.size(), QSize(26, 300));
        for (const int x : {0, 13, 25}) {
            const QColor c = track.pixelColor(x, 150);
            QCOMPARE(c.alpha(), 255);
            QVERIFY(c.red() == c.green() && c.green() == c.blue());
        }
        QVERIFY(track.pixelColor(0, 0) != track.pixelColor(13, 0)); // a gradient, not a flat fill

        using State = DrawnListPictures::State;
        for (const State state : {State::Normal, State::Hover, State::Pressed}) {
            const QImage thumb = decoded(pictures.Thumb(state));
            QCOMPARE(thumb.size(), QSize(20, 25));
            QCOMPARE(thumb.pixelColor(10, 12), DrawnListPictures::ThumbColour(state));
            QCOMPARE(thumb.pixelColor(10, 0), DrawnListPictures::ThumbColour(state));

            // The chevrons: one colour on a clear ground, pointing their way.
            const QImage up = decoded(pictures.UpButton(state));
            const QImage down = decoded(pictures.DownButton(state));
            QCOMPARE(up.size(), QSize(20, 20));
            QCOMPARE(up.pixelColor(0, 0).alpha(), 0);
            // Below the up chevron and above the down chevron the middle column is clear, which
            // sets the two apart before the search for ink.
            QCOMPARE(up.pixelColor(10, 17).alpha(), 0);
            QCOMPARE(down.pixelColor(10, 2).alpha(), 0);
            int upInk = -1;
            int downInk = -1;
            // Walks down the middle column and keeps the first opaque pixel of either picture,
            // ending once both are found. -1 means no ink.
            for (int y = 0; y < 20 && (upInk < 0 || downInk < 0); ++y) {
                if (upInk < 0 && up.pixelColor(10, y).alpha() == 255)
                    upInk = y;
                if (downInk < 0 && down.pixelColor(10, y).alpha() == 255)
                    downInk = y;
            }
            QVERIFY(upInk >= 0 && downInk >= 0);
            QVERIFY(upInk < 10 && downInk >= 10); // the tip sits at the top for up, at the bottom for down
            QColor ink = up.pixelColor(10, upInk);
            QCOMPARE(ink, DrawnListPictures::ChevronColour(state));
            // Sharp on a 2x screen: a double-density copy rides along.
            QCOMPARE(SkinPicture::Decode(pictures.UpButton(state), 2.0).size(), QSize(40, 40));
            QCOMPARE(SkinPicture::Decode(pictures.Thumb(state), 2.0).size(), QSize(40, 50));
        }
        // The loop above compares pictures with these same functions, so it would pass with any
        // colours; here the values themselves are fixed.
        QCOMPARE(DrawnListPictures::ChevronColour(State::Normal), QColor(124, 124, 124));
        QCOMPARE(DrawnListPictures::ChevronColour(State::Hover), QColor(255, 122, 33));
        QCOMPARE(DrawnListPictures::ChevronColour(State::Pressed), QColor(9, 221, 9));
        QCOMPARE(DrawnListPictures::ThumbColour(State::Normal), QColor(31, 154, 206));
        QCOMPARE(DrawnListPictures::ThumbColour(State::Hover), QColor(178, 136, 8));
        QCOMPARE(DrawnListPictures::ThumbColour(State::Pressed), QColor(46, 165, 50));
    }
};

// Runs the class under Qt Test and returns 0 when nothing failed. A QApplication has to exist
// already, as the tests create AnimationBox widgets.
int RunDrawnListTest(int argc, char** argv)
{
    DrawnListTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "DrawnListTest.moc"
