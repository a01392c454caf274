/*
 * Turns the canvas's pointer signals into scrolling, selection and record signals, and fills the
 * list's rows from the record source. Scroll buttons, wheel and track clicks refill the rows at
 * once, while a thumb drag moves only the position and refills when it pauses. The release of an
 * object is merely noted and acted on in the canvas's release, so the box has to send the object's
 * signal first.
 */
#include "DrawnListDriver.h"

#include "DrawnList.h"
#include "DrawnListAccess.h"
#include "DrawnListRows.h"

#include "ui/AnimationBox.h"

#include <algorithm>
#include <utility>

namespace tavrin {

DrawnListDriver::DrawnListDriver(DrawnList& list, DrawnListRows& rows, AnimationBox* box, QObject* parent)
    : QObject(parent)
    , m_list(list)
    , m_rows(rows)
    , m_box(box)
{
    m_repeat.setInterval(RepeatIntervalMs);
    connect(&m_repeat, &QTimer::timeout, this, &DrawnListDriver::RepeatTick);
    m_dragRedraw.setInterval(DragRedrawMs);
    m_dragRedraw.setSingleShot(true);
    connect(&m_dragRedraw, &QTimer::timeout, this, &DrawnListDriver::DragSettled);
    // Without a box the driver gets no pointer events, but Refill still works when called
    // directly.
    if (!box)
        return;
    connect(box, &AnimationBox::objectEntered, this, &DrawnListDriver::OnObjectEntered);
    connect(box, &AnimationBox::objectLeft, this, &DrawnListDriver::OnObjectLeft);
    connect(box, &AnimationBox::objectPressed, this, &DrawnListDriver::OnObjectPressed);
    connect(box, &AnimationBox::objectReleased, this, &DrawnListDriver::OnObjectReleased);
    connect(box, &AnimationBox::objectDoubleClicked, this, &DrawnListDriver::OnObjectDoubleClicked);
    connect(box, &AnimationBox::canvasPressed, this, &DrawnListDriver::OnCanvasPressed);
    connect(box, &AnimationBox::canvasMoved, this, &DrawnListDriver::OnCanvasMoved);
    connect(box, &AnimationBox::canvasReleased, this, &DrawnListDriver::OnCanvasReleased);
    connect(box, &AnimationBox::canvasWheel, this, &DrawnListDriver::OnCanvasWheel);
}

int DrawnListDriver::LastFirstRow() const
{
    const int total = m_rows.RecordCount();
    const int perPage = m_list.RowsPerPage();
    // The last page is a full one: 25 records on 10 rows give 16, which shows records 16 to 25.
    return total > perPage ? total - perPage + 1 : 1;
}

void DrawnListDriver::Refill(int position)
{
    const int perPage = m_list.RowsPerPage();
    if (perPage < 1)
        return;
    const int total = m_rows.RecordCount();
    const int last = LastFirstRow();
    // The record count may have shrunk since the position was set. The upper bound is at least 1
    // even without records, so the range is valid.
    position = std::clamp(position, 1, last);
    for (int row = 1; row <= perPage; ++row) {
        const int record = position + row - 1;
        if (record <= total) {
            // Showing a row also clears its id, so this has to come before FillRow, or an id set
            // there would be lost.
            m_list.SetRowVisible(row, true);
            m_rows.FillRow(m_list, row, record);
        } else {
            m_list.SetRowVisible(row, false);
        }
    }
    // The highlight is found by record id, so the rows must carry their new ids first.
    m_list.PlaceSelection();
    // The maximum goes in before the position, which is clamped to it.
    if (m_list.ScrollMax() != last)
        m_list.SetScrollMax(last);
    m_list.SetScrollPosition(position, 0, false);
    const bool scrolls = total > perPage;
    if (scrolls != m_list.IsScrollBarShown())
        m_list.ShowScrollBar(scrolls);
    // Lets DragSettled tell whether the rows already match the position.
    m_filledPosition = position;
    ++m_refills;
    DrawnListAccess::NotifyRowsChanged(m_box.data());
}

void DrawnListDriver::Refill()
{
    Refill(m_list.ScrollPosition());
}

void DrawnListDriver::OnObjectEntered(int element)
{
    m_list.OnListEnter(element);
}

void DrawnListDriver::OnObjectLeft(int element)
{
    // During a drag the box reports the pointer off the thumb before the thumb has followed
    // it; the move that comes next decides whether the pointer really left.
    if (element == m_list.ThumbElement() && m_list.IsThumbDragged())
        return;
    m_list.OnListLeave(element);
}

void DrawnListDriver::OnObjectPressed(int element, Qt::MouseButton button)
{
    if (button != Qt::LeftButton || !m_list.IsOwnElement(element))
        return;
    m_list.OnListPress(element);
    if (element == m_list.UpButtonElement() || element == m_list.DownButtonElement()) {
        Refill(m_list.ScrollPosition());
        // Holding the button repeats the step in this direction until the release or the end of
        // the range.
        m_repeatStep = element == m_list.UpButtonElement() ? -1 : 1;
        m_repeatTicks = 0;
        m_repeat.start();
        return;
    }
    const int id = m_list.RowIdOfElement(element);
    if (id > 0)
        emit rowPressed(id);
}

void DrawnListDriver::OnObjectReleased(int element, Qt::MouseButton button)
{
    m_releasedElement = element;
    m_releasedButton = button;
}

void DrawnListDriver::OnObjectDoubleClicked(int element, Qt::MouseButton button)
{
    if (button != Qt::LeftButton || !m_list.IsOwnElement(element))
        return;
    // The second click of a quick pair on a scroll button steps like the first.
    if (element == m_list.UpButtonElement() || element == m_list.DownButtonElement()) {
        OnObjectPressed(element, button);
        return;
    }
    const int id = m_list.RowIdOfElement(element);
    if (id > 0)
        emit rowDoubleClicked(id);
}

void DrawnListDriver::OnCanvasPressed(Qt::MouseButton button, QPoint position)
{
    // With the thumb's top at 100 and a press at 108 this is 8, so a drag to 150 puts the top at
    // 142 and the thumb does not jump to the pointer.
    if (button == Qt::LeftButton)
        m_grab = position.y() - m_list.ThumbTop();
}

void DrawnListDriver::OnCanvasMoved(QPoint position, Qt::MouseButtons)
{
    // Purely horizontal moves neither scroll nor put off the redraw.
    const bool moved = !m_haveLastY || position.y() != m_lastY;
    m_lastY = position.y();
    m_haveLastY = true;
    if (!m_list.IsThumbDragged())
        return;
    if (moved) {
        m_list.ScrollToDrag(position.y(), m_grab);
        // Starting a running single-shot timer restarts it, so the rows are filled once the thumb
        // rests, not at every move.
        m_dragRedraw.start();
    }
    const int thumb = m_list.ThumbElement();
    // Asked after the thumb has moved, this settles the leave that OnObjectLeft held back.
    if (m_box && m_box->ObjectAt(position) != thumb)
        m_list.OnListLeave(thumb);
}

void DrawnListDriver::OnCanvasReleased(Qt::MouseButton button, QPoint position)
{
    // Taken and cleared together, so a later release over no object cannot act on an old element.
    const int element = std::exchange(m_releasedElement, 0);
    const Qt::MouseButton elementButton = std::exchange(m_releasedButton, Qt::NoButton);
    if (button == Qt::LeftButton) {
        // Stops on any left release, even when the pointer has slid off the button.
        m_repeat.stop();
        // The track scrolls on release, and this must be read before OnListRelease ends the press.
        if (m_list.IsTrackPressed()) {
            m_list.ScrollToPoint(position.y());
            Refill(m_list.ScrollPosition());
        }
        // A release over no element of the list still ends a press on the track or thumb.
        m_list.OnListRelease(elementButton == button ? element : 0);
        return;
    }
    if (button == Qt::RightButton && elementButton == button && m_list.IsOwnElement(element)) {
        if (m_list.SelectByElement(element) == QString::fromUtf16(DrawnList::RowIdSuffix))
            emit rowMenuRequested(m_list.RowIdOfElement(element), m_box ? m_box->mapToGlobal(position) : position);
    }
}

void DrawnListDriver::OnCanvasWheel(int delta)
{
    // A zero delta would otherwise count as a step down.
    if (delta == 0)
        return;
    // Away from the user shows earlier records.
    Refill(m_list.SetScrollPosition(1, delta > 0 ? -1 : 1, true));
}

void DrawnListDriver::RepeatTick()
{
    // The first RepeatDelayTicks ticks pass without a step, so a short click does not run on.
    if (++m_repeatTicks <= RepeatDelayTicks)
        return;
    const int before = m_list.ScrollPosition();
    const int after = m_list.SetScrollPosition(1, m_repeatStep, true);
    // The position is clamped, so an unchanged one means the end of the range is reached.
    if (after == before) {
        m_repeat.stop();
        return;
    }
    Refill(after);
}

void DrawnListDriver::DragSettled()
{
    // A drag that came back to the filled position needs no work. The release does not stop this
    // timer, so a thumb let go early still gets its rows filled.
    if (m_list.ScrollPosition() != m_filledPosition)
        Refill(m_list.ScrollPosition());
}

} // namespace tavrin
