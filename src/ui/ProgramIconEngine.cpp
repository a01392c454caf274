/*
 * Draws the icon from vector shapes and keeps recently painted pixmaps by size. A request through
 * pixmap looks among those first and calls paint only for a size it doesn't hold, while a direct
 * paint call draws straight onto the caller's painter.
 */
#include "ProgramIconEngine.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace tavrin {

namespace {

// The drawing's own square, as in the picture file.
constexpr qreal Side = 256;

void Stroke(QPainter& painter, QPointF from, QPointF to, const QColor& colour, qreal width)
{
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(from, to);
}

} // namespace

QIcon ProgramIconEngine::Icon()
{
    return QIcon(new ProgramIconEngine);
}

void ProgramIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State)
{
    const QColor deepBlue(0x1f, 0x5f, 0xa8);
    const QColor gold(0xf2, 0xb6, 0x32);
    // The painter belongs to the caller, so its transform, pen and brush are put back at the end.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->translate(rect.topLeft());
    // From here on coordinates are in the 256-unit square: a 64-pixel rectangle gives a factor of
    // 0.25, so the tile's edge at 16 lands on pixel 4.
    painter->scale(rect.width() / Side, rect.height() / Side);

    // The gradient runs from the tile's top at 16 to its bottom at 16 + 224 = 240.
    QLinearGradient face(0, 16, 0, 240);
    face.setColorAt(0, QColor(0x3b, 0x8f, 0xd9));
    face.setColorAt(1, deepBlue);
    painter->setPen(Qt::NoPen);
    painter->setBrush(face);
    painter->drawRoundedRect(QRectF(16, 16, 224, 224), 48, 48);

    const QPointF centre(128, 136);
    painter->setBrush(Qt::white);
    painter->drawEllipse(centre, 78, 78);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(gold, 10));
    painter->drawEllipse(centre, 78, 78);

    Stroke(*painter, centre, QPointF(128, 86), deepBlue, 12);
    Stroke(*painter, centre, QPointF(163, 158), deepBlue, 10);
    painter->setPen(Qt::NoPen);
    painter->setBrush(gold);
    painter->drawEllipse(centre, 9, 9);

    Stroke(*painter, QPointF(62, 62), QPointF(88, 44), Qt::white, 14);
    Stroke(*painter, QPointF(194, 62), QPointF(168, 44), Qt::white, 14);
    painter->restore();
}

QPixmap ProgramIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    // The picture is the same in every mode and state.
    for (const QPixmap& painted : std::as_const(m_painted)) {
        if (painted.size() == size)
            return painted;
    }
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    paint(&painter, QRect(QPoint(0, 0), size), mode, state);
    // Painting must end before the pixmap is copied into the list and returned.
    painter.end();
    constexpr qsizetype KeptSizes = 8;
    // The oldest entry makes room: a ninth size pushes out the first one painted, even if that was
    // asked for again since.
    if (m_painted.size() == KeptSizes)
        m_painted.removeFirst();
    m_painted.append(pixmap);
    return pixmap;
}

QIconEngine* ProgramIconEngine::clone() const
{
    return new ProgramIconEngine;
}

QString ProgramIconEngine::key() const
{
    return QStringLiteral("tavrin-program-icon");
}

} // namespace tavrin
