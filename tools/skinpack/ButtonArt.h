#pragma once

#include "Artwork.h"
#include "SkinLook.h"

#include <QByteArray>
#include <QList>
#include <QSize>
#include <QString>

#include <utility>

namespace tavrin::skinpack {

using SkinEntries = QList<std::pair<QString, QByteArray>>;

// The three pictures ("正常图片", "点燃图片", "按下图片") of each kind of button.
class ButtonArt
{
public:
    ButtonArt(const SkinLook& look, const Glyphs& glyphs) : m_look(look), m_glyphs(glyphs) {}

    // 30 × 18 title-bar button: a white glyph on the window's top band.
    SkinEntries TitleButton(const QString& tag, const QString& glyph, const QColor& hoverFill,
                            const QColor& pressedFill) const;
    // 68 × 75 navigation button: a large glyph over its caption.
    SkinEntries NavigationButton(const QString& tag, const QString& glyph, const QString& caption) const;
    // Text button; style "primary", "danger" or plain; an optional glyph left of the caption.
    SkinEntries TextButton(const QString& tag, const QSize& size, const QString& caption, const QString& style,
                           const QString& glyph) const;
    // Small glyph button inside edit frames (15 × 15) and the see-through ones (14 × 14).
    // A valid backing colour fills the whole square first: the painter composes a button
    // over the window's background, which must not show inside a white edit box.
    SkinEntries GlyphButton(const QString& tag, const QSize& size, const QString& glyph,
                            const QColor& backing = {}) const;
    // 15 × 15 tick box, ticked or not.
    SkinEntries CheckBox(const QString& tag, bool ticked) const;

private:
    static SkinEntries States(const QString& tag, const QSize& size,
                              const std::function<void(QPainter&, const QSize&, int state)>& draw);

    const SkinLook& m_look;
    const Glyphs& m_glyphs;
};

} // namespace tavrin::skinpack
