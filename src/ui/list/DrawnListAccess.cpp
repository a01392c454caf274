/*
 * Finds the drawn list behind a canvas through a marker object among the canvas's children, and
 * passes row changes on to the canvas's accessibility interface.
 */
#include "DrawnListAccess.h"

#include "DrawnListAccessible.h"

#include <QAccessible>

namespace tavrin {

DrawnListAccess::DrawnListAccess(const DrawnList& list, QObject* canvas)
    : QObject(canvas)
    , m_list(list)
{
}

const DrawnList* DrawnListAccess::ListOn(const QObject* canvas)
{
    // Direct children only, so a marker on a nested canvas is not taken for this one's.
    const auto* access = canvas ? canvas->findChild<DrawnListAccess*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    return access ? &access->List() : nullptr;
}

void DrawnListAccess::NotifyRowsChanged(QObject* canvas)
{
    // Without a screen reader no interface exists and nothing is made here.
    if (!canvas || !QAccessible::isActive())
        return;
    if (auto* list = dynamic_cast<DrawnListAccessible*>(QAccessible::queryAccessibleInterface(canvas)))
        list->NotifyRowsChanged();
}

} // namespace tavrin
