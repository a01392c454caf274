/*
 * Works out thumbnail places and names from the header's constants alone, without touching a
 * widget.
 */
#include "SkinPanelLayout.h"

#include <algorithm>

namespace tavrin {

QRect SkinPanelLayout::FrameRect(int n)
{
    return {FrameLeft + Step * (n - 1), FrameTop, FrameWidth, FrameHeight};
}

QRect SkinPanelLayout::ThumbnailRect(int n)
{
    const QRect frame = FrameRect(n);
    return {frame.left() + ThumbnailInset, frame.top() + ThumbnailInset, ThumbnailWidth, ThumbnailHeight};
}

QString SkinPanelLayout::ThumbnailName(int n)
{
    const QString number = QString::number(n);
    return QStringLiteral("纯色图片") + number + number;
}

int SkinPanelLayout::FittingThumbnails(int count, int panelWidth)
{
    const int room = panelWidth - FrameLeft - FrameWidth;
    // The last frame needs no gap after it: a width of 1096 leaves room 806, and 806 / 250 + 1
    // gives 4 frames.
    const int fitting = room < 0 ? 0 : room / Step + 1;
    return std::clamp(count, 0, fitting);
}

} // namespace tavrin
