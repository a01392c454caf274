/*
 * Chooses one of three stored pictures at paint time from the button's own state, so no separate
 * hover or pressed flag has to be kept in step. Setting new pictures or moving the pointer in or
 * out only asks for a repaint.
 */
#include "PictureButton.h"

#include "ControlTag.h"
#include "SkinPicture.h"

#include <QPainter>

namespace tavrin {

PictureButton::PictureButton(QWidget* parent)
    : QAbstractButton(parent)
{
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
}

PictureButton::PictureButton(const QString& tag, QWidget* parent)
    : PictureButton(parent)
{
    ControlTag::Set(this, tag);
}

void PictureButton::SetPictures(const QImage& normal, const QImage& hover, const QImage& pressed)
{
    m_normal = normal;
    m_hover = hover.isNull() ? normal : hover;
    m_pressed = pressed.isNull() ? normal : pressed;
    update();
}

const QImage& PictureButton::ShownPicture() const
{
    // Down is tested first, because a held button usually has the pointer over it too.
    if (isDown())
        return m_pressed;
    if (underMouse())
        return m_hover;
    return m_normal;
}

QSize PictureButton::sizeHint() const
{
    // The fixed size serves until a normal picture has been set.
    return m_normal.isNull() ? QSize(68, 24) : SkinPicture::LogicalSize(m_normal);
}

void PictureButton::paintEvent(QPaintEvent*)
{
    const QImage& picture = ShownPicture();
    if (picture.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The picture is stretched to the button, whatever its own size.
    painter.drawImage(rect(), picture);
}

void PictureButton::enterEvent(QEnterEvent* event)
{
    update();
    QAbstractButton::enterEvent(event);
}

void PictureButton::leaveEvent(QEvent* event)
{
    update();
    QAbstractButton::leaveEvent(event);
}

} // namespace tavrin
