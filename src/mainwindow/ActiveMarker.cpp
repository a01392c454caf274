/*
 * Plays a looping light bar from pictures drawn once in the constructor. Showing the widget starts
 * a single-shot timer; each tick moves to the next frame, asks for a repaint and starts the timer
 * again, until hiding stops it. The frame number survives hiding, so the loop goes on from where
 * it stood.
 */
#include "ActiveMarker.h"

#include <QPainter>

namespace tavrin {

ActiveMarker::ActiveMarker(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("选中动画"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    resize(Width, Height);
    for (int i = 0; i < FrameCount; ++i)
        m_frames.append(DrawFrame(i));
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &ActiveMarker::advance);
}

QImage ActiveMarker::DrawFrame(int frame)
{
    QImage image(Width, Height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // A white bar with a brighter spot that runs from left to right.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 150));
    painter.drawRoundedRect(QRectF(0, 0.5, Width, Height - 1), 1.5, 1.5);
    // Keeps the 10-pixel spot inside the bar: frame 0 puts it at 0, frame 4 at 14 and frame 8 at
    // 28, where it ends at 38, the right edge.
    const qreal spot = (Width - 10) * frame / qreal(FrameCount - 1);
    QLinearGradient glow(spot, 0, spot + 10, 0);
    glow.setColorAt(0, QColor(255, 255, 255, 0));
    glow.setColorAt(0.5, QColor(255, 255, 255, 255));
    glow.setColorAt(1, QColor(255, 255, 255, 0));
    painter.setBrush(glow);
    painter.drawRect(QRectF(spot, 0, 10, Height));
    return image;
}

void ActiveMarker::advance()
{
    m_frame = (m_frame + 1) % FrameCount;
    update();
    // The delay differs by frame: eight waits of 100 ms and one of 500 ms make a round of 1300 ms.
    m_timer.start(m_frame == FrameCount - 1 ? LastFrameDelay : FrameDelay);
}

void ActiveMarker::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    // Transparency 10: nearly opaque.
    painter.setOpacity(0.9);
    painter.drawImage(rect(), m_frames.value(m_frame));
}

void ActiveMarker::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_timer.start(FrameDelay);
}

void ActiveMarker::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    m_timer.stop();
}

} // namespace tavrin
