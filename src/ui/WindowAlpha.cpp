/*
 * Converts between alpha 0 to 255 and Qt's opacity 0.0 to 1.0; a null window is ignored and reads
 * as 0.
 */
#include "WindowAlpha.h"

#include <QWidget>

#include <algorithm>
#include <cmath>

namespace tavrin {

void SetWindowAlpha(QWidget* window, int alpha)
{
    if (!window)
        return;
    window->setWindowOpacity(std::clamp(alpha, 0, 255) / 255.0);
}

int WindowAlpha(const QWidget* window)
{
    return window ? static_cast<int>(std::lround(window->windowOpacity() * 255.0)) : 0;
}

} // namespace tavrin
