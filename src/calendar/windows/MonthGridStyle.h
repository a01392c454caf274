#pragma once

#include "calendar/month/MonthGridGeometry.h"

#include <QColor>
#include <QImage>

#include <array>

namespace tavrin {

// How a month grid looks: its geometry, colours and fonts (all in "宋体").
struct MonthGridStyle
{
    struct Text
    {
        int pointSize;
        bool bold;
        QColor colour;
    };
    struct Heading
    {
        Text text;
        int y;
    };
    using Gradient = std::array<QColor, 3>;

    MonthGridGeometry geometry;
    QColor gridLines{192, 192, 192};
    QColor today{255, 0, 255};
    Text weekdayHeader{9, false, QColor(0, 0, 255)};
    Text dayNumber{12, true, QColor(0, 0, 0)};
    Text dayLabel{9, false, QColor(0, 0, 0)};
    QColor red{255, 0, 0};
    Gradient selection{QColor(215, 255, 215), QColor(128, 255, 128), QColor(60, 255, 60)};
    Gradient hover{QColor(208, 255, 255), QColor(125, 255, 255), QColor(60, 255, 255)};
    Heading monthTitle{{20, true, QColor(255, 128, 0)}, 0};
    Heading yearText{{20, true, QColor(255, 128, 0)}, 0};
    // Stretched over the whole board when set.
    QImage background;

    // The defaults for a board of that width: a centred grid with the headings above it.
    static MonthGridStyle ForBoard(int boardWidth);
    // The month calendar panel's large grid.
    static MonthGridStyle CalendarPanel(const QImage& panelBackground);
};

} // namespace tavrin
