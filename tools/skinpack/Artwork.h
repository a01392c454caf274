#pragma once

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>

#include <functional>

class QPainter;

namespace tavrin::skinpack {

// Draws a picture once per pixel density: the same drawing code runs on a 1x and on a 2x
// image so both come out sharp.
class Artwork
{
public:
    using Draw = std::function<void(QPainter& painter, const QSize& size)>;

    static QImage Render(const QSize& size, qreal ratio, const Draw& draw);
    // PNG of the 1x picture carrying the 2x picture (see SkinPicture).
    static QByteArray DualDensity(const QSize& size, const Draw& draw);
    // PNG of the 1x picture only, for large smooth pictures that are stretched anyway.
    static QByteArray SingleDensity(const QSize& size, const Draw& draw);

    // The CJK face the captions are drawn with.
    static QFont CaptionFont(int pixelSize, bool bold = false);
    static QColor WithAlpha(QColor colour, qreal alpha);
};

// SVG line glyphs from the skin source folder; "#GLYPH" in the file is replaced by the
// colour the glyph is drawn in.
class Glyphs
{
public:
    explicit Glyphs(QString sourceFolder) : m_folder(std::move(sourceFolder)) {}
    // False when the file is missing or not a valid SVG.
    bool Draw(QPainter& painter, const QString& file, const QRectF& target, const QColor& colour) const;
    bool Exists(const QString& file) const;

private:
    QString m_folder;
};

} // namespace tavrin::skinpack
