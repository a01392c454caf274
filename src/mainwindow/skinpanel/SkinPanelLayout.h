#pragma once

#include <QRect>
#include <QString>

namespace tavrin {

// Where the skin panel puts its plain-colour thumbnails: one column per background, each a
// frame picture with the thumbnail inside it, 250 pixels apart from the left.
struct SkinPanelLayout
{
    static constexpr int FrameLeft = 70;
    static constexpr int FrameTop = 180;
    static constexpr int FrameWidth = 220;
    static constexpr int FrameHeight = 160;
    static constexpr int Step = 250;
    // The thumbnail sits 10 pixels inside its frame.
    static constexpr int ThumbnailInset = 10;
    static constexpr int ThumbnailWidth = 200;
    static constexpr int ThumbnailHeight = 140;

    // Frame and thumbnail of background n (n counts from 1), in panel coordinates.
    static QRect FrameRect(int n);
    static QRect ThumbnailRect(int n);
    // The canvas object name of thumbnail n: "纯色图片" followed by n twice.
    static QString ThumbnailName(int n);
    // How many of the skin's count of backgrounds have their frame wholly inside a panel
    // of that width; the rest are not drawn. A negative count counts as none.
    static int FittingThumbnails(int count, int panelWidth);
};

} // namespace tavrin
