/*
 * Fills the widget with the current colour inside a thin frame; an equal colour ends SetColour
 * early, with no repaint or signal.
 */
#include "ColourPicker.h"

#include <QPainter>

namespace tavrin {

ColourPicker::ColourPicker(QWidget* parent)
    : QWidget(parent)
{
}

void ColourPicker::SetColour(const QColor& colour)
{
    if (colour == m_colour)
        return;
    m_colour = colour;
    update();
    emit colourChanged(colour);
}

void ColourPicker::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_colour);
    painter.setPen(palette().color(QPalette::Mid));
    // Shrunk by one, because drawRect's outline would otherwise fall outside the right and bottom
    // edges.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace tavrin
