#pragma once

#include "ButtonArt.h"

namespace tavrin::skinpack {

// Every picture that is not a button: frame lines, the content rectangle, the icon, the
// clock digits, backgrounds and their thumbnails, the festival pictures and the menu tip.
class SceneryArt
{
public:
    // The window backgrounds are stretched over every window, so they are drawn once at
    // the main window's size.
    static constexpr QSize BackgroundSize{1100, 728};
    static constexpr QSize ThumbnailSize{200, 140};

    SceneryArt(const SkinLook& look, const Glyphs& glyphs) : m_look(look), m_glyphs(glyphs) {}

    QByteArray Solid(const QSize& size, const QColor& colour) const;
    QByteArray AppIcon(const QString& glyph) const;
    // "0" … "9" and "点" for the desktop clock: lit segments over faint unlit ones.
    SkinEntries Digits(const QSize& size, const QColor& lit) const;

    struct Backdrop
    {
        QColor from;
        QColor to;
        QColor glow;
    };
    QByteArray PlainBackground(const Backdrop& backdrop) const;
    QByteArray Thumbnail(const Backdrop& backdrop, const QString& caption) const;
    QByteArray ThumbnailFrame(const QSize& size) const;

    QByteArray ChristmasBackground() const;
    QByteArray SpringFestivalBackground() const;
    // Laid over a 68 × 75 navigation button: a badge in its top right corner.
    QByteArray ChristmasIcon(const QString& glyph) const;
    QByteArray SpringFestivalIcon() const;

    // A call-out card pointing up at x = pointerX, with a bold first line.
    QByteArray MenuTip(const QSize& size, int pointerX, const QStringList& lines) const;

private:
    void paintBackdrop(QPainter& painter, const QSize& size, const Backdrop& backdrop) const;

    const SkinLook& m_look;
    const Glyphs& m_glyphs;
};

} // namespace tavrin::skinpack
