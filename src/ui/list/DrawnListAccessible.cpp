/*
 * Presents a canvas to accessibility clients as its child widgets followed by the shown rows of
 * its drawn list. The list is looked up again on every query, so the interface follows one that is
 * built or removed later. Child indexes depend on which rows are shown at the moment, while row
 * interfaces are cached by row number, so hiding a row does not disturb the others' interfaces.
 */
#include "DrawnListAccessible.h"

#include "DrawnList.h"
#include "DrawnListAccess.h"
#include "DrawnListRowAccessible.h"

#include "ui/AnimationBox.h"

#include <algorithm>

namespace tavrin {

DrawnListAccessible::DrawnListAccessible(AnimationBox* canvas)
    : QAccessibleWidget(canvas, QAccessible::List)
{
}

DrawnListAccessible::~DrawnListAccessible()
{
    // rowInterface registered these with QAccessible, so they are deleted through their ids rather
    // than directly; rows never asked for are null.
    for (QAccessibleInterface* row : m_rows) {
        if (row)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(row));
    }
}

void DrawnListAccessible::Install()
{
    // The static initialiser runs once, so calling Install again does not register the factory
    // twice.
    static const bool installed = [] {
        QAccessible::installFactory(&DrawnListAccessible::Factory);
        return true;
    }();
    Q_UNUSED(installed);
}

QAccessibleInterface* DrawnListAccessible::Factory(const QString& className, QObject* object)
{
    // Every canvas: a list may be built on one after a reader first asked about it.
    if (className == QLatin1String(AnimationBox::staticMetaObject.className())) {
        if (auto* canvas = qobject_cast<AnimationBox*>(object))
            return new DrawnListAccessible(canvas);
    }
    return nullptr;
}

const DrawnList* DrawnListAccessible::List() const
{
    return DrawnListAccess::ListOn(object());
}

QAccessible::Role DrawnListAccessible::role() const
{
    return List() ? QAccessible::List : QAccessible::Client;
}

std::vector<int> DrawnListAccessible::ShownRows() const
{
    std::vector<int> rows;
    if (const DrawnList* list = List()) {
        for (int row = 1; row <= list->RowsPerPage(); ++row) {
            if (list->IsRowShown(row))
                rows.push_back(row);
        }
    }
    return rows;
}

int DrawnListAccessible::widgetChildCount() const
{
    return QAccessibleWidget::childCount();
}

int DrawnListAccessible::childCount() const
{
    return widgetChildCount() + static_cast<int>(ShownRows().size());
}

QAccessibleInterface* DrawnListAccessible::child(int index) const
{
    const int widgets = widgetChildCount();
    if (index < widgets)
        return QAccessibleWidget::child(index);
    const std::vector<int> rows = ShownRows();
    // With 2 widgets and rows 1 and 3 shown, index 3 gives 1 here and so row 3; an index past the
    // last shown row gives null.
    const size_t at = static_cast<size_t>(index - widgets);
    return at < rows.size() ? rowInterface(rows[at]) : nullptr;
}

int DrawnListAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    if (const auto* row = dynamic_cast<const DrawnListRowAccessible*>(child)) {
        const std::vector<int> rows = ShownRows();
        // The inverse of child. A row hidden since its interface was made has no index and gives
        // -1.
        const auto found = std::find(rows.begin(), rows.end(), row->Row());
        return found == rows.end() ? -1 : widgetChildCount() + static_cast<int>(found - rows.begin());
    }
    return QAccessibleWidget::indexOfChild(child);
}

QAccessibleInterface* DrawnListAccessible::childAt(int x, int y) const
{
    // Child widgets lie over the drawn rows, so they are asked first.
    if (QAccessibleInterface* widget = QAccessibleWidget::childAt(x, y))
        return widget;
    for (const int row : ShownRows()) {
        QAccessibleInterface* item = rowInterface(row);
        if (item->rect().contains(x, y))
            return item;
    }
    return nullptr;
}

QAccessibleInterface* DrawnListAccessible::rowInterface(int row) const
{
    // Rows count from 1, slots from 0. Asking for row 5 first makes five slots, the first four
    // null until needed.
    const size_t at = static_cast<size_t>(row - 1);
    if (m_rows.size() <= at)
        m_rows.resize(at + 1, nullptr);
    if (!m_rows[at]) {
        m_rows[at] = new DrawnListRowAccessible(static_cast<AnimationBox*>(widget()), row);
        QAccessible::registerAccessibleInterface(m_rows[at]);
    }
    return m_rows[at];
}

void DrawnListAccessible::NotifyRowsChanged()
{
    for (QAccessibleInterface* row : m_rows) {
        if (!row)
            continue;
        QAccessibleEvent event(row, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

} // namespace tavrin
