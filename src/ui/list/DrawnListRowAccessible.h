#pragma once

#include <QAccessibleInterface>
#include <QPointer>

namespace tavrin {

class AnimationBox;
class DrawnList;

// One row of a drawn list for a screen reader: a list item named by its cells' texts,
// selected when it carries the selected record. It reads the list anew on every question,
// so it stays right while the list scrolls and refills.
class DrawnListRowAccessible final : public QAccessibleInterface
{
public:
    DrawnListRowAccessible(AnimationBox* canvas, int row);

    int Row() const { return m_row; }

    bool isValid() const override;
    QObject* object() const override;
    QWindow* window() const override;
    QAccessibleInterface* focusChild() const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString& text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

private:
    const DrawnList* list() const;

    QPointer<AnimationBox> m_canvas;
    int m_row;
};

} // namespace tavrin
