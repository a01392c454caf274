#pragma once

#include <QAccessibleWidget>

#include <vector>

namespace tavrin {

class AnimationBox;
class DrawnList;

// What a screen reader finds on a canvas that carries a drawn list: a list whose items are
// the shown rows, each read as its cells' texts. The canvas's own child widgets come first.
// Qt makes these interfaces only while accessibility is active; Install registers the
// factory once at start-up.
class DrawnListAccessible final : public QAccessibleWidget
{
public:
    explicit DrawnListAccessible(AnimationBox* canvas);
    ~DrawnListAccessible() override;

    static void Install();
    static QAccessibleInterface* Factory(const QString& className, QObject* object);

    QAccessible::Role role() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    // The list shown on the canvas now, or null.
    const DrawnList* List() const;
    // The shown rows, top to bottom.
    std::vector<int> ShownRows() const;
    // Sends a name change for every row a reader has asked about.
    void NotifyRowsChanged();

private:
    QAccessibleInterface* rowInterface(int row) const;
    int widgetChildCount() const;

    // One interface per row of the page, made when first asked for.
    mutable std::vector<QAccessibleInterface*> m_rows;
};

} // namespace tavrin
