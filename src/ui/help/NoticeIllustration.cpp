#include "NoticeIllustration.h"

#include "GuideDrawing.h"

#include <QLinearGradient>
#include <QPainterPath>

namespace tavrin {

QImage NoticeIllustration::Picture(qreal ratio, const QImage& icon)
{
    using G = GuideDrawing;
    QImage image = G::Canvas(Size, ratio);
    QPainter painter(&image);
    G::Prepare(painter);

    const QRectF area(0.5, 0.5, Size.width() - 1, Size.height() - 1);
    QPainterPath clip;
    clip.addRoundedRect(area, 8, 8);
    painter.setClipPath(clip);
    QLinearGradient sky(area.topLeft(), area.bottomRight());
    sky.setColorAt(0, QColor(0x1D, 0x4E, 0xD8));
    sky.setColorAt(1, QColor(0x0B, 0x2A, 0x6F));
    painter.fillRect(area, sky);

    const QRectF bar(0, Size.height() - 34, Size.width(), 34);
    painter.fillRect(bar, QColor(0x0F, 0x17, 0x2A, 235));
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 3; ++i) {
        painter.setBrush(QColor(0x94, 0xA3, 0xB8));
        painter.drawRoundedRect(QRectF(bar.right() - 150 + 26 * i, bar.top() + 10, 14, 14), 3, 3);
    }
    const QRectF tavrinIcon(bar.right() - 72, bar.top() + 7, 20, 20);
    painter.setBrush(QColor(255, 255, 255, 60));
    painter.drawRoundedRect(tavrinIcon.adjusted(-4, -4, 4, 4), 5, 5);
    G::Icon(painter, tavrinIcon, icon);
    painter.setPen(QColor(0xE2, 0xE8, 0xF0));
    painter.setFont(G::Font(9));
    painter.drawText(QRectF(bar.right() - 44, bar.top(), 40, bar.height()), Qt::AlignCenter, QStringLiteral("09:30"));

    // Two cards naming the clicks, joined to the icon.
    const QRectF left(14, 14, 124, 62);
    const QRectF right(150, 14, 130, 62);
    G::Card(painter, left, G::Surface, 6);
    G::Card(painter, right, G::Surface, 6);
    painter.setPen(G::Accent);
    painter.setFont(G::Font(10, true));
    painter.drawText(QRectF(left.left(), left.top() + 8, left.width(), 20), Qt::AlignCenter, QStringLiteral("左键单击"));
    painter.drawText(QRectF(right.left(), right.top() + 8, right.width(), 20), Qt::AlignCenter,
                     QStringLiteral("右键单击"));
    painter.setPen(G::Ink);
    painter.setFont(G::Font(9));
    painter.drawText(QRectF(left.left(), left.top() + 32, left.width(), 20), Qt::AlignCenter,
                     QStringLiteral("打开主窗口"));
    painter.drawText(QRectF(right.left(), right.top() + 32, right.width(), 20), Qt::AlignCenter,
                     QStringLiteral("弹出右键菜单"));
    G::Callout(painter, QPointF(left.center().x(), left.bottom() + 3), tavrinIcon.center() + QPointF(-6, -12));
    G::Callout(painter, QPointF(right.center().x(), right.bottom() + 3), tavrinIcon.center() + QPointF(2, -12));
    G::Pointer(painter, tavrinIcon.center() + QPointF(3, 3));
    return image;
}

} // namespace tavrin
