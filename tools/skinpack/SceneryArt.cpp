/*
 * Draws each picture with QPainter on a canvas that Artwork supplies: a public method passes a
 * size and a lambda to DualDensity or SingleDensity and gets the finished picture back as bytes.
 * The lambdas place shapes in units of that size. The free helpers share nothing but the painter,
 * and several leave its pen, brush or font changed, so a caller sets what it needs before the next
 * shape. Festival backgrounds go down in layers, from base gradient and glows to scattered detail
 * and hanging decoration, and the scattered detail is tested with NearCaption first.
 */
#include "SceneryArt.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QtMath>

#include <algorithm>
#include <array>

namespace tavrin::skinpack {

namespace {

QPainterPath Rounded(const QRectF& rect, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

// Fills the whole picture, not just the circle. Past the radius the gradient repeats its last
// stop, which has alpha 0, so nothing changes there. The painter's own pen and brush stay as they
// were.
void Glow(QPainter& painter, const QSize& size, QPointF centre, qreal radius, const QColor& colour)
{
    QRadialGradient glow(centre, radius);
    glow.setColorAt(0, colour);
    glow.setColorAt(1, Artwork::WithAlpha(colour, 0));
    painter.fillRect(QRect(QPoint(0, 0), size), glow);
}

// Where the windows write on the background (main window coordinates; the background is
// stretched over smaller windows, whose titles land in the first zone): the program name
// and the navigation captions, the title buttons, and the status line. Scattered detail
// stays out of them so every caption stands on a calm ground.
constexpr std::array<QRectF, 3> CaptionZones = {
    QRectF(0, 0, 522, 118),    // program name, navigation buttons and their captions
    QRectF(900, 0, 200, 28),   // title-bar buttons
    QRectF(0, 698, 1100, 30),  // section name and version
};

// True when a detail of this reach around the point would touch a caption zone.
bool NearCaption(QPointF at, qreal reach)
{
    // Each zone grows by the reach on all four sides, so testing the centre point stands in for
    // testing the whole detail. With a reach of 10 the first zone ends at x = 532, so a detail at
    // (530, 50) counts as near although its centre lies outside the zone. At the zone corners the
    // test is slightly stricter than a circle needs.
    return std::any_of(CaptionZones.begin(), CaptionZones.end(), [&](const QRectF& zone) {
        return zone.adjusted(-reach, -reach, reach, reach).contains(at);
    });
}

// A six-armed flake with a small fork on each arm.
void Snowflake(QPainter& painter, QPointF centre, qreal radius, const QColor& colour, qreal width)
{
    // The translation and rotations below would otherwise carry over to whatever is painted next.
    painter.save();
    painter.translate(centre);
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    // Every arm is drawn pointing straight up and the painter turns 60 degrees between arms, so
    // one set of coordinates serves all six.
    for (int arm = 0; arm < 6; ++arm) {
        painter.drawLine(QPointF(0, 0), QPointF(0, -radius));
        if (radius > 4) {
            // For radius 10 the fork starts 5.5 up the arm and its twigs are based on a length of
            // 3, ending at (±2.4, -7.6). The twigs stay within the radius, so the radius is the
            // reach of the whole flake. At radius 4 or less only the bare arms are drawn.
            const qreal fork = radius * 0.55;
            const qreal twig = radius * 0.3;
            painter.drawLine(QPointF(0, -fork), QPointF(-twig * 0.8, -fork - twig * 0.7));
            painter.drawLine(QPointF(0, -fork), QPointF(twig * 0.8, -fork - twig * 0.7));
        }
        painter.rotate(60);
    }
    painter.restore();
}

void Sparkle(QPainter& painter, QPointF centre, qreal radius, const QColor& colour)
{
    QPainterPath star;
    star.moveTo(centre + QPointF(0, -radius));
    // Using the centre as control point pulls each side inwards and gives four sharp points.
    // Halfway along, a side is only a quarter of the radius from the centre on each axis: (1, -1)
    // for radius 4.
    star.quadTo(centre, centre + QPointF(radius, 0));
    star.quadTo(centre, centre + QPointF(0, radius));
    star.quadTo(centre, centre + QPointF(-radius, 0));
    star.quadTo(centre, centre + QPointF(0, -radius));
    painter.fillPath(star, colour);
}

// A hanging red lantern with gold caps, ribs, a character and a tassel.
void Lantern(QPainter& painter, const QSize& size, QPointF top, qreal width, const QString& character)
{
    const QColor gold(251, 191, 36);
    const qreal height = width * 0.82;
    // The 18 units above the body hold the cord (0 to 14) and the upper cap (13 to 18), which
    // overlap by one so no gap shows. A width of 52 hung at y = 0 gives a body 42.64 high, from y
    // = 18 to 60.64, and a tassel ending at 77.64.
    const QPointF centre(top.x(), top.y() + 18 + height / 2);
    painter.setPen(QPen(Artwork::WithAlpha(gold, 0.9), 1.2));
    painter.drawLine(top, QPointF(top.x(), top.y() + 14));
    painter.fillRect(QRectF(top.x() - width * 0.18, top.y() + 13, width * 0.36, 5), gold);

    // Painted before the body, so the light appears behind the lantern.
    Glow(painter, size, centre, width * 1.1, QColor(255, 120, 40, 70));
    const QRectF body(centre.x() - width / 2, centre.y() - height / 2, width, height);
    QRadialGradient fill(centre - QPointF(width * 0.15, height * 0.2), width * 0.75);
    fill.setColorAt(0, QColor(248, 72, 56));
    fill.setColorAt(1, QColor(160, 20, 24));
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawEllipse(body);
    // Without clearing the brush, the rib ellipses would be filled with the red gradient and cover
    // the shading.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Artwork::WithAlpha(gold, 0.55), 1));
    // The ribs share the body's full height and differ only in width, so they meet at its top and
    // bottom like the seams of a round lantern.
    for (const qreal f : {0.28, 0.62}) {
        painter.drawEllipse(QRectF(centre.x() - width * f / 2, body.top(), width * f, height));
    }
    painter.drawLine(QPointF(centre.x(), body.top()), QPointF(centre.x(), body.bottom()));

    painter.setFont(Artwork::CaptionFont(static_cast<int>(width * 0.42), true));
    painter.setPen(QColor(255, 214, 102));
    painter.drawText(body, Qt::AlignCenter, character);

    painter.fillRect(QRectF(top.x() - width * 0.18, body.bottom() - 2, width * 0.36, 5), gold);
    painter.setPen(QPen(Artwork::WithAlpha(gold, 0.85), 1));
    // The five threads start 2 units apart and end 2.4 apart, so the tassel spreads slightly: the
    // outer ones go from 4 to 4.8 off the middle.
    for (int i = -2; i <= 2; ++i)
        painter.drawLine(QPointF(top.x() + i * 2.0, body.bottom() + 3), QPointF(top.x() + i * 2.4, body.bottom() + 17));
}

// Overlapping gold rings: the old coin lattice, drawn very faintly.
void CoinLattice(QPainter& painter, const QSize& size, const QColor& colour)
{
    painter.save();
    painter.setPen(QPen(colour, 1));
    painter.setBrush(Qt::NoBrush);
    // The radius, 24.48, is more than half the step, which is what makes neighbouring rings
    // overlap. The loops run one step past the right and bottom edges so that rings centred
    // outside still fill the border.
    const qreal step = 34;
    const qreal radius = step * 0.72;
    for (qreal y = 0; y < size.height() + step; y += step)
        for (qreal x = 0; x < size.width() + step; x += step)
            if (!NearCaption(QPointF(x, y), radius + 1))
                painter.drawEllipse(QPointF(x, y), radius, radius);
    painter.restore();
}

void Badge(QPainter& painter, const QColor& fill, const QColor& ring)
{
    // The centre lies in the top right corner of a 68 × 75 picture, and the callers centre their
    // glyph or character on this same point, so moving it means moving their rectangles too. The
    // disc radius of 8.75 plus half the 1.5 pen makes 9.5, the radius of the shadow, which shows
    // only because it sits one unit lower.
    const QPointF centre(57.5, 11.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Artwork::WithAlpha(QColor(0, 0, 0), 0.22));
    painter.drawEllipse(centre + QPointF(0, 1), 9.5, 9.5);
    painter.setBrush(fill);
    painter.setPen(QPen(ring, 1.5));
    painter.drawEllipse(centre, 8.75, 8.75);
}

} // namespace

QByteArray SceneryArt::Solid(const QSize& size, const QColor& colour) const
{
    return Artwork::DualDensity(size, [&](QPainter& painter, const QSize& s) {
        painter.fillRect(QRect(QPoint(0, 0), s), colour);
    });
}

QByteArray SceneryArt::AppIcon(const QString& glyph) const
{
    return Artwork::DualDensity(QSize(20, 20), [&](QPainter& painter, const QSize& size) {
        // A one-unit pen reaches half a unit to either side of its path. With the path inset by
        // 0.5 the outline fills the outermost unit exactly and is not cut off at the edge.
        const QRectF body(0.5, 0.5, size.width() - 1.0, size.height() - 1.0);
        QLinearGradient fill(body.topLeft(), body.bottomRight());
        fill.setColorAt(0, m_look.accentHover.lighter(115));
        fill.setColorAt(1, m_look.accentPressed);
        painter.fillPath(Rounded(body, 5), fill);
        painter.setPen(QPen(Artwork::WithAlpha(Qt::white, 0.55), 1));
        painter.drawPath(Rounded(body, 5));
        m_glyphs.Draw(painter, glyph, QRectF(3, 3, 14, 14), Qt::white);
    });
}

SkinEntries SceneryArt::Digits(const QSize& size, const QColor& lit) const
{
    // Segments a … g of a seven-segment digit inside the 12 × 22 cell.
    constexpr qreal left = 2.2, right = 9.8, top = 2.0, middle = 11.0, bottom = 20.0;
    constexpr qreal thick = 2.1, gap = 0.6;
    // A flat bar with pointed ends. The gap shortens it at both ends, so the top bar runs from x =
    // 2.8 to 9.2 and stops short of the upright segments, whose points start at y = 2.6.
    const auto horizontal = [&](qreal y) {
        QPainterPath path;
        const qreal x0 = left + gap, x1 = right - gap, h = thick / 2;
        path.moveTo(x0, y);
        path.lineTo(x0 + h, y - h);
        path.lineTo(x1 - h, y - h);
        path.lineTo(x1, y);
        path.lineTo(x1 - h, y + h);
        path.lineTo(x0 + h, y + h);
        path.closeSubpath();
        return path;
    };
    // The same bar turned upright; y0 must be the upper end, since the gap is added to it and
    // taken from y1.
    const auto vertical = [&](qreal x, qreal y0, qreal y1) {
        QPainterPath path;
        const qreal h = thick / 2;
        y0 += gap;
        y1 -= gap;
        path.moveTo(x, y0);
        path.lineTo(x + h, y0 + h);
        path.lineTo(x + h, y1 - h);
        path.lineTo(x, y1);
        path.lineTo(x - h, y1 - h);
        path.lineTo(x - h, y0 + h);
        path.closeSubpath();
        return path;
    };
    // The order is the order of the bits in the table below: top, upper right, lower right,
    // bottom, lower left, upper left, middle. Changing one without the other lights the wrong
    // segments. For example 0x5B has bits 0, 1, 3, 4 and 6 set, which draws a 2.
    const std::array<QPainterPath, 7> segments = {
        horizontal(top), vertical(right, top, middle), vertical(right, middle, bottom), horizontal(bottom),
        vertical(left, middle, bottom), vertical(left, top, middle), horizontal(middle)};
    // Lit segments per digit, a … g as bits 0 … 6.
    constexpr std::array<int, 10> lights = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};

