#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QTimer>

namespace tavrin {

class AnimationBox;
class DrawnList;
class DrawnListRows;

// The part of a list panel that every panel shares: it feeds the canvas's pointer events
// to the drawn list, refills the page from the panel's records whenever the position
// changes, repeats the scroll buttons while they are held, redraws a thumb drag once the
// pointer rests, and scrolls by the track and the wheel. Panels add their own reactions
// to a row through the signals.
class DrawnListDriver : public QObject
{
    Q_OBJECT

public:
    // The held scroll buttons step every RepeatIntervalMs once RepeatDelayTicks have passed.
    static constexpr int RepeatIntervalMs = 50;
    static constexpr int RepeatDelayTicks = 6;
    // A thumb drag redraws the page this long after the last move.
    static constexpr int DragRedrawMs = 10;

    DrawnListDriver(DrawnList& list, DrawnListRows& rows, AnimationBox* box, QObject* parent = nullptr);

    // Writes the page that starts at record `position` (kept within 1 … the last first
    // row), places the selection and brings the scroll bar up to date.
    void Refill(int position);
    // The page at the list's current position.
    void Refill();
    // The largest first row for the current record count.
    int LastFirstRow() const;

    // The canvas events, as the box reports them. Public so that a panel can pass on
    // events it takes itself.
    void OnObjectEntered(int element);
    void OnObjectLeft(int element);
    void OnObjectPressed(int element, Qt::MouseButton button);
    void OnObjectReleased(int element, Qt::MouseButton button);
    void OnObjectDoubleClicked(int element, Qt::MouseButton button);
    void OnCanvasPressed(Qt::MouseButton button, QPoint position);
    void OnCanvasMoved(QPoint position, Qt::MouseButtons buttons);
    void OnCanvasReleased(Qt::MouseButton button, QPoint position);
    void OnCanvasWheel(int delta);

    // The timers' work, one tick at a time.
    void RepeatTick();
    void DragSettled();
    bool IsRepeating() const { return m_repeat.isActive(); }
    bool IsDragRedrawPending() const { return m_dragRedraw.isActive(); }
    int RefillCount() const { return m_refills; }

signals:
    // A left press on a row that carries a record id.
    void rowPressed(int id);
    void rowDoubleClicked(int id);
    // The right button was released on a row that carries a record id; the row is selected.
    void rowMenuRequested(int id, QPoint globalPosition);

private:
    DrawnList& m_list;
    DrawnListRows& m_rows;
    QPointer<AnimationBox> m_box;
    QTimer m_repeat;
    QTimer m_dragRedraw;
    int m_repeatStep = 0;
    int m_repeatTicks = 0;
    int m_grab = 0;
    int m_lastY = -1;
    bool m_haveLastY = false;
    int m_filledPosition = 0;
    // The box reports an object's release before the canvas's; the two are handled together.
    int m_releasedElement = 0;
    Qt::MouseButton m_releasedButton = Qt::NoButton;
    int m_refills = 0;
};

} // namespace tavrin
