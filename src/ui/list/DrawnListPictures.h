#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>

namespace tavrin {

// The drawn list's own pictures. Its look is fixed and does not come from the skin: the
// translucent row and selection tints, the grey lines, header band and scroll track, and
// the scroll buttons and thumb in their normal, hover and pressed colours. Pictures with
// edges (chevrons, thumb) carry a double-density copy so they stay sharp on 2x screens.
class DrawnListPictures
{
public:
    enum class State { Normal, Hover, Pressed };

    static QColor HighlightColour() { return {255, 217, 162, 128}; }
    // Nearly clear: the row area catches the pointer and lets the row show through.
    static QColor RowColour() { return {255, 255, 255, 3}; }
    static QColor RowHoverColour() { return {0, 204, 255, 46}; }
    static QColor LineColour() { return {180, 180, 180}; }
    static QColor HeaderTopColour() { return {207, 207, 207, 128}; }
    static QColor HeaderBottomColour() { return {180, 180, 180, 128}; }
    static QColor ChevronColour(State state);
    static QColor ThumbColour(State state);

    DrawnListPictures();

    const QByteArray& Highlight() const { return m_highlight; }
    const QByteArray& Row() const { return m_row; }
    const QByteArray& RowHover() const { return m_rowHover; }
    const QByteArray& HorizontalLine() const { return m_horizontalLine; }
    const QByteArray& VerticalLine() const { return m_verticalLine; }
    const QByteArray& HeaderBackground() const { return m_headerBackground; }
    const QByteArray& Track() const { return m_track; }
    const QByteArray& UpButton(State state) const { return m_up[index(state)]; }
    const QByteArray& DownButton(State state) const { return m_down[index(state)]; }
    const QByteArray& Thumb(State state) const { return m_thumb[index(state)]; }

    // The pictures themselves, drawn at a pixel ratio (1 or 2).
    static QImage DrawChevron(bool up, const QColor& colour, int ratio);
    static QImage DrawThumb(const QColor& colour, int ratio);
    static QImage DrawTrack();

private:
    static int index(State state) { return static_cast<int>(state); }

    QByteArray m_highlight;
    QByteArray m_row;
    QByteArray m_rowHover;
    QByteArray m_horizontalLine;
    QByteArray m_verticalLine;
    QByteArray m_headerBackground;
    QByteArray m_track;
    QByteArray m_up[3];
    QByteArray m_down[3];
    QByteArray m_thumb[3];
};

} // namespace tavrin
