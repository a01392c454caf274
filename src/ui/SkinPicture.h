#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

namespace tavrin {

// Pictures travel as PNG bytes. A skin picture may carry a second, double-density copy in a
// private ancillary PNG chunk ("hiDp"): ordinary PNG readers show the 1x picture and
// ignore the chunk, while windows on a 2x screen decode the sharper copy.
class SkinPicture
{
public:
    static constexpr const char* HighDensityChunk = "hiDp";

    // The picture for a screen of the given pixel ratio: the double-density copy (with a
    // device pixel ratio of 2) when the ratio is above 1 and the PNG carries one, else the
    // plain picture. Empty or undecodable bytes give a null image.
    static QImage Decode(const QByteArray& bytes, qreal pixelRatio = 1.0);
    // Plain PNG bytes.
    static QByteArray Encode(const QImage& image);
    // PNG bytes of the 1x picture with the 2x picture in its "hiDp" chunk.
    static QByteArray EncodeWithHighDensity(const QImage& at1x, const QImage& at2x);
    // The embedded double-density PNG, or empty bytes.
    static QByteArray HighDensityData(const QByteArray& png);
    // The size in logical pixels.
    static QSize LogicalSize(const QImage& image);
};

} // namespace tavrin
