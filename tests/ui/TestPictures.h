#pragma once

#include "ui/SkinPicture.h"

#include <QColor>
#include <QImage>
#include <QPainter>

namespace tavrin::test {

// A PNG of one colour, optionally with a double-density copy drawn in another colour.
inline QByteArray SolidPng(const QSize& size, const QColor& colour, const QColor& at2x = QColor())
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    if (!at2x.isValid())
        return SkinPicture::Encode(image);
    QImage dense(size * 2, QImage::Format_ARGB32_Premultiplied);
    dense.fill(at2x);
    return SkinPicture::EncodeWithHighDensity(image, dense);
}

inline QColor Pixel(const QImage& image, int x, int y)
{
    return image.pixelColor(x, y);
}

} // namespace tavrin::test
