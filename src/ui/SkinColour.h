#pragma once

#include <QColor>

namespace tavrin {

// Skin colours are one integer: red in the lowest byte, then green, then blue.
struct SkinColour
{
    static QColor FromValue(int value)
    {
        return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
    }
    static int ToValue(const QColor& colour)
    {
        return colour.red() | (colour.green() << 8) | (colour.blue() << 16);
    }
};

} // namespace tavrin
