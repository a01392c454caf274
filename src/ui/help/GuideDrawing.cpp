/*
 * Draws the building blocks of illustrated guide pictures: cards, numbered steps, buttons, a mouse
 * pointer and callout lines, in one palette and font. Canvas makes the image, and Prepare sets the
 * smoothing hints, which stay on the painter. The drawing methods restore the pen, brush and font
 * they change, so they can be called in any order; later ones paint over earlier ones.
 */
#include "GuideDrawing.h"

#include "ui/ProgramFont.h"

#include <QGuiApplication>
#include <QIcon>
#include <QPainterPath>

#include <cmath>

namespace tavrin {

const QColor GuideDrawing::Accent(0x25, 0x63, 0xEB);
const QColor GuideDrawing::AccentLight(0xDC, 0xE7, 0xFC);
const QColor GuideDrawing::Ink(0x1E, 0x29, 0x3B);
const QColor GuideDrawing::Muted(0x64, 0x74, 0x8B);
const QColor GuideDrawing::Border(0xC5, 0xD0, 0xDF);
const QColor GuideDrawing::Surface(0xFF, 0xFF, 0xFF);
const QColor GuideDrawing::Page(0xF8, 0xFA, 0xFD);

QImage GuideDrawing::Canvas(QSize size, qreal ratio)
{
    // The image holds size * ratio pixels but is painted in the units of size: 100 × 50 at ratio 2
    // has 200 × 100 pixels.
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    // A new QImage has undefined contents, so it must be cleared before anything is drawn.
    image.fill(Qt::transparent);
    return image;
}

void GuideDrawing::Prepare(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
}

QFont GuideDrawing::Font(int pointSize, bool bold)
{
    return ProgramFont::Make(QString::fromUtf16(ProgramFont::SongTi), pointSize, bold);
}

void GuideDrawing::Card(QPainter& painter, const QRectF& rect, const QColor& fill, qreal radius)
{
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(15, 27, 45, 28));
    // The shadow is the same shape two units lower. The card drawn next covers it except for a
    // strip along the bottom.
    painter.drawRoundedRect(rect.translated(0, 2), radius, radius);
    painter.setPen(QPen(Border, 1));
    painter.setBrush(fill);
    painter.drawRoundedRect(rect, radius, radius);
    painter.restore();
}

void GuideDrawing::Badge(QPainter& painter, QPointF centre, int number, qreal radius)
{
    painter.save();
    painter.setPen(QPen(Qt::white, 2));
    painter.setBrush(Accent);
    painter.drawEllipse(centre, radius, radius);
    painter.setPen(Qt::white);
    // The number shrinks to 9 points in badges with a radius of 10 or less.
    painter.setFont(Font(radius > 10 ? 10 : 9, true));
    painter.drawText(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), Qt::AlignCenter,
                     QString::number(number));
    painter.restore();
}

int GuideDrawing::Step(QPainter& painter, QPoint at, int width, int number, const QString& title,
                       const QString& text)
{
    painter.save();
    Badge(painter, QPointF(at.x() + 11, at.y() + 11), number);
    const int left = at.x() + 32;
    const int textWidth = width - 32;
    painter.setPen(Ink);
    painter.setFont(Font(11, true));
    // The measurement uses the painter's current font, so the font has to be set first. The 100 is
    // only a starting height; wrapped text may run past it.
    const QRect titleRect = painter.boundingRect(QRect(left, at.y() + 1, textWidth, 100), Qt::TextWordWrap, title);
    painter.drawText(titleRect, Qt::TextWordWrap, title);
    painter.setPen(Muted);
    painter.setFont(Font(10));
    // The body hangs from the measured title, so a title that wraps to two lines pushes it down.
    const QRect bodyArea(left, titleRect.bottom() + 5, textWidth, 200);
    const QRect bodyRect = painter.boundingRect(bodyArea, Qt::TextWordWrap, text);
    painter.drawText(bodyRect, Qt::TextWordWrap, text);
    painter.restore();
    // The bottom of the body lets the caller place the next step below this one, whatever the
    // text's length.
    return bodyRect.bottom();
}

void GuideDrawing::Button(QPainter& painter, const QRectF& rect, const QString& caption, bool primary)
{
    painter.save();
    painter.setPen(QPen(primary ? Accent : Border, 1));
    painter.setBrush(primary ? Accent : Surface);
    painter.drawRoundedRect(rect, 4, 4);
    painter.setPen(primary ? Qt::white : Ink);
    painter.setFont(Font(9, primary));
    painter.drawText(rect, Qt::AlignCenter, caption);
    painter.restore();
}

void GuideDrawing::Pointer(QPainter& painter, QPointF tip)
{
    QPainterPath arrow;
    // The outline starts at the arrow's point, so tip is the exact spot the pointer indicates; the
    // rest extends 12.5 to the right and 20 down.
    arrow.moveTo(tip);
    arrow.lineTo(tip + QPointF(0, 17));
    arrow.lineTo(tip + QPointF(4.5, 13));
    arrow.lineTo(tip + QPointF(8, 20));
    arrow.lineTo(tip + QPointF(10.5, 19));
    arrow.lineTo(tip + QPointF(7, 12));
    arrow.lineTo(tip + QPointF(12.5, 12));
    arrow.closeSubpath();
    painter.save();
    painter.setPen(QPen(Qt::black, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::white);
    painter.drawPath(arrow);
    painter.restore();
}

void GuideDrawing::Callout(QPainter& painter, QPointF from, QPointF to)
{
    painter.save();
    painter.setPen(QPen(Accent, 1.5, Qt::DashLine, Qt::RoundCap));
    painter.drawLine(from, to);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Accent);
    // The dot marks the target end and is drawn last, over the end of the dashed line.
    painter.drawEllipse(to, 3, 3);
    painter.restore();
}

QImage GuideDrawing::ProgramIcon(const QImage& skinIcon, qreal ratio)
{
    QImage icon = QGuiApplication::windowIcon().pixmap(QSize(20, 20), ratio).toImage();
    // Without a usable application icon the skin's picture is returned unchanged, with its own
    // pixel ratio.
    if (icon.isNull())
        return skinIcon;
    icon.setDevicePixelRatio(ratio);
    return icon;
}

void GuideDrawing::Icon(QPainter& painter, const QRectF& rect, const QImage& icon)
{
    if (!icon.isNull()) {
        painter.drawImage(rect, icon);
        return;
    }
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xF5, 0x9E, 0x0B));
    // Heights are also fractions of the width, so the bell keeps its shape in a rectangle that
    // isn't square. At width 20 it spans 2.4 to 15 from the top, and the clapper, with radius 2,
    // is centred at 16.4.
    const qreal w = rect.width();
    QPainterPath bell;
    bell.moveTo(rect.left() + w * 0.2, rect.top() + w * 0.75);
    bell.quadTo(rect.left() + w * 0.25, rect.top() + w * 0.15, rect.center().x(), rect.top() + w * 0.12);
    bell.quadTo(rect.right() - w * 0.25, rect.top() + w * 0.15, rect.right() - w * 0.2, rect.top() + w * 0.75);
    bell.closeSubpath();
    painter.drawPath(bell);
    painter.drawEllipse(QPointF(rect.center().x(), rect.top() + w * 0.82), w * 0.1, w * 0.1);
    painter.restore();
}

} // namespace tavrin
