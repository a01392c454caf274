#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>

namespace tavrin {

// The pen, colours and small shapes the drawn help pictures share: cards, numbered
// badges, step texts, mock buttons and a pointer.
class GuideDrawing
{
public:
    static const QColor Accent;
    static const QColor AccentLight;
    static const QColor Ink;
    static const QColor Muted;
    static const QColor Border;
    static const QColor Surface;
    static const QColor Page;

    // A transparent image of the logical size at the pixel ratio, and a painter on it.
    static QImage Canvas(QSize size, qreal ratio);
    static void Prepare(QPainter& painter);

    static QFont Font(int pointSize, bool bold = false);
    static void Card(QPainter& painter, const QRectF& rect, const QColor& fill = Surface, qreal radius = 8);
    static void Badge(QPainter& painter, QPointF centre, int number, qreal radius = 11);
    // A numbered step: badge, bold title and a wrapped text below it; returns the bottom.
    static int Step(QPainter& painter, QPoint at, int width, int number, const QString& title, const QString& text);
    static void Button(QPainter& painter, const QRectF& rect, const QString& caption, bool primary);
    static void Pointer(QPainter& painter, QPointF tip);
    static void Callout(QPainter& painter, QPointF from, QPointF to);
    // The program's icon, or a plain bell when there is none.
    static void Icon(QPainter& painter, const QRectF& rect, const QImage& icon);
    // The icon the program shows in the tray, else the skin's window icon.
    static QImage ProgramIcon(const QImage& skinIcon, qreal ratio);
};

} // namespace tavrin
