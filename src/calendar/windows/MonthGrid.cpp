/*
 * Draws everything into the board's surface image and then asks the board to update what changed.
 * PaintMonth lays the whole picture down: background, headings, lines and day texts, with the
 * selected cell highlighted on top. HoverAt and SelectHovered afterwards touch single cells only,
 * saving a cell's pixels before a highlight goes on and putting them back when it comes off. Cell
 * positions come from m_style and m_shown, so SetUp and then PaintMonth have to run before pointer
 * positions are handled. The hover copy is taken over whatever the cell shows, the selection
 * included, so the two highlights undo in the right order.
 */
#include "MonthGrid.h"

#include "base/Clock.h"
#include "calendar/LunarCalendar.h"
#include "calendar/month/DayCellColours.h"
#include "ui/DrawingBoard.h"
#include "ui/ProgramFont.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>

namespace tavrin {
namespace {

QFont FontOf(const MonthGridStyle::Text& text)
{
    return ProgramFont::Make(QString(), text.pointSize, text.bold);
}

// The rectangle is measured from the same font the text is drawn in, with one spare pixel of
// width; topLeft is the corner of the text's box, not its baseline.
void DrawTextAt(QPainter& painter, const QFont& font, const QColor& colour, QPoint topLeft, const QString& text)
{
    painter.setFont(font);
    painter.setPen(colour);
    const QFontMetrics metrics(font);
    painter.drawText(QRect(topLeft, QSize(metrics.horizontalAdvance(text) + 1, metrics.height())),
                     Qt::AlignLeft | Qt::AlignTop, text);
}

} // namespace

MonthGrid::MonthGrid(DrawingBoard& board, const Clock& clock)
    : m_board(board)
    , m_clock(clock)
{}

void MonthGrid::SetUp(const MonthGridStyle& style)
{
    m_style = style;
    m_selected = 0;
    m_hovered = 0;
    m_lastCell = 0;
    // The old copies have the size and look of the previous style's cells; as null images they
    // make restoreCell do nothing.
    m_selectionBuffer = QImage();
    m_hoverBuffer = QImage();
}

void MonthGrid::PaintMonth(int year, int month)
{
    // The clock is read once for each painting, so every cell compares with the same day. After
    // midnight the old day stays marked until the next PaintMonth.
    const DateTime today = m_clock.now();
    m_todayYear = today.year();
    m_todayMonth = today.month();
    m_todayDay = today.day();

    QImage& surface = m_board.Surface();
    const MonthGridGeometry& g = m_style.geometry;
    {
        // This painter must end before the helpers below open their own, since an image takes only
        // one active painter at a time.
        QPainter painter(&surface);
        const QRect board(QPoint(0, 0), m_board.size());
        if (!m_style.background.isNull()) {
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(board, m_style.background);
        } else {
            const QColor clear = m_board.palette().color(QPalette::Window);
            // The band from g.top to g.RowTop() holds the weekday names and is left alone here. A
            // background image covers that band too, so the names then need PaintWeekdayHeader
            // after PaintMonth.
            painter.fillRect(QRect(0, 0, board.width(), g.top), clear);
            painter.fillRect(QRect(0, g.RowTop(), board.width(), board.height() - g.RowTop()), clear);
        }
    }
    // Set before any helper runs: the headings read the month and year from it, and cellOf uses it
    // to find each day's cell.
    m_shown = ShownMonth::For(year, month, m_todayYear);
    // The hovered day is dropped without restoring its cell, because the hover copy still shows
    // the previous picture.
    m_hovered = 0;
    m_lastCell = 0;
    paintMonthTitle();
    paintYearText();
    paintGridLines();
    // A selection of 31 carried into a month of 30 days becomes 30; 0, meaning no selection, stays
    // 0.
    if (m_selected > m_shown.days)
        m_selected = m_shown.days;
    for (int day = 1; day <= m_shown.days; ++day) {
        drawDayTexts(day);
        if (day == m_selected) {
            // Copied after the texts are drawn and before the highlight, so the copy is the plain
            // cell that a later selection change puts back.
            m_selectionBuffer = copyCell(day);
            paintDayCell(day, CellStyle::Selection);
            m_hoverBuffer = copyCell(day);
        }
    }
    m_board.update();
}

void MonthGrid::PaintWeekdayHeader()
{
    const MonthGridGeometry& g = m_style.geometry;
    QPainter painter(&m_board.Surface());
    const QFont font = FontOf(m_style.weekdayHeader);
    const QFontMetrics metrics(font);
    for (int column = 0; column < MonthGridGeometry::Columns; ++column) {
        const QString name = LunarCalendar::WeekdayName(column + 1, false);
        // Columns are one pixel further apart than the cell width, which leaves room for the grid
        // line. With left 10 and cell width 100, column 2 starts at 10 + 2 * 101 + 1 = 213, and a
        // name 24 wide is drawn at 213 + 38 = 251.
        const int x = g.left + column * (g.cellWidth + 1) + 1 + (g.cellWidth - metrics.horizontalAdvance(name)) / 2;
        const int y = g.top + (g.headerHeight - metrics.height()) / 2;
        // The first column's red is fixed here and does not follow m_style.red.
        DrawTextAt(painter, font, column == 0 ? QColor(255, 0, 0) : m_style.weekdayHeader.colour, {x, y}, name);
    }
    m_board.update();
}

void MonthGrid::paintGridLines()
{
    const MonthGridGeometry& g = m_style.geometry;
    QPainter painter(&m_board.Surface());
    // Width 0 gives a cosmetic pen, one pixel thick whatever the painter's transformation.
    painter.setPen(QPen(m_style.gridLines, 0));
    painter.drawLine(g.left, g.top, g.Right(), g.top);
    for (int row = 0; row <= MonthGridGeometry::Rows; ++row) {
        const int y = g.RowTop() + row * (g.cellHeight + 1);
        painter.drawLine(g.left, y, g.Right(), y);
    }
    const int bottom = g.RowTop() + MonthGridGeometry::Rows * g.cellHeight + 7;
    for (int column = 0; column <= MonthGridGeometry::Columns; ++column) {
        const int x = g.left + column * (g.cellWidth + 1);
        painter.drawLine(x, g.top, x, bottom);
    }
}

void MonthGrid::paintMonthTitle()
{
    const MonthGridGeometry& g = m_style.geometry;
    const QString title = QString::number(m_shown.month) + QStringLiteral("月");
    const QFont font = FontOf(m_style.monthTitle.text);
    const int width = QFontMetrics(font).horizontalAdvance(title);
    QPainter painter(&m_board.Surface());
    DrawTextAt(painter, font, m_style.monthTitle.text.colour,
               {g.left + (MonthGridGeometry::Columns * g.cellWidth + 8 - width) / 2, m_style.monthTitle.y}, title);
}

void MonthGrid::paintYearText()
{
    const MonthGridGeometry& g = m_style.geometry;
    const QString year = QString::number(m_shown.year);
    const QFont font = FontOf(m_style.yearText.text);
    const int width = QFontMetrics(font).horizontalAdvance(year);
    QPainter painter(&m_board.Surface());
    // The text is right-aligned, so a wider year grows to the left and still ends at g.Right().
    DrawTextAt(painter, font, m_style.yearText.text.colour, {g.Right() - width, m_style.yearText.y}, year);
}

// Depends on the month in m_shown: the same day number means another cell once a different month
// is shown.
QRect MonthGrid::cellOf(int day) const
{
    return m_style.geometry.CellInterior(m_shown.CellOfDay(day));
}

// Draws text only and does not clear the cell, so callers lay the background or gradient first.
void MonthGrid::drawDayTexts(int day)
{
    const QRect cell = cellOf(day);
    const QString number = QString::number(day);
    const QString label = LunarCalendar::DayCellLabel(m_shown.year, m_shown.month, day);
    const QFont numberFont = FontOf(m_style.dayNumber);
    const QFont labelFont = FontOf(m_style.dayLabel);
    const QFontMetrics numberMetrics(numberFont);
    const QFontMetrics labelMetrics(labelFont);
    const int h1 = numberMetrics.height();
    // The height left over by the two texts and the 2 pixels between them is halved above and
    // below. In a cell 78 high with texts of 20 and 14, spacing is 42 / 2 = 21: the number starts
    // at 21, the label at 43, and 21 remain below it.
    const int spacing = (cell.height() - h1 - 2 - labelMetrics.height()) / 2;

    const bool isToday = m_shown.year == m_todayYear && m_shown.month == m_todayMonth && day == m_todayDay;
    const DayCellColours colours =
        DayCellColours::For(m_shown.year, m_shown.month, day, m_shown.CellOfDay(day) % 7, isToday);
    // Number and label get their colours separately. Today and red are shared by both, while
    // Normal falls back on the colour of the text being drawn.
    const auto colourOf = [&](DayCellColours::Colour colour, const QColor& normal) {
        switch (colour) {
        case DayCellColours::Colour::Today:
            return m_style.today;
        case DayCellColours::Colour::Red:
            return m_style.red;
        case DayCellColours::Colour::Normal:
            break;
        }
        return normal;
    };

    QPainter painter(&m_board.Surface());
    DrawTextAt(painter, numberFont, colourOf(colours.number, m_style.dayNumber.colour),
               {cell.x() + (cell.width() - numberMetrics.horizontalAdvance(number)) / 2, cell.y() + spacing}, number);
    DrawTextAt(painter, labelFont, colourOf(colours.label, m_style.dayLabel.colour),
               {cell.x() + (cell.width() - labelMetrics.horizontalAdvance(label)) / 2, cell.y() + h1 + spacing + 2},
               label);
}

void MonthGrid::paintDayCell(int day, CellStyle style)
{
    const QRect cell = cellOf(day);
    const MonthGridStyle::Gradient& colours = style == CellStyle::Selection ? m_style.selection : m_style.hover;
    {
        QPainter painter(&m_board.Surface());
        QLinearGradient gradient(cell.topLeft(), cell.bottomLeft());
        gradient.setColorAt(0.0, colours[0]);
        gradient.setColorAt(0.5, colours[1]);
        gradient.setColorAt(1.0, colours[2]);
        painter.fillRect(cell, gradient);
    }
    // The gradient has covered the old number and label, so they are drawn again; the painter
    // above is closed first because drawDayTexts opens another.
    drawDayTexts(day);
    m_board.update(cell);
}

QImage MonthGrid::copyCell(int day) const
{
    QImage& surface = m_board.Surface();
    const qreal ratio = surface.devicePixelRatio();
    const QRect cell = cellOf(day);
    // QImage::copy counts device pixels while cells are in logical ones. At ratio 2 a cell at
    // (213, 87) of 100 x 78 is read from (426, 174) as 200 x 156.
    QImage copy = surface.copy(QRect(cell.topLeft() * ratio, cell.size() * ratio));
    // Without the ratio restoreCell would draw the copy enlarged, over neighbouring cells.
    copy.setDevicePixelRatio(ratio);
    return copy;
}

void MonthGrid::restoreCell(int day, const QImage& copy)
{
    if (copy.isNull())
        return;
    const QRect cell = cellOf(day);
    QPainter painter(&m_board.Surface());
    // Source mode replaces the pixels, alpha included, instead of blending the copy with the
    // highlight beneath it.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(cell.topLeft(), copy);
    m_board.update(cell);
}

void MonthGrid::HoverAt(QPoint position)
{
    const int cell = m_style.geometry.CellNumberAt(position);
    // Movement inside the hovered cell ends here, so the highlight is not copied into its own
    // buffer. Cell 0 goes on, so that leaving the grid clears the hover.
    if (cell != 0 && cell == m_lastCell)
        return;
    const int day = m_shown.DayInCell(cell);
    if (day == 0) {
        if (m_hovered != 0)
            restoreCell(m_hovered, m_hoverBuffer);
        m_hovered = 0;
        m_lastCell = 0;
        return;
    }
    if (m_hovered != 0 && m_hovered != day)
        restoreCell(m_hovered, m_hoverBuffer);
    // Taken after the previous cell is restored and before this one is painted. If the day is
    // selected the copy includes that highlight, which returns when the pointer moves on.
    m_hoverBuffer = copyCell(day);
    paintDayCell(day, CellStyle::Hover);
    m_hovered = day;
    m_lastCell = cell;
}

void MonthGrid::SelectHovered()
{
    // Covers a second press on the selected day as well as a press with nothing hovered and
    // nothing selected.
    if (m_hovered == m_selected)
        return;
    if (m_selected != 0)
        restoreCell(m_selected, m_selectionBuffer);
    m_selected = m_hovered;
    if (m_selected == 0)
        return;
    // The hovered day was not selected until now, so its hover copy is the plain cell, just what
    // undoing the selection needs.
    m_selectionBuffer = m_hoverBuffer;
    paintDayCell(m_selected, CellStyle::Selection);
    // The day is still hovered, so its hover copy must now show the selection. Select 5, then move
    // to 6: cell 5 comes back selected, and selecting 6 then restores it plain.
    m_hoverBuffer = copyCell(m_selected);
}

} // namespace tavrin
