/*
 * Works out the size an object takes on the canvas, rounding each scaled side: 15 at 500 per mille
 * gives 8.
 */
#include "CanvasObject.h"

#include <cmath>

namespace tavrin {

QSize CanvasObject::shownSize() const
{
    if (isText())
        return textSize;
    const auto scaled = [](int natural, int perMille) {
        return static_cast<int>(std::lround(static_cast<double>(natural) * perMille / 1000.0));
    };
    return {scaled(naturalSize.width(), scaleX), scaled(naturalSize.height(), scaleY)};
}

} // namespace tavrin
