/*
 * Draws the borders pixel by pixel as lines two pixels thick and returns them encoded. Top and
 * left put the black line at coordinate 0, bottom and right at coordinate 1, so black lies on the
 * clock's outer edge on each side.
 */
#include "ClockBorders.h"

#include "ui/SkinPicture.h"

#include <QImage>

#include <algorithm>

namespace tavrin {

namespace {

// The white line's alpha at a position: full in the middle, fading out over the first and
// last pixels of the line.
constexpr int FadeLength = 40;

int InnerAlphaAt(int position, int length)
{
    // The distance to the nearer end sets the alpha: 0 at the end itself, 173 * 10 / 40 = 43 ten
    // pixels in, and 173 from 40 pixels on. Multiplying first matters, as 10 / 40 alone would be
    // 0.
    const int fromEnd = std::min(position, length - 1 - position);
    return ClockBorders::InnerAlpha * std::min(fromEnd, FadeLength) / FadeLength;
}

QByteArray Line(bool horizontal, bool blackFirst)
{
    const int length = horizontal ? ClockBorders::Length : ClockBorders::Height;
    QImage image(horizontal ? QSize(length, 2) : QSize(2, length), QImage::Format_ARGB32);
    for (int i = 0; i < length; ++i) {
        const QColor black(0, 0, 0, 255);
        const QColor white(255, 255, 255, InnerAlphaAt(i, length));
        const QColor first = blackFirst ? black : white;
        const QColor second = blackFirst ? white : black;
        if (horizontal) {
            image.setPixelColor(i, 0, first);
            image.setPixelColor(i, 1, second);
        } else {
            image.setPixelColor(0, i, first);
            image.setPixelColor(1, i, second);
        }
    }
    return SkinPicture::Encode(image);
}

} // namespace

QByteArray ClockBorders::Top()
{
    return Line(true, true);
}

QByteArray ClockBorders::Bottom()
{
    return Line(true, false);
}

QByteArray ClockBorders::Left()
{
    return Line(false, true);
}

QByteArray ClockBorders::Right()
{
    return Line(false, false);
}

} // namespace tavrin
