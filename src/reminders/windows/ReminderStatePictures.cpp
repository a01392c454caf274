/*
 * Paints one coloured disc per state and hands the pictures out by reference: the first call draws
 * all eight into a static array, and later calls only index it. The state code first goes through
 * ReminderRowTexts::StatePicture, whose result is used as the index without a check, so it must
 * lie in 0 to 7.
 */
#include "ReminderStatePictures.h"

#include "reminders/engine/ReminderRowTexts.h"

#include <QPainter>

#include <array>

namespace tavrin {

namespace {

QImage drawPicture(int code)
{
    // Active, paused, due today, passed, expired, advance notice, snoozed, range ended.
    static const QColor colours[] = { QColor(37, 99, 235), QColor(148, 163, 184), QColor(234, 138, 20),
        QColor(100, 116, 139), QColor(220, 38, 38), QColor(22, 163, 74), QColor(147, 51, 234), QColor(71, 85, 105) };
    QImage image(96, 96, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colours[code]);
    painter.drawEllipse(QRectF(8, 8, 80, 80));
    painter.setPen(QPen(Qt::white, 8, Qt::SolidLine, Qt::RoundCap));
    if (code == 1) {
        painter.drawLine(QPointF(38, 30), QPointF(38, 66));
        painter.drawLine(QPointF(58, 30), QPointF(58, 66));
    } else {
        painter.drawLine(QPointF(48, 48), QPointF(48, 26));
        painter.drawLine(QPointF(48, 48), QPointF(63, 56));
    }
    painter.end();
    // Set only after painting, so the coordinates above are raw pixels of the 96 × 96 image; 96 /
    // 2.0 gives 48 units.
    image.setDevicePixelRatio(2.0);
    return image;
}

} // namespace

const QImage& ReminderStatePicture(int stateCode)
{
    static const std::array<QImage, 8> pictures = [] {
        std::array<QImage, 8> drawn;
        for (int code = 0; code < 8; ++code)
            drawn[static_cast<size_t>(code)] = drawPicture(code);
        return drawn;
    }();
    return pictures[static_cast<size_t>(ReminderRowTexts::StatePicture(stateCode))];
}

} // namespace tavrin
