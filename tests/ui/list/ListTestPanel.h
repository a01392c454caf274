/*
 * Supplies the list tests with repeatable data, rows and input. MakeRecords builds reminders by
 * arithmetic on the index, ListTestRows keeps them and writes one into a list row on each FillRow
 * call, and StateIcon paints the pictures it puts in column 1. The input helpers build Qt mouse
 * and wheel events and send them synchronously, so a widget has handled the event by the time the
 * helper returns. CentreOf turns a list element into a point that those helpers can aim at.
 */
#pragma once

#include "base/ByteText.h"
#include "ui/AnimationBox.h"
#include "ui/ProgramFont.h"
#include "ui/list/DrawnList.h"
#include "ui/list/DrawnListLayout.h"
#include "ui/list/DrawnListRows.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <vector>

namespace tavrin::test {

// One reminder as a list panel keeps it.
struct ListRecord
{
    int id = 0;
    QString title;
    QString date;
    QString time;
    QString mode;
    QString type;
    int state = 0; // 0 active, 1 paused, 2 due today, 3 expired
};

// Everything derives from the index, so the same count gives the same records on each run. The
// texts cycle with periods 8, 5 and 4, which mixes titles, modes and types across neighbouring
// rows.
inline std::vector<ListRecord> MakeRecords(int count)
{
    static const char16_t* titles[]
        = {u"周一例会，准备本周计划", u"给妈妈打电话", u"缴纳本月水电费",           u"农历生日：外婆",
           u"Team stand-up",          u"取快递",       u"年度体检预约（记得空腹）", u"提交季度报告"};
    static const char16_t* modes[] = {u"每天提醒", u"每周提醒", u"每月提醒", u"单次提醒", u"农历每年"};
    static const char16_t* types[] = {u"普通提醒", u"关机提醒", u"重要事项", u"生日"};
    std::vector<ListRecord> records;
    records.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        ListRecord record;
        record.id = 1001 + i;
        record.title = QString::fromUtf16(titles[i % 8]);
        // The day advances first and the month after 28 records, so the date exists in any month,
        // February included. Index 30 gives month 30 / 28 % 12 + 1 = 2 and day 30 % 28 + 1 = 3,
        // hence 2024-02-03.
        record.date = QStringLiteral("2024-%1-%2")
                          .arg(i / 28 % 12 + 1, 2, 10, QLatin1Char('0'))
                          .arg(i % 28 + 1, 2, 10, QLatin1Char('0'));
        // Hours stay between 08 and 19. Index 13 gives hour 8 + 1 and minute 65 % 60, hence
        // 09:05:00.
        record.time = QStringLiteral("%1:%2:00")
                          .arg(8 + i % 12, 2, 10, QLatin1Char('0'))
                          .arg(i * 5 % 60, 2, 10, QLatin1Char('0'));
        record.mode = QString::fromUtf16(modes[i % 5]);
        record.type = QString::fromUtf16(types[i % 4]);
        // The first matching test wins, so the order matters: index 10 is a multiple of 5 but
        // becomes 1 because 10 % 7 is 3, and index 5 becomes 3 because the % 11 test precedes the
        // % 5 one.
        record.state = i % 7 == 3 ? 1 : i % 11 == 5 ? 3 : i % 5 == 0 ? 2 : 0;
        records.push_back(record);
    }
    return records;
}

