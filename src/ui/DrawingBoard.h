#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

namespace tavrin {

// A plain canvas that keeps what is drawn on it (lines, texts, gradients, pictures) in an
// image of its own and shows that image.
class DrawingBoard : public QWidget
{
    Q_OBJECT

public:
    explicit DrawingBoard(QWidget* parent = nullptr);

    // The board's image at the widget's pixel ratio; draw on it, then call update().
    QImage& Surface();
    // Fills the whole board with its background colour.
    void Clear();
    void DrawPicture(const QImage& picture, const QRect& target);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ensureSurface();

    QImage m_surface;
};

} // namespace tavrin
