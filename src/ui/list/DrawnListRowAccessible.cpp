/*
 * Answers a screen reader's questions about one visible row by looking up the list on the canvas
 * each time. Only the canvas, through a guarded pointer, and the row number are kept, so once the
 * canvas or its list is gone the answers turn empty, null or invisible. The row number names a
 * place on the page, not a record.
 */
#include "DrawnListRowAccessible.h"

#include "DrawnList.h"
#include "DrawnListAccess.h"

#include "ui/AnimationBox.h"

#include <QWidget>
#include <QWindow>

namespace tavrin {

DrawnListRowAccessible::DrawnListRowAccessible(AnimationBox* canvas, int row)
    : m_canvas(canvas)
    , m_row(row)
{
}

const DrawnList* DrawnListRowAccessible::list() const
{
    return DrawnListAccess::ListOn(m_canvas.data());
}

bool DrawnListRowAccessible::isValid() const
{
    const DrawnList* shown = list();
    // A list rebuilt with fewer rows makes the surplus row objects invalid.
    return shown && m_row <= shown->RowsPerPage();
}

QObject* DrawnListRowAccessible::object() const
{
    return nullptr;
}

QWindow* DrawnListRowAccessible::window() const
{
    // Also null while the top-level widget has no native window yet.
    return m_canvas ? m_canvas->window()->windowHandle() : nullptr;
}

// A row is a leaf: the child queries all answer null, 0 or -1 and have to agree with each other.
QAccessibleInterface* DrawnListRowAccessible::focusChild() const
{
    return nullptr;
}

QAccessibleInterface* DrawnListRowAccessible::childAt(int, int) const
{
    return nullptr;
}

QAccessibleInterface* DrawnListRowAccessible::parent() const
{
    return m_canvas ? QAccessible::queryAccessibleInterface(m_canvas.data()) : nullptr;
}

QAccessibleInterface* DrawnListRowAccessible::child(int) const
{
    return nullptr;
}

int DrawnListRowAccessible::childCount() const
{
    return 0;
}

int DrawnListRowAccessible::indexOfChild(const QAccessibleInterface*) const
{
    return -1;
}

QString DrawnListRowAccessible::text(QAccessible::Text t) const
{
    const DrawnList* shown = list();
    if (t != QAccessible::Name || !shown || !shown->IsRowShown(m_row))
        return {};
    return shown->RowText(m_row);
}

void DrawnListRowAccessible::setText(QAccessible::Text, const QString&)
{
}

QRect DrawnListRowAccessible::rect() const
{
    const DrawnList* shown = list();
    if (!shown || !m_canvas)
        return {};
    const QRect row(shown->Left(), shown->LineTop(m_row), shown->Width(), shown->RowHeight());
    // The list's coordinates are relative to the canvas, while accessibility rectangles are in
    // screen coordinates.
    return QRect(m_canvas->mapToGlobal(row.topLeft()), row.size());
}

QAccessible::Role DrawnListRowAccessible::role() const
{
    return QAccessible::ListItem;
}

QAccessible::State DrawnListRowAccessible::state() const
{
    QAccessible::State state;
    const DrawnList* shown = list();
    state.selectable = true;
    if (!shown || !m_canvas || !m_canvas->isVisible() || !shown->IsRowShown(m_row)) {
        state.invisible = true;
        return state;
    }
    const int id = shown->RowIdOfElement(shown->RowArea(m_row));
    // The test for id > 0 keeps a row without a record from matching when nothing is selected.
    state.selected = id > 0 && id == shown->SelectedId();
    return state;
}

} // namespace tavrin
