#pragma once

#include <QColor>

namespace tavrin::skinpack {

// The palette roles the drawn pictures use; filled from the manifest's palette lines.
struct SkinLook
{
    QColor accent;
    QColor accentHover;
    QColor accentPressed;
    QColor ink;
    QColor muted;
    QColor border;
    QColor surface;
    QColor surfaceHover;
    QColor surfacePressed;
    QColor danger;
    QColor dangerPressed;
    QColor onDark;
    QColor content;
    QColor frame;
};

} // namespace tavrin::skinpack
