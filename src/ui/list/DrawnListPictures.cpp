/*
 * Paints the list's pictures in code and keeps them as encoded bytes. The constructor does all the
 * work once: flat tints and lines come from Solid, the header band and track from gradients, and
 * the buttons and thumb are drawn for each state at ratios 1 and 2 and encoded as a pair. After
 * that the accessors only hand out references to the stored bytes, so these stay valid as long as
 * the object lives.
 */
#include "DrawnListPictures.h"

#include "ui/SkinPicture.h"

#include <QLinearGradient>
#include <QPainter>

namespace tavrin {

namespace {

constexpr int ButtonSize = 20;
constexpr int ThumbWidth = 20;
constexpr int ThumbHeight = 25;

QByteArray Solid(int width, int height, const QColor& colour)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    return SkinPicture::Encode(image);
}

QImage Canvas(int width, int height, int ratio)
{
    QImage image(width * ratio, height * ratio, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so everything the shape leaves uncovered must be cleared
    // first.
    image.fill(Qt::transparent);
    return image;
}

} // namespace

QColor DrawnListPictures::ChevronColour(State state)
{
    switch (state) {
    case State::Hover:
        return {255, 122, 33};
    case State::Pressed:
        return {9, 221, 9};
    case State::Normal:
        break;
    }
    // Normal leaves the switch and lands here; the other two states have already returned.
    return {124, 124, 124};
}

QColor DrawnListPictures::ThumbColour(State state)
{
    switch (state) {
    case State::Hover:
        return {178, 136, 8};
    case State::Pressed:
        return {46, 165, 50};
    case State::Normal:
        break;
    }
    return {31, 154, 206};
}

QImage DrawnListPictures::DrawChevron(bool up, const QColor& colour, int ratio)
{
    QImage image = Canvas(ButtonSize, ButtonSize, ratio);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(ratio, ratio);
    // The painter is scaled, so the width is in button units: 2 pixels at ratio 1 and 4 at ratio
    // 2.
    QPen pen(colour, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    // A chevron 9 wide and 4.5 high, centred in the button.
    const qreal tip = up ? 7.75 : 12.25;
    // y grows downwards, so the upward chevron has its tip at the smaller y. Both heights lie 2.25
    // from the middle at 10, which makes the two directions mirror images.
    const qreal arms = up ? 12.25 : 7.75;
    const QPointF points[] = {{5.5, arms}, {10.0, tip}, {14.5, arms}};
    painter.drawPolyline(points, 3);
    return image;
}

QImage DrawnListPictures::DrawThumb(const QColor& colour, int ratio)
{
    QImage image = Canvas(ThumbWidth, ThumbHeight, ratio);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(ratio, ratio);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawRoundedRect(QRectF(0, 0, ThumbWidth, ThumbHeight), 3.0, 3.0);
    return image;
}

QImage DrawnListPictures::DrawTrack()
{
    QImage image(26, 300, QImage::Format_ARGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 26, 0);
    gradient.setColorAt(0.0, QColor(214, 214, 214));
    gradient.setColorAt(0.5, QColor(236, 236, 236));
    gradient.setColorAt(1.0, QColor(214, 214, 214));
    // The gradient is opaque and covers the whole image, so no clearing is needed beforehand.
    painter.fillRect(image.rect(), gradient);
    return image;
}

DrawnListPictures::DrawnListPictures()
    : m_highlight(Solid(2, 2, HighlightColour()))
    , m_row(Solid(2, 2, RowColour()))
    , m_rowHover(Solid(2, 2, RowHoverColour()))
    , m_horizontalLine(Solid(1000, 1, LineColour()))
    , m_verticalLine(Solid(1, 1000, LineColour()))
    , m_track(SkinPicture::Encode(DrawTrack()))
{
    QImage header(1000, 26, QImage::Format_ARGB32);
    header.fill(Qt::transparent);
    {
        // The inner block ends the painter before the header image is encoded.
        QPainter painter(&header);
        QLinearGradient gradient(0, 0, 0, 26);
        gradient.setColorAt(0.0, HeaderTopColour());
        gradient.setColorAt(1.0, HeaderBottomColour());
        // Source mode stores the half-transparent colours with their own alpha instead of blending
        // them with what is there.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(header.rect(), gradient);
    }
    m_headerBackground = SkinPicture::Encode(header);

    for (const State state : {State::Normal, State::Hover, State::Pressed}) {
        // The enum value is the array slot: Normal 0, Hover 1, Pressed 2. A further state would
        // need longer arrays and a place in this loop.
        const int i = index(state);
        const QColor chevron = ChevronColour(state);
        m_up[i] = SkinPicture::EncodeWithHighDensity(DrawChevron(true, chevron, 1), DrawChevron(true, chevron, 2));
        m_down[i] = SkinPicture::EncodeWithHighDensity(DrawChevron(false, chevron, 1), DrawChevron(false, chevron, 2));
        const QColor thumb = ThumbColour(state);
        m_thumb[i] = SkinPicture::EncodeWithHighDensity(DrawThumb(thumb, 1), DrawThumb(thumb, 2));
    }
}

} // namespace tavrin
