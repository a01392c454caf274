#pragma once

#include <QImage>
#include <QSize>

namespace tavrin {

// The picture of the minimised notice: the taskbar's tray with the program's icon under the
// pointer, and the two clicks that bring the program back.
class NoticeIllustration
{
public:
    static constexpr QSize Size{294, 160};

    static QImage Picture(qreal ratio, const QImage& icon);
};

} // namespace tavrin
