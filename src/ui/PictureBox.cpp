/*
 * Paints its picture from the top left corner at the picture's logical size, never stretched to
 * the widget, so the filled background shows around a smaller one.
 */
#include "PictureBox.h"

#include "SkinPicture.h"

#include <QPainter>

namespace tavrin {

PictureBox::PictureBox(QWidget* parent)
    : QWidget(parent)
{
    setAutoFillBackground(true);
}

void PictureBox::SetPicture(const QImage& picture)
{
    m_picture = picture;
    update();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(QPoint(0, 0), SkinPicture::LogicalSize(m_picture)), m_picture);
}

} // namespace tavrin
