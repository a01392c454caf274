/*
 * Computes the clock's opening position from sizes and saved texts alone, without touching a
 * window or the settings.
 */
#include "ClockPlacement.h"

#include "base/TextNumber.h"

#include <algorithm>
#include <limits>

namespace tavrin {

namespace {

int Coordinate(const QString& text)
{
    const int64_t value = WholeNumberFromText(text);
    // Limited while still 64-bit, so a number too large for int can't wrap in the cast.
    return static_cast<int>(std::clamp<int64_t>(value, 0, std::numeric_limits<int>::max()));
}

int AboveTaskbar(QSize screen, int taskbarHeight, QSize window)
{
    return screen.height() - taskbarHeight - window.height() - ClockPlacement::Gap;
}

} // namespace

QPoint ClockPlacement::Default(QSize screen, int taskbarHeight, QSize window)
{
    return {(screen.width() - window.width()) / 2, AboveTaskbar(screen, taskbarHeight, window)};
}

QPoint ClockPlacement::FromSaved(const QString& savedX, const QString& savedY, QSize screen, int taskbarHeight,
                                 QSize window)
{
    int x = Coordinate(savedX);
    int y = Coordinate(savedY);
    // With a screen 1920 wide and a window of 119, a left of 1801 is kept and 1802 becomes 1801 /
    // 2 = 900.
    if (x > screen.width() - window.width())
        x = (screen.width() - window.width()) / 2;
    if (y > screen.height() - window.height())
        y = AboveTaskbar(screen, taskbarHeight, window);
    return {x, y};
}

} // namespace tavrin
