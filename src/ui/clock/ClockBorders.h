#pragma once

#include <QByteArray>

namespace tavrin {

// The clock's four built-in border pictures (PNG): long double lines, a black one outside
// and a translucent white one inside that fades out towards both ends.
class ClockBorders
{
public:
    static constexpr int Length = 820; // top and bottom
    static constexpr int Height = 560; // left and right
    static constexpr int InnerAlpha = 173;

    static QByteArray Top();
    static QByteArray Bottom();
    static QByteArray Left();
    static QByteArray Right();
};

} // namespace tavrin
