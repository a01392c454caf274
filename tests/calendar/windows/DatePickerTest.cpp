// The date picker as drawn: marks and highlights land in the right cells and leave them
// clean, presses report dates, and a gallery of the picker with a marked and a hovered day
// (screenshots/date_picker*.png, "@2x" at a device pixel ratio of 2).
#include "calendar/windows/DatePicker.h"
#include "base/Clock.h"
#include "ui/DrawingBoard.h"

#include <QApplication>
#include <QDir>
#include <QTest>

using namespace tavrin;

namespace {

// The middle of a cell of the default geometry.
QPoint CellCentre(int column, int row)
{
    return { 6 + 39 * column + 19, 49 + 29 * row + 14 };
}

// A pixel near the top-left corner of a cell's interior, away from its number.
QColor CellCorner(const DrawingBoard& board, int column, int row)
{
    const QImage shot = const_cast<DrawingBoard&>(board).Surface();
    const qreal ratio = shot.devicePixelRatio();
    return shot.pixelColor(QPointF((6 + 39 * column + 2) * ratio, (49 + 29 * row + 2) * ratio).toPoint());
}

bool IsMarkColour(const QColor& c)
{
    return c.red() > 150 && c.red() < 255 && c.green() == 255 && c.blue() == 255;
}
bool IsHoverColour(const QColor& c)
{
    return c.red() == 255 && c.green() == 255 && c.blue() > 150 && c.blue() < 255;
}
bool IsClean(const QColor& c)
{
    return c == QColor(Qt::white);
}

} // namespace

class DatePickerTest : public QObject
{
    Q_OBJECT

private slots:
    void marksAndHighlightsComeAndGo()
    {
        ManualClock clock(DateTime::fromParts(2026, 3, 10, 8, 9, 10));
        DatePicker picker(clock);
        picker.ShowMonth(2026, 3, 15, 15); // March 2026 starts on a Sunday
        DrawingBoard& board = *picker.VisibleBoard();
        DrawingBoard& work = *picker.WorkBoard();

        QVERIFY(IsMarkColour(CellCorner(board, 0, 2)));
        QVERIFY(IsClean(CellCorner(work, 0, 2)));

        picker.MoveAt(CellCentre(2, 0)); // the 3rd
        QVERIFY(IsHoverColour(CellCorner(board, 2, 0)));
        picker.MoveAt(CellCentre(0, 2)); // onto the marked 15th
        QVERIFY(IsClean(CellCorner(board, 2, 0)));
        QVERIFY(IsHoverColour(CellCorner(board, 0, 2)));
        picker.MoveAt({ 2, 100 }); // off the grid
        QVERIFY(IsMarkColour(CellCorner(board, 0, 2)));

        const DatePickerModel::PressResult result = picker.PressAt(CellCentre(5, 2)); // the 20th
        QCOMPARE(result.outcome, DatePickerModel::PressOutcome::Picked);
        QCOMPARE(result.date, DateTime::fromParts(2026, 3, 20, 8, 9, 10));
        QVERIFY(IsClean(CellCorner(board, 0, 2)));
        QVERIFY(IsMarkColour(CellCorner(board, 5, 2)));
        QVERIFY(IsClean(CellCorner(work, 5, 2)));
    }

    void mousePressesReportToTheOwner()
    {
        ManualClock clock(DateTime::fromParts(2026, 3, 10, 8, 9, 10));
        DatePicker picker(clock);
        picker.ShowMonth(2026, 1, 31, 31);
        std::optional<DateTime> picked;
        int closes = 0;
        connect(&picker, &DatePicker::datePicked, this, [&](const DateTime& date) { picked = date; });
        connect(&picker, &DatePicker::closeRequested, this, [&] { ++closes; });
        picker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker));

        QTest::mouseClick(picker.VisibleBoard(), Qt::LeftButton, {}, QPoint(205, 15)); // month on
        QVERIFY(!picked);
        QCOMPARE(picker.Model().month(), 2);
        QTest::mouseClick(picker.VisibleBoard(), Qt::LeftButton, {}, CellCentre(6, 5)); // empty cell
        QVERIFY(picked);
        QCOMPARE(*picked, DateTime::fromParts(2026, 2, 28, 8, 9, 10));
        QTest::mouseClick(picker.VisibleBoard(), Qt::LeftButton, {}, QPoint(270, 6));
        QCOMPARE(closes, 1);
    }

    void gallery()
    {
        ManualClock clock(DateTime::fromParts(2026, 12, 14, 10, 0, 0));
        DatePicker picker(clock);
        picker.ShowMonth(2026, 12, 14, 14);
        picker.MoveAt(CellCentre(5, 3)); // the 25th
        picker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        QVERIFY(QDir().mkpath(QStringLiteral(TAVRIN_SCREENSHOT_DIR)));
        const QString suffix = qApp->devicePixelRatio() > 1 ? QStringLiteral("@2x") : QString();
        const QImage shot = picker.grab().toImage();
        QVERIFY(shot.save(QDir(QStringLiteral(TAVRIN_SCREENSHOT_DIR))
                              .filePath(QStringLiteral("date_picker") + suffix + QStringLiteral(".png"))));
    }
};

QTEST_MAIN(DatePickerTest)
#include "DatePickerTest.moc"