    SkinEntries entries;
    for (int digit = 0; digit <= 9; ++digit) {
        entries.append({QString::number(digit), Artwork::DualDensity(size, [&](QPainter& painter, const QSize&) {
                             // The segments have fixed coordinates in a 12 × 22 cell; a larger
                             // picture only centres them and does not scale them. A size of 20 ×
                             // 30 shifts them by (4, 4).
                             painter.translate((size.width() - 12) / 2.0, (size.height() - 22) / 2.0);
                             for (int s = 0; s < 7; ++s) {
                                 const bool on = lights[static_cast<size_t>(digit)] & (1 << s);
                                 painter.fillPath(segments[static_cast<size_t>(s)],
                                                  on ? lit : Artwork::WithAlpha(lit, 0.10));
                             }
                         })});
    }
    // The clock's colon: two dots of 2.4, centred 4 units above and below the middle. It is placed
    // from the picture's size directly, so it needs no translation.
    entries.append({QStringLiteral("点"), Artwork::DualDensity(size, [&](QPainter& painter, const QSize& s) {
                         const qreal x = s.width() / 2.0;
                         painter.setPen(Qt::NoPen);
                         painter.setBrush(lit);
                         painter.drawRoundedRect(QRectF(x - 1.2, s.height() / 2.0 - 5.2, 2.4, 2.4), 0.6, 0.6);
                         painter.drawRoundedRect(QRectF(x - 1.2, s.height() / 2.0 + 2.8, 2.4, 2.4), 0.6, 0.6);
                     })});
    return entries;
}

void SceneryArt::paintBackdrop(QPainter& painter, const QSize& size, const Backdrop& backdrop) const
{
    // All positions and radii here are shares of the size, so a background and its thumbnail show
    // the same composition. The first glow is centred at (924, -36.4) with radius 605 at 1100 ×
    // 728, and at (168, -7) with radius 110 at 200 × 140.
    QLinearGradient base(QPointF(0, 0), QPointF(size.width(), size.height()));
    base.setColorAt(0, backdrop.from);
    base.setColorAt(1, backdrop.to);
    painter.fillRect(QRect(QPoint(0, 0), size), base);
    Glow(painter, size, QPointF(size.width() * 0.84, -size.height() * 0.05), size.width() * 0.55,
         Artwork::WithAlpha(backdrop.glow, 0.55));
    Glow(painter, size, QPointF(size.width() * 0.08, size.height() * 1.05), size.width() * 0.45,
         Artwork::WithAlpha(backdrop.glow, 0.25));
    // A soft diagonal sheen, fading out at both edges.
    QLinearGradient sheen(QPointF(size.width() * 0.12, size.height() * 0.2), QPointF(size.width() * 0.58, 0));
    // Both end stops have alpha 0 because the gradient repeats them over the rest of the picture;
    // any other value there would tint all of it.
    sheen.setColorAt(0, Artwork::WithAlpha(Qt::white, 0));
    sheen.setColorAt(0.5, Artwork::WithAlpha(Qt::white, 0.045));
    sheen.setColorAt(1, Artwork::WithAlpha(Qt::white, 0));
    painter.fillRect(QRect(QPoint(0, 0), size), sheen);
}

QByteArray SceneryArt::PlainBackground(const Backdrop& backdrop) const
{
    return Artwork::SingleDensity(BackgroundSize, [&](QPainter& painter, const QSize& size) {
        paintBackdrop(painter, size, backdrop);
    });
}

QByteArray SceneryArt::Thumbnail(const Backdrop& backdrop, const QString& caption) const
{
    return Artwork::DualDensity(ThumbnailSize, [&](QPainter& painter, const QSize& size) {
        // The clip stays on for everything below, so the backdrop, which fills the full rectangle,
        // is cut to the rounded corners as well.
        painter.setClipPath(Rounded(QRectF(0, 0, size.width(), size.height()), 6));
        paintBackdrop(painter, size, backdrop);
        // A small picture of a window in this colour.
        painter.fillPath(Rounded(QRectF(8, 8, 10, 10), 2.5), Artwork::WithAlpha(Qt::white, 0.92));
        painter.fillPath(Rounded(QRectF(23, 11, 44, 4), 2), Artwork::WithAlpha(Qt::white, 0.80));
        for (int i = 0; i < 4; ++i)
            painter.fillPath(Rounded(QRectF(10 + i * 20, 22, 14, 7), 2), Artwork::WithAlpha(Qt::white, 0.32));
        painter.fillPath(Rounded(QRectF(6, 34, size.width() - 12, 82), 3), Artwork::WithAlpha(m_look.content, 0.95));
        painter.setPen(QPen(QColor(226, 232, 240), 1));
        // The rows lie at y = 50.5, 66.5, 82.5 and 98.5, inside the panel that spans 34 to 116.
        // The half unit puts a one-unit line on whole units instead of blurring it over two.
        for (int i = 0; i < 4; ++i)
            painter.drawLine(QPointF(14, 50.5 + i * 16), QPointF(size.width() - 14, 50.5 + i * 16));
        painter.setPen(Qt::white);
        painter.setFont(Artwork::CaptionFont(12, true));
        painter.drawText(QRectF(10, 118, size.width() - 20, 22), Qt::AlignLeft | Qt::AlignVCenter, caption);
    });
}

QByteArray SceneryArt::ThumbnailFrame(const QSize& frameSize) const
{
    return Artwork::DualDensity(frameSize, [&](QPainter& painter, const QSize& size) {
        const QRectF body(0.5, 0.5, size.width() - 1.0, size.height() - 1.0);
        painter.fillPath(Rounded(body, 10), m_look.surface);
        painter.setPen(QPen(m_look.border, 1));
        painter.drawPath(Rounded(body, 10));
    });
}

QByteArray SceneryArt::ChristmasBackground() const
{
    return Artwork::SingleDensity(BackgroundSize, [&](QPainter& painter, const QSize& size) {
        QLinearGradient base(QPointF(0, 0), QPointF(size.width() * 0.6, size.height()));
        base.setColorAt(0, QColor(21, 94, 62));
        base.setColorAt(1, QColor(8, 44, 32));
        painter.fillRect(QRect(QPoint(0, 0), size), base);
        Glow(painter, size, QPointF(size.width() * 0.88, -20), size.width() * 0.48, QColor(74, 222, 128, 46));
        Glow(painter, size, QPointF(size.width() * 0.12, 40), size.width() * 0.30, QColor(251, 191, 36, 36));

        // This flake skips the caption test. Centred near (880, 379) with radius 200 it stays
        // between the zones, so check that again when moving or enlarging it.
        Snowflake(painter, QPointF(size.width() * 0.80, size.height() * 0.52), 200, QColor(255, 255, 255, 16), 10);
        // The fixed seed repeats the same scatter on each run. All random values of a detail are
        // drawn before it can be skipped, so changing a caption zone does not shift the details
        // that follow.
        QRandomGenerator random(1225);
        for (int i = 0; i < 110; ++i) {
            const QPointF at(random.bounded(size.width()), random.bounded(size.height()));
            const qreal radius = 1.5 + random.bounded(8.0);
            const int alpha = 60 + random.bounded(150);
            // The reach follows the widest thing drawn below, the small dot's glow at 1.6 times
            // the radius, plus one unit of margin.
            if (NearCaption(at, radius * 1.6 + 1))
                continue;
            if (radius < 4)
                Glow(painter, size, at, radius * 1.6, QColor(255, 255, 255, alpha));
            else
                Snowflake(painter, at, radius, QColor(255, 255, 255, alpha), radius > 7 ? 1.4 : 1.0);
        }

        // A garland with lights, hanging between the navigation row and the title buttons.
        const std::array<QColor, 4> bulbs = {QColor(248, 113, 113), QColor(253, 224, 71), QColor(125, 211, 252),
                                             QColor(134, 239, 172)};
        // Counts on across both swags. The first uses colours 0, 1, 2, 3, 0, so the second starts
        // with colour 1 and the bulbs on either side of the join differ.
        int bulb = 0;
        // The swags run from x = 540 to 710 and from 710 to 880, between the caption zones that
        // end at 522 and begin at 900. They are not tested, so the numbers have to keep that
        // distance.
        for (int swag = 0; swag < 2; ++swag) {
            const QPointF from(540 + swag * 170, 6);
            const QPointF to(from.x() + 170, 6);
            const QPointF sag((from.x() + to.x()) / 2, 46);
            QPainterPath wire(from);
            wire.quadTo(sag, to);
            // The bulbs leave their colour as the brush, and drawPath would fill the sag of the
            // second wire with it.
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(QColor(10, 60, 38), 2));
            painter.drawPath(wire);
            for (const qreal t : {0.12, 0.3, 0.5, 0.7, 0.88}) {
                // The wire is a quadratic curve, which reaches only halfway to its control point:
                // the lowest point is y = 26, not 46. The offset of 5 hangs each bulb just under
                // the wire.
                const QPointF at = wire.pointAtPercent(t) + QPointF(0, 5);
                const QColor colour = bulbs[static_cast<size_t>(bulb++ % 4)];
                Glow(painter, size, at, 14, Artwork::WithAlpha(colour, 0.45));
                painter.setPen(Qt::NoPen);
                painter.setBrush(colour);
                painter.drawEllipse(at, 3.2, 4.4);
            }
        }
    });
}

