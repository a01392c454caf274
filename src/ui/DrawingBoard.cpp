/*
 * Keeps the drawing in an image that paintEvent merely copies to the screen. The methods call
 * ensureSurface before using the image, so it follows the widget's size and pixel ratio.
 */
#include "DrawingBoard.h"

#include <QPainter>

#include <cmath>

namespace tavrin {

DrawingBoard::DrawingBoard(QWidget* parent)
    : QWidget(parent)
{
    // The filled image covers the whole widget, so Qt need not erase it before painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void DrawingBoard::ensureSurface()
{
    // Fractional ratios round up: at 1.25 a 100 by 50 widget gets 200 by 100 pixels.
    const qreal ratio = std::ceil(devicePixelRatioF());
    const QSize pixels = size() * ratio;
    if (m_surface.size() == pixels && m_surface.devicePixelRatio() == ratio)
        return;
    // At least one pixel, since a painter cannot work on a null image.
    QImage grown(pixels.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    grown.setDevicePixelRatio(ratio);
    grown.fill(palette().color(QPalette::Window));
    // The old drawing stays at the top left; shrinking cuts off the rest.
    if (!m_surface.isNull()) {
        QPainter painter(&grown);
        painter.drawImage(QPoint(0, 0), m_surface);
    }
    m_surface = grown;
}

QImage& DrawingBoard::Surface()
{
    ensureSurface();
    return m_surface;
}

void DrawingBoard::Clear()
{
    ensureSurface();
    m_surface.fill(palette().color(QPalette::Window));
    update();
}

void DrawingBoard::DrawPicture(const QImage& picture, const QRect& target)
{
    ensureSurface();
    QPainter painter(&m_surface);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, picture);
    update();
}

void DrawingBoard::paintEvent(QPaintEvent*)
{
    ensureSurface();
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), m_surface);
}

void DrawingBoard::resizeEvent(QResizeEvent* event)
{
    ensureSurface();
    QWidget::resizeEvent(event);
}

} // namespace tavrin
