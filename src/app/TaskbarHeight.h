#pragma once

#include <QRect>

namespace tavrin {

// The height windows keep free for the desktop's panels: the screen's height less the height
// of its available area (panels at the top and the bottom together). Anything higher than
// MaxHeight counts as DefaultHeight.
struct TaskbarHeight
{
    static constexpr int MaxHeight = 50;
    static constexpr int DefaultHeight = 40;

    static int FromScreen(const QRect& geometry, const QRect& availableGeometry);
};

} // namespace tavrin
