#pragma once

#include <QObject>

namespace tavrin {

class DrawnList;

// Marks a canvas that carries a drawn list, so that the canvas's accessibility interface
// can read the list's rows. The list makes it a child of its canvas when it builds the
// page and removes it when it is destroyed or rebuilt.
class DrawnListAccess final : public QObject
{
    Q_OBJECT

public:
    DrawnListAccess(const DrawnList& list, QObject* canvas);

    const DrawnList& List() const { return m_list; }
    // The list on the canvas, or null when it carries none.
    static const DrawnList* ListOn(const QObject* canvas);
    // Tells an active screen reader that the rows' texts changed.
    static void NotifyRowsChanged(QObject* canvas);

private:
    const DrawnList& m_list;
};

} // namespace tavrin