QByteArray SceneryArt::SpringFestivalBackground() const
{
    return Artwork::SingleDensity(BackgroundSize, [&](QPainter& painter, const QSize& size) {
        QLinearGradient base(QPointF(0, 0), QPointF(size.width() * 0.7, size.height()));
        base.setColorAt(0, QColor(200, 30, 36));
        base.setColorAt(1, QColor(120, 14, 22));
        painter.fillRect(QRect(QPoint(0, 0), size), base);
        CoinLattice(painter, size, QColor(251, 191, 36, 14));
        Glow(painter, size, QPointF(size.width() * 0.82, -30), size.width() * 0.5, QColor(245, 158, 11, 80));

        QRandomGenerator random(101);
        for (int i = 0; i < 70; ++i) {
            const QPointF at(random.bounded(size.width()), random.bounded(size.height()));
            const qreal radius = 1.5 + random.bounded(4.0);
            const int alpha = 50 + random.bounded(120);
            // The reach is the radius plus one, as a sparkle has no glow around it.
            if (!NearCaption(at, radius + 1))
                Sparkle(painter, at, radius, QColor(253, 224, 71, alpha));
        }
        // Placed by hand and not tested: the glows reach from about x = 543 to 738, clear of the
        // zones on both sides.
        Lantern(painter, size, QPointF(600, 0), 52, QStringLiteral("春"));
        Lantern(painter, size, QPointF(690, 0), 44, QStringLiteral("福"));
    });
}

