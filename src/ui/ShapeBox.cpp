/*
 * Paints a fill and then a line over it, as two parts that can be switched separately.
 */
#include "ShapeBox.h"

#include <QPainter>

namespace tavrin {

ShapeBox::ShapeBox(QWidget* parent)
    : QWidget(parent)
{
}

void ShapeBox::SetLineColour(const QColor& colour)
{
    m_line = colour;
    update();
}

void ShapeBox::SetFillColour(const QColor& colour)
{
    m_fill = colour;
    update();
}

void ShapeBox::SetParts(bool fill, bool line)
{
    m_hasFill = fill;
    m_hasLine = line;
    update();
}

void ShapeBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_hasFill)
        painter.fillRect(rect(), m_fill);
    if (m_hasLine) {
        painter.setPen(QPen(m_line, 1));
        painter.setBrush(Qt::NoBrush);
        // A one-pixel pen draws one pixel beyond the rectangle's width and height: a box 100 wide
        // needs 99 here, so that the right line falls on column 99.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

} // namespace tavrin
