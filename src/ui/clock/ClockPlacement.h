#pragma once

#include <QPoint>
#include <QSize>
#include <QString>

namespace tavrin {

// Where the digital clock opens: its remembered place, pulled back onto the screen, or, the
// first time, centred 5 pixels above the taskbar.
class ClockPlacement
{
public:
    static constexpr int Gap = 5;

    // Above the taskbar, centred.
    static QPoint Default(QSize screen, int taskbarHeight, QSize window);
    // From the remembered szckwzX and szckwzY (x must not be empty): each at least 0; a left
    // beyond the screen centres the clock, a top below it puts the clock above the taskbar.
    static QPoint FromSaved(const QString& savedX, const QString& savedY, QSize screen, int taskbarHeight,
                            QSize window);
};

} // namespace tavrin