QByteArray SceneryArt::ChristmasIcon(const QString& glyph) const
{
    return Artwork::DualDensity(QSize(68, 75), [&](QPainter& painter, const QSize&) {
        Badge(painter, QColor(220, 38, 38), Qt::white);
        m_glyphs.Draw(painter, glyph, QRectF(51.5, 5.5, 12, 12), Qt::white);
    });
}

QByteArray SceneryArt::SpringFestivalIcon() const
{
    return Artwork::DualDensity(QSize(68, 75), [&](QPainter& painter, const QSize&) {
        Badge(painter, QColor(220, 38, 38), QColor(251, 191, 36));
        painter.setPen(QColor(253, 224, 71));
        painter.setFont(Artwork::CaptionFont(11, true));
        painter.drawText(QRectF(48.5, 2.5, 18, 18), Qt::AlignCenter, QStringLiteral("福"));
    });
}

QByteArray SceneryArt::MenuTip(const QSize& tipSize, int pointerX, const QStringList& lines) const
{
    return Artwork::DualDensity(tipSize, [&](QPainter& painter, const QSize& size) {
        // The margins leave room above for the pointer, whose tip is at y = 1.5, and below for the
        // shadow, which falls 2 units lower than the card.
        const QRectF body(2.5, 9.5, size.width() - 5.0, size.height() - 13.0);
        QPainterPath card = Rounded(body, 8);
        QPainterPath pointer;
        // The pointer is 16 wide at its base. To stand on the straight part of the top edge,
        // pointerX has to keep about 19 units from either side, because of the margin and the
        // corner radius of 8.
        pointer.moveTo(pointerX - 8, body.top() + 0.5);
        pointer.lineTo(pointerX, 1.5);
        pointer.lineTo(pointerX + 8, body.top() + 0.5);
        pointer.closeSubpath();
        // The pointer's base lies half a unit inside the card, so the two shapes merge into one
        // outline with no border line between them.
        card = card.united(pointer);
        painter.fillPath(card.translated(0, 2), Artwork::WithAlpha(QColor(15, 23, 42), 0.18));
        painter.fillPath(card, m_look.surface);
        painter.setPen(QPen(m_look.border, 1));
        painter.drawPath(card);
        painter.fillPath(Rounded(QRectF(10, body.top() + 12, 3, body.height() - 24), 1.5), m_look.accent);

        qreal y = body.top() + 11;
        // Lines are stacked by their font height plus spacing and are neither wrapped nor scaled.
        // The tip's height must therefore hold them all above the label, which takes the strip
        // from 24 to 6 units above the card's lower edge.
        for (int i = 0; i < lines.size(); ++i) {
            const QFont font = Artwork::CaptionFont(i == 0 ? 14 : 12, i == 0);
            painter.setFont(font);
            painter.setPen(i == 0 ? m_look.ink : m_look.muted);
            const qreal lineHeight = QFontMetrics(font).height() + (i == 0 ? 6 : 3);
            painter.drawText(QRectF(22, y, body.width() - 30, lineHeight), Qt::AlignLeft | Qt::AlignVCenter,
                             lines.at(i));
            y += lineHeight;
        }
        painter.setFont(Artwork::CaptionFont(12, true));
        painter.setPen(m_look.accent);
        painter.drawText(QRectF(22, body.bottom() - 24, body.width() - 34, 18), Qt::AlignRight | Qt::AlignVCenter,
                         QStringLiteral("知道了"));
    });
}

} // namespace tavrin::skinpack
