/*
 * Limits the difference of two heights: 1080 less 1032 gives 48, but 60 becomes 40.
 */
#include "TaskbarHeight.h"

#include <algorithm>

namespace tavrin {

int TaskbarHeight::FromScreen(const QRect& geometry, const QRect& availableGeometry)
{
    const int height = std::max(0, geometry.height() - availableGeometry.height());
    return height > MaxHeight ? DefaultHeight : height;
}

} // namespace tavrin
