/*
 * Paints the buttons and check boxes of a skin, with one entry each for the normal, hover and
 * pressed state. The public builders hand States a size and a drawing lambda; States runs it for
 * each state through Artwork::DualDensity and stores the result under the state's item name. The
 * lambdas draw from back to front, with colours from m_look and icons from m_glyphs. Coordinates
 * are in 1x units, because the painter scales them for the 2x picture.
 */
#include "ButtonArt.h"

#include "ui/skinfile/SkinItemNames.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace tavrin::skinpack {

namespace {

// The values index the names array in States and bound its loop, so they must stay consecutive and
// in the same order as that array.
enum State { Normal = 0, Hover = 1, Pressed = 2 };

QPainterPath Rounded(const QRectF& rect, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

} // namespace

// The callback runs six times per button: three states at two densities. It must depend only on
// its arguments and unchanging captures, or the two densities of a state would differ. Capturing
// by reference works because Artwork::Render calls the lambda before it returns.
SkinEntries ButtonArt::States(const QString& tag, const QSize& size,
                              const std::function<void(QPainter&, const QSize&, int)>& draw)
{
    SkinEntries entries;
    const QString names[] = {SkinItemNames::Normal(tag), SkinItemNames::Hover(tag), SkinItemNames::Pressed(tag)};
    for (int state = Normal; state <= Pressed; ++state) {
        entries.append({names[state], Artwork::DualDensity(size, [&](QPainter& painter, const QSize& s) {
                             draw(painter, s, state);
                         })});
    }
    return entries;
}

SkinEntries ButtonArt::TitleButton(const QString& tag, const QString& glyph, const QColor& hoverFill,
                                   const QColor& pressedFill) const
{
    return States(tag, QSize(30, 18), [&](QPainter& painter, const QSize& size, int state) {
        const QRectF body(0.5, 0.5, size.width() - 1.0, size.height() - 1.0);
        // The normal state paints no background, so whatever lies behind the button shows through
        // around the glyph.
        if (state == Hover)
            painter.fillPath(Rounded(body, 4), hoverFill);
        else if (state == Pressed)
            painter.fillPath(Rounded(body, 4), pressedFill);
        const QColor ink = state == Normal ? Artwork::WithAlpha(m_look.onDark, 0.88) : m_look.onDark;
        m_glyphs.Draw(painter, glyph, QRectF(9, 3, 12, 12), ink);
    });
}

SkinEntries ButtonArt::NavigationButton(const QString& tag, const QString& glyph, const QString& caption) const
{
    return States(tag, QSize(68, 75), [&](QPainter& painter, const QSize& size, int state) {
        // The half-pixel offset centres the one-pixel outline on whole pixels at 1x; on whole
        // coordinates it would blur over two.
        const QRectF body(1.5, 1.5, size.width() - 3.0, size.height() - 3.0);
        if (state != Normal) {
            painter.fillPath(Rounded(body, 9), Artwork::WithAlpha(m_look.onDark, state == Hover ? 0.14 : 0.24));
            painter.setPen(QPen(Artwork::WithAlpha(m_look.onDark, state == Hover ? 0.30 : 0.38), 1));
            painter.drawPath(Rounded(body, 9));
        }
        // Glyph, caption and their shadows all move down one unit when pressed, while the body
        // stays put.
        const qreal drop = state == Pressed ? 1.0 : 0.0;
        const QColor ink = state == Normal ? Artwork::WithAlpha(m_look.onDark, 0.94) : m_look.onDark;
        // The same glyph in faint black, one unit lower, serves as a shadow; it must come before
        // the inked glyph or it would darken it.
        m_glyphs.Draw(painter, glyph, QRectF(18, 9 + drop, 32, 32), Artwork::WithAlpha(QColor(0, 0, 0), 0.18));
        m_glyphs.Draw(painter, glyph, QRectF(18, 8 + drop, 32, 32), ink);

        painter.setFont(Artwork::CaptionFont(13, true));
        const QRectF captionBox(0, 49 + drop, size.width(), 18);
        // The caption gets its shadow the same way, from the same box shifted down by one.
        painter.setPen(Artwork::WithAlpha(QColor(0, 0, 0), 0.30));
        painter.drawText(captionBox.translated(0, 1), Qt::AlignHCenter | Qt::AlignVCenter, caption);
        painter.setPen(ink);
        painter.drawText(captionBox, Qt::AlignHCenter | Qt::AlignVCenter, caption);
    });
}

// Any style other than "primary" or "danger" gives the neutral look. A danger button looks the
// same as a neutral one until hovered or pressed, when its outline and text take the danger
// colour. An empty glyph leaves the caption centred alone.
SkinEntries ButtonArt::TextButton(const QString& tag, const QSize& buttonSize, const QString& caption,
                                  const QString& style, const QString& glyph) const
{
    const bool primary = style == QStringLiteral("primary");
    const bool danger = style == QStringLiteral("danger");
    return States(tag, buttonSize, [&](QPainter& painter, const QSize& size, int state) {
        // The body is one unit shorter than the outline needs, which leaves room for the shadow
        // below it. At height 24 the body spans 0.5 to 22.5 and the shadow 1.5 to 23.5.
        const QRectF body(0.5, 0.5, size.width() - 1.0, size.height() - 2.0);
        painter.fillPath(Rounded(body.translated(0, 1), 5), Artwork::WithAlpha(QColor(15, 23, 42), 0.10));

        QColor fillTop;
        QColor fillBottom;
        QColor line;
        QColor ink;
        if (primary) {
            const QColor base = state == Hover ? m_look.accentHover : state == Pressed ? m_look.accentPressed
                                                                                       : m_look.accent;
            // A top colour 8 percent brighter than the base makes the face look raised; when
            // pressed both ends are equal and the face turns flat.
            fillTop = state == Pressed ? base : base.lighter(108);
            fillBottom = base;
            line = m_look.accentPressed;
            ink = m_look.onDark;
        } else {
            const QColor emphasis = danger ? m_look.danger : m_look.accent;
            fillTop = state == Pressed ? m_look.surfacePressed : m_look.surface;
            fillBottom = state == Normal ? m_look.surfaceHover : state == Hover ? m_look.surfaceHover
                                                                                : m_look.surfacePressed;
            line = state == Normal ? m_look.border : emphasis;
            // When pressed, a neutral button darkens its text to accentPressed, whereas a danger
            // button keeps its danger colour.
            ink = state == Normal ? m_look.ink : (state == Pressed && !danger ? m_look.accentPressed : emphasis);
        }
        QLinearGradient gradient(body.topLeft(), body.bottomLeft());
        gradient.setColorAt(0, fillTop);
        gradient.setColorAt(1, fillBottom);
        painter.fillPath(Rounded(body, 5), gradient);
        painter.setPen(QPen(line, 1));
        painter.drawPath(Rounded(body, 5));
        // A faint white line just inside the top edge, drawn after the outline so that it stays
        // visible. It stops 5 units from each side to clear the rounded corners.
        if (primary && state != Pressed) {
            painter.setPen(QPen(Artwork::WithAlpha(Qt::white, 0.22), 1));
            painter.drawLine(QPointF(5, 1.5), QPointF(size.width() - 5, 1.5));
        }

        const qreal drop = state == Pressed ? 1.0 : 0.0;
        const QFont font = Artwork::CaptionFont(12, true);
        painter.setFont(font);
        const int textWidth = QFontMetrics(font).horizontalAdvance(caption);
        const int glyphWidth = glyph.isEmpty() ? 0 : 12 + 5;
        // Centres glyph, gap and caption as one group. With width 80, caption 40 and a glyph of 12
        // + 5, left is (80 - 40 - 17) / 2 = 11 and the caption starts at 28. A caption wider than
        // the button makes left negative.
        const int left = (size.width() - textWidth - glyphWidth) / 2;
        if (!glyph.isEmpty())
            m_glyphs.Draw(painter, glyph, QRectF(left, 5 + drop, 12, 12), ink);
        painter.setPen(ink);
        painter.drawText(QRectF(left + glyphWidth, drop - 0.5, textWidth + 2, size.height() - 1),
                         Qt::AlignLeft | Qt::AlignVCenter, caption);
    });
}

// The glyph box is fixed at 12 × 12 from (1, 1) and does not follow the size, so it is centred
// only in a 14 × 14 button.
SkinEntries ButtonArt::GlyphButton(const QString& tag, const QSize& size, const QString& glyph,
                                   const QColor& backing) const
{
    return States(tag, size, [&](QPainter& painter, const QSize& s, int state) {
        const QRectF body(0.5, 0.5, s.width() - 1.0, s.height() - 1.0);
        // A default-constructed QColor is invalid and leaves the background transparent. A valid
        // one fills the whole rectangle, corners included, and must go under the rounded tint.
        if (backing.isValid())
            painter.fillRect(QRect(QPoint(0, 0), s), backing);
        if (state != Normal)
            painter.fillPath(Rounded(body, 3), Artwork::WithAlpha(m_look.accent, state == Hover ? 0.12 : 0.24));
        const QColor ink = state == Normal ? m_look.muted : state == Hover ? m_look.accent : m_look.accentPressed;
        m_glyphs.Draw(painter, glyph, QRectF(1, 1, 12, 12), ink);
    });
}

// Ticked and unticked boxes are separate sets of three pictures, so each needs its own tag.
SkinEntries ButtonArt::CheckBox(const QString& tag, bool ticked) const
{
    return States(tag, QSize(15, 15), [&](QPainter& painter, const QSize& size, int state) {
        const QRectF body(0.5, 0.5, size.width() - 1.0, size.height() - 1.0);
        const QPainterPath box = Rounded(body, 3);
        if (ticked) {
            const QColor fill = state == Hover ? m_look.accentHover : state == Pressed ? m_look.accentPressed
                                                                                       : m_look.accent;
            painter.fillPath(box, fill);
            painter.setPen(QPen(m_look.accentPressed, 1));
            painter.drawPath(box);
            // Fixed points for the 15 × 15 box: down to the low corner at (6.3, 10.1), then up to
            // the right. A change of box size needs new points.
            QPainterPath tick;
            tick.moveTo(3.8, 7.6);
            tick.lineTo(6.3, 10.1);
            tick.lineTo(11.3, 4.9);
            painter.setPen(QPen(m_look.onDark, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.drawPath(tick);
        } else {
            painter.fillPath(box, state == Pressed ? m_look.surfacePressed
                                  : state == Hover ? m_look.surfaceHover
                                                   : m_look.surface);
            // At rest the outline is the border colour darkened a little; hover and pressed share
            // the accent outline and differ only in their fill.
            painter.setPen(QPen(state == Normal ? m_look.border.darker(118) : m_look.accent, 1));
            painter.drawPath(box);
        }
    });
}

} // namespace tavrin::skinpack
