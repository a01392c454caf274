#pragma once

#include <QImage>
#include <QString>

namespace tavrin {

class DrawingBoard;

// How a window is painted from the skin, beyond its boxes, panel area, background and
// transparency.
struct SkinPaintOptions
{
    // Child mode: a panel inside the main window, painted with the main window's boxes.
    bool childMode = false;
    DrawingBoard* childBoard = nullptr; // 子窗口背景画板 of the panel
    QImage panelBackground;             // the panel's background picture
    bool icon = true;
    // Off: no frame pictures (title bar, borders) are decoded, for a window never shown.
    bool frame = true;
    // Off: neither the box's background picture is set nor the controls themed.
    bool themeControls = true;
    int placement = 1; // AnimationBox::Stretched
    int width = 0;     // 0: the window's own
    int height = 0;
    QString fontFace;  // empty: faces are left alone
    int fontSize = 0;  // below 1: sizes are left alone
};

} // namespace tavrin
