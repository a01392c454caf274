/*
 * Turns drawing callbacks into encoded pictures and paints tinted SVG glyphs. The density
 * functions call Render at ratio 1.0, or at 1.0 and 2.0, and pass the images to SkinPicture, so a
 * callback may run twice and must draw the same thing each time.
 */
#include "Artwork.h"

#include "ui/SkinPicture.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

namespace tavrin::skinpack {

QImage Artwork::Render(const QSize& size, qreal ratio, const Draw& draw)
{
    // A 30 × 18 picture at ratio 2.0 gets 60 × 36 pixels, while the ratio set next lets the
    // callback keep drawing in 30 × 18 units.
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    draw(painter, size);
    painter.end();
    return image;
}

QByteArray Artwork::DualDensity(const QSize& size, const Draw& draw)
{
    return SkinPicture::EncodeWithHighDensity(Render(size, 1.0, draw), Render(size, 2.0, draw));
}

QByteArray Artwork::SingleDensity(const QSize& size, const Draw& draw)
{
    return SkinPicture::Encode(Render(size, 1.0, draw));
}

QFont Artwork::CaptionFont(int pixelSize, bool bold)
{
    QFont font(QStringLiteral("AR PL UMing CN"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QColor Artwork::WithAlpha(QColor colour, qreal alpha)
{
    colour.setAlphaF(static_cast<float>(alpha));
    return colour;
}

bool Glyphs::Exists(const QString& file) const
{
    return QFile::exists(QDir(m_folder).filePath(file));
}

// Both failure returns come before any painting, so a false result leaves the picture as it was.
bool Glyphs::Draw(QPainter& painter, const QString& file, const QRectF& target, const QColor& colour) const
{
    QFile source(QDir(m_folder).filePath(file));
    if (!source.open(QIODevice::ReadOnly))
        return false;
    QByteArray svg = source.readAll();
    svg.replace("#GLYPH", colour.name(QColor::HexRgb).toLatin1());
    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        return false;
    painter.save();
    // The hex name put into the SVG has no alpha, so the colour's alpha is applied here,
    // multiplied with the opacity already set.
    painter.setOpacity(painter.opacity() * colour.alphaF());
    renderer.render(&painter, target);
    painter.restore();
    return true;
}

} // namespace tavrin::skinpack
