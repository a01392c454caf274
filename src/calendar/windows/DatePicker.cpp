/*
 * Draws a month with its highlighted cells and passes mouse input to a model. A board event
 * reaches PressAt() or MoveAt(), which lets the model decide the outcome and then calls
 * drawChanges() to paint what the model reports as changed: the whole month, single cells or
 * nothing. ShowMonth() takes the same path. eventFilter() turns a picked day or the close mark
 * into a signal, while code calling PressAt() directly just gets the result. DropDown() connects
 * those signals to a popup that closes itself.
 */
#include "DatePicker.h"

#include "base/Clock.h"
#include "calendar/CalendarNames.h"
#include "ui/DrawingBoard.h"
#include "ui/ProgramFont.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

namespace tavrin {

namespace {

const QColor LineColour(100, 100, 100);
const QColor HeaderColour(0, 0, 255);
const QColor SundayColour(255, 0, 0);
const QColor CloseColour(255, 0, 0);

// Colours at the top, half height and bottom of a highlighted cell; drawCell() blends between
// them.
struct Gradient
{
    QColor top, middle, bottom;
};
const Gradient MarkStyle{ QColor(170, 255, 255), QColor(81, 255, 255), QColor(21, 255, 255) };
const Gradient HoverStyle{ QColor(255, 255, 170), QColor(255, 255, 81), QColor(255, 255, 21) };

QFont HeaderFont()
{
    return ProgramFont::Make({}, 12);
}
QFont CellFont()
{
    return ProgramFont::Make({}, 9);
}

// Places text by its top left corner instead of its baseline. The box is far larger than the short
// texts drawn here, so it does not clip or wrap them.
void DrawTextAt(QPainter& painter, int x, int y, const QString& text)
{
    painter.drawText(QRect(x, y, 400, 100), Qt::AlignLeft | Qt::AlignTop, text);
}

} // namespace

// The caller need not keep or delete the returned pointer, and must not rely on it after the popup
// has closed.
DatePicker* DatePicker::DropDown(const Clock& clock, QWidget* owner, QPoint globalAt, DateTime shown,
                                 std::function<void(DateTime)> picked)
{
    auto* picker = new DatePicker(clock, owner);
    picker->setWindowFlags(Qt::Popup);
    picker->setAttribute(Qt::WA_DeleteOnClose);
    picker->ShowMonth(shown.year(), shown.month(), shown.day(), shown.day());
    picker->move(globalAt);
    connect(picker, &DatePicker::datePicked, picker, [picker, picked = std::move(picked)](const DateTime& date) {
        // Closed before the callback runs, so the popup is already hidden if the callback opens
        // another window. Qt defers the deletion to the event loop, which keeps this lambda and
        // its captures alive during the call.
        picker->close();
        picked(date);
    });
    connect(picker, &DatePicker::closeRequested, picker, &QWidget::close);
    picker->show();
    return picker;
}

DatePicker::DatePicker(const Clock& clock, QWidget* parent)
    : QWidget(parent)
    , m_clock(clock)
    , m_board(new DrawingBoard(this))
    , m_work(new DrawingBoard(this))
{
    setObjectName(QStringLiteral("日期选择框"));
    const QSize size(DatePickerGeometry::BoardWidth, DatePickerGeometry::BoardHeight);
    resize(size);
    // Both boards get the same size and white window colour, because cells are later copied from
    // one to the other at equal coordinates.
    for (DrawingBoard* board : { m_board, m_work }) {
        board->setGeometry(QRect(QPoint(0, 0), size));
        QPalette palette = board->palette();
        palette.setColor(QPalette::Window, Qt::white);
        board->setPalette(palette);
    }
    m_board->setObjectName(QStringLiteral("日期画板"));
    m_work->setObjectName(QStringLiteral("日期工作画板"));
    m_work->hide();
    // Without tracking, moves would arrive only while a button is held and hovering would not
    // highlight a day.
    m_board->setMouseTracking(true);
    m_board->installEventFilter(this);
    m_model.Reset();
}

void DatePicker::ShowMonth(int year, int month, int day, int markDay)
{
    m_model.ShowMonth(year, month, day, markDay);
    drawChanges();
}

// The current time goes along for the model to use. Arrow presses are finished by the redraw here;
// a picked day or the close mark is left to the caller through the result.
DatePickerModel::PressResult DatePicker::PressAt(QPoint point)
{
    const DatePickerModel::PressResult result = m_model.PressAt(point.x(), point.y(), m_clock.now());
    drawChanges();
    return result;
}

int DatePicker::MoveAt(QPoint point)
{
    const int day = m_model.MoveAt(point.x(), point.y());
    drawChanges();
    return day;
}

// Presses and moves on the board are consumed, and a press of another button is swallowed without
// effect. Leave is passed on after the highlight has been updated.
bool DatePicker::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_board) {
        if (event->type() == QEvent::MouseButtonPress) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton) {
                const DatePickerModel::PressResult result = PressAt(mouse->position().toPoint());
                if (result.outcome == DatePickerModel::PressOutcome::Picked)
                    emit datePicked(result.date);
                else if (result.outcome == DatePickerModel::PressOutcome::Close)
                    emit closeRequested();
            }
            return true;
        }
        if (event->type() == QEvent::MouseMove) {
            MoveAt(static_cast<QMouseEvent*>(event)->position().toPoint());
            return true;
        }
        if (event->type() == QEvent::Leave) {
            // A point off the board, so the model sees the mouse over no day.
            MoveAt(QPoint(-1, -1));
            return false;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void DatePicker::drawChanges()
{
    // The month must come before the cells: drawMonth() clears the board and would wipe out a mark
    // or highlight painted earlier.
    if (m_model.TakeMonthRedraw())
        drawMonth();
    for (const DatePickerModel::CellPaint& paint : m_model.TakeCellPaints())
        drawCell(paint);
    m_board->update();
}

// Draws the month without any mark or highlight, then copies it to the work board. Highlights must
// stay out of this function, or restoring a cell would bring them back.
void DatePicker::drawMonth()
{
    const DatePickerGeometry& g = m_model.geometry();
    m_board->Clear();
    m_work->Clear();
    QPainter painter(&m_board->Surface());

    // Header: year and month with their arrows, and the close mark.
    painter.setFont(HeaderFont());
    painter.setPen(HeaderColour);
    const QFontMetrics header(painter.font());
    const QString year = QString::number(m_model.year());
    // Padded to two digits, so August is 08.
    const QString month = QStringLiteral("%1").arg(m_model.month(), 2, 10, QLatin1Char('0'));
    const int yearWidth = header.horizontalAdvance(year);
    // The year starts 50 pixels left of its centred position to leave room for the month. On a
    // 288-pixel board a 36-pixel year gives c = 126 - 50 = 76: its arrows stand at 58 and 130, the
    // month's left arrow at 154 and the month at 172. Presses are resolved by the model from
    // coordinates, so moving these texts does not move what a press hits.
    const int c = (DatePickerGeometry::BoardWidth - yearWidth) / 2 - 50;
    const int headerY = 8;
    DrawTextAt(painter, c - 18, headerY, QStringLiteral("<"));
    DrawTextAt(painter, c, headerY, year);
    DrawTextAt(painter, c + yearWidth + 18, headerY, QStringLiteral(">"));
    DrawTextAt(painter, c + 78, headerY, QStringLiteral("<"));
    DrawTextAt(painter, c + 96, headerY, month);
    DrawTextAt(painter, c + header.horizontalAdvance(month) + 104, headerY, QStringLiteral(">"));
    painter.setFont(CellFont());
    painter.setPen(CloseColour);
    DrawTextAt(painter, DatePickerGeometry::BoardWidth - 12, 2, QStringLiteral("X"));

    // Grid.
    painter.setPen(LineColour);
    // One past the last line: seven cells plus eight one-pixel lines across. The bottom below
    // counts six cells plus seven lines in the same way, hence the -1 where lines are drawn.
    const int gridRight = g.x0 + 7 * g.cellWidth + 8;
    const int gridBottom = g.rowTop() + 6 * g.cellHeight + 7;
    painter.drawLine(g.x0, g.top, gridRight - 1, g.top);
    // Seven lines bound six weeks; the first one also separates the weekday header from the days.
    for (int r = 0; r <= 6; ++r) {
        const int y = g.rowTop() + r * (g.cellHeight + 1);
        painter.drawLine(g.x0, y, gridRight - 1, y);
    }
    for (int column = 0; column <= 7; ++column) {
        const int x = g.x0 + column * (g.cellWidth + 1);
        painter.drawLine(x, g.top, x, gridBottom - 1);
    }

    // Weekday names, Sunday in red.
    const QFontMetrics cell(painter.font());
    // One character's width serves for centring all seven names.
    const int w = cell.horizontalAdvance(QStringLiteral("日"));
    const int h = cell.height();
    for (int column = 0; column < 7; ++column) {
        painter.setPen(column == 0 ? SundayColour : Qt::black);
        DrawTextAt(painter, g.x0 + column * (g.cellWidth + 1) + (g.cellWidth - w) / 2 + 1,
            g.top + (g.headerHeight - h) / 2, CalendarNames::Weekday(column + 1));
    }

    // Day numbers.
    for (int day = 1; day <= m_model.daysInMonth(); ++day) {
        const int column = m_model.ColumnOf(day);
        const int row = m_model.RowOf(day);
        const QString number = QString::number(day);
        painter.setPen(column == 0 ? SundayColour : Qt::black);
        DrawTextAt(painter, g.x0 + column * (g.cellWidth + 1) + (g.cellWidth - cell.horizontalAdvance(number)) / 2 + 1,
            g.rowTop() + row * (g.cellHeight + 1) + (g.cellHeight - h) / 2, number);
    }
    // The painter is ended before its image is copied below. QImage shares the pixels until one
    // side is painted on, so later highlights on the board leave the work copy unchanged.
    painter.end();

    // The clean month, for restoring cells.
    m_work->Surface() = m_board->Surface();
}

// Paints one day over the finished month, either restoring it from the work board or filling it
// with a gradient. It relies on drawMonth() having run for the month the model now holds.
void DatePicker::drawCell(const DatePickerModel::CellPaint& paint)
{
    const DatePickerGeometry& g = m_model.geometry();
    const int column = m_model.ColumnOf(paint.day);
    const QRect cell(g.cellLeft(column), g.cellTop(m_model.RowOf(paint.day)), g.cellWidth, g.cellHeight);
    QImage& surface = m_board->Surface();
    QPainter painter(&surface);
    if (paint.look == DatePickerModel::CellLook::Clean) {
        // The target rectangle is in logical units but the source is in image pixels. At a ratio
        // of 2, a cell at x 10 is read from x 20; unscaled, the wrong part of the month would be
        // copied.
        const qreal ratio = surface.devicePixelRatio();
        const QRectF source(cell.topLeft() * ratio, cell.size() * ratio);
        painter.drawImage(QRectF(cell), m_work->Surface(), source);
        return;
    }
    const Gradient& style = paint.look == DatePickerModel::CellLook::Mark ? MarkStyle : HoverStyle;
    QLinearGradient gradient(cell.topLeft(), cell.bottomLeft());
    gradient.setColorAt(0, style.top);
    gradient.setColorAt(0.5, style.middle);
    gradient.setColorAt(1, style.bottom);
    // The fill covers the number drawn with the month, so it is drawn again on top, keeping red
    // for Sundays.
    painter.fillRect(cell, gradient);
    painter.setFont(CellFont());
    painter.setPen(column == 0 ? SundayColour : Qt::black);
    const QString number = QString::number(paint.day);
    const QFontMetrics metrics(painter.font());
    DrawTextAt(painter, cell.x() + (g.cellWidth - metrics.horizontalAdvance(number)) / 2,
        cell.y() + (g.cellHeight - metrics.height()) / 2 - 1, number);
}

} // namespace tavrin