// A 48 × 48 state icon, drawn at double density so it stays sharp when shrunk.
inline QImage StateIcon(int state)
{
    // Indexed by ListRecord::state, so the order must follow the states listed there.
    static const QColor colours[]
        = {QColor(37, 99, 235), QColor(148, 163, 184), QColor(234, 138, 20), QColor(220, 38, 38)};
    const QColor colour = colours[state % 4];
    QImage image(96, 96, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(QRectF(8, 8, 80, 80));
    painter.setPen(QPen(Qt::white, 8, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(48, 48), QPointF(48, 26));
    painter.drawLine(QPointF(48, 48), QPointF(63, 56));
    painter.end();
    // Set only after painting, so the coordinates above are raw pixels of the 96 × 96 image. Set
    // before the painter opens, the ratio would scale the drawing by two and push it out of the
    // image.
    image.setDevicePixelRatio(2.0);
    return image;
}

// The rows of a reminder list panel: a state icon and the reminder's texts, in either style.
class ListTestRows : public DrawnListRows
{
public:
    ListTestRows(std::vector<ListRecord> records, DrawnListLayout::Style style, int fontSize = 9)
        : m_records(std::move(records))
        , m_style(style)
        , m_fontSize(fontSize)
    {
        // Painted once here and reused by each fill; the position in the vector is the state.
        for (int state = 0; state < 4; ++state)
            m_icons.push_back(StateIcon(state));
    }

    int RecordCount() const override { return static_cast<int>(m_records.size()); }

    // Column 1 takes the icon in all layouts. A list with two columns gets the one-line text
    // whatever the style; only otherwise does the style choose between the five plain columns and
    // the title with its details.
    void FillRow(DrawnList& list, int row, int index) override
    {
        // The index counts from 1 and must not exceed RecordCount(); there is no bounds check, and
        // 0 would wrap to a huge position.
        const ListRecord& record = m_records[static_cast<size_t>(index - 1)];
        const QString face = QString::fromUtf16(ProgramFont::SongTi);
        list.SetCellPicture(row, 1, m_icons[static_cast<size_t>(record.state % 4)]);
        if (list.Columns() == 2) {
            // The today's window: one line of time, mode and title, cut as that window cuts it.
            QString text = record.time + QStringLiteral(" ") + record.mode + QStringLiteral(" ") + record.title;
            // The limit covers the text before the dots, which are added on top of it.
            if (ByteLength(text) > 52)
                text = CutToBytes(text, 52) + QStringLiteral("...");
            list.SetCellText(row, 2, text, face, m_fontSize, false, Qt::black, false, false, false);
        } else if (m_style == DrawnListLayout::Style::SingleLine) {
            // In column order starting at column 2, hence the column - 2 below. The title comes
            // last and is the one cell whose final argument is true.
            const QString texts[] = {record.date, record.time, record.mode, record.type, record.title};
            for (int column = 2; column <= 6; ++column)
                list.SetCellText(row, column, texts[column - 2], face, m_fontSize, false, Qt::black, false, false,
                                 column == 6);
        } else {
            // The panel cuts the title itself: its first line, at most 118 bytes.
            QString title = record.title.section(QStringLiteral("\r\n"), 0, 0);
            if (ByteLength(title) > 118)
                title = CutToBytes(title, 118) + QStringLiteral("...");
            list.SetCellText(row, 2, title, face, m_fontSize + 2, true, QColor(29, 78, 216), false, false, false);
            const QColor grey(71, 85, 105);
            list.SetCellText(row, 3, record.date + QStringLiteral(" ") + record.time, face, m_fontSize, false, grey,
                             false, false, false);
            list.SetCellText(row, 4, record.mode, face, m_fontSize, false, grey, false, false, false);
            list.SetCellText(row, 5, record.type, face, m_fontSize, false, grey, false, false, false);
        }
        // The row carries the record's own id, such as 1001 for the first record, not its
        // position.
        list.SetRowId(row, record.id);
        // Counts rows written, not refills of the whole list, and is never reset; compare values
        // taken before and after an action.
        ++m_fills;
    }

    // Gives write access to the stored records. FillRow reads them when called, so a change
    // reaches a row with its next fill.
    std::vector<ListRecord>& Records() { return m_records; }
    int Fills() const { return m_fills; }

private:
    std::vector<ListRecord> m_records;
    DrawnListLayout::Style m_style;
    int m_fontSize;
    std::vector<QImage> m_icons;
    int m_fills = 0;
};

// Pointer input as the window system delivers it to the canvas.
inline void SendMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::LeftButton)
{
    // Qt reports the buttons still down after the event, so a release must no longer include its
    // own button.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::MouseButtons() : Qt::MouseButtons(button);
    QMouseEvent event(type, QPointF(at), widget->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

inline void Press(QWidget* widget, QPoint at, Qt::MouseButton button = Qt::LeftButton)
{
    SendMouse(widget, QEvent::MouseButtonPress, at, button);
}

inline void Release(QWidget* widget, QPoint at, Qt::MouseButton button = Qt::LeftButton)
{
    SendMouse(widget, QEvent::MouseButtonRelease, at, button);
}

inline void Click(QWidget* widget, QPoint at, Qt::MouseButton button = Qt::LeftButton)
{
    Press(widget, at, button);
    Release(widget, at, button);
}

// The second click of a double click, as Qt delivers it: a double-click event, then the release.
inline void SecondClick(QWidget* widget, QPoint at)
{
    // Sends no first click, so call Click before this to produce the whole sequence.
    SendMouse(widget, QEvent::MouseButtonDblClick, at);
    SendMouse(widget, QEvent::MouseButtonRelease, at);
}

// A move with the left button held (held = false: no button).
inline void Move(QWidget* widget, QPoint at, bool held = true)
{
    // Qt move events name no causing button; a drag shows only in the set of held buttons.
    QMouseEvent event(QEvent::MouseMove, QPointF(at), widget->mapToGlobal(QPointF(at)), Qt::NoButton,
                      held ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

inline void Wheel(QWidget* widget, QPoint at, int delta)
{
    // The delta goes in as the vertical angle delta, in eighths of a degree, with the pixel delta
    // left empty. One notch of an ordinary wheel is 120, and positive values mean turning away
    // from the user.
    QWheelEvent event(QPointF(at), widget->mapToGlobal(QPointF(at)), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(widget, &event);
}

// Integer division rounds the half size down: left 10 and width 25 give x = 22.
inline QPoint CentreOf(const DrawnList& list, int element)
{
    const DrawnElementSet& set = list.Elements();
    return {set.ElementLeft(element) + set.ElementWidth(element) / 2,
            set.ElementTop(element) + set.ElementHeight(element) / 2};
}

} // namespace tavrin::test
