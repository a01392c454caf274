#pragma once

#include <QColor>
#include <QWidget>

namespace tavrin {

// A rectangle with a one-pixel line and a fill, used as the frame around edit boxes.
class ShapeBox : public QWidget
{
    Q_OBJECT

public:
    explicit ShapeBox(QWidget* parent = nullptr);

    void SetLineColour(const QColor& colour);
    void SetFillColour(const QColor& colour);
    // Either part can be switched off (tags "N1": fill only, "N2": line only).
    void SetParts(bool fill, bool line);

    const QColor& LineColour() const { return m_line; }
    const QColor& FillColour() const { return m_fill; }
    bool HasFill() const { return m_hasFill; }
    bool HasLine() const { return m_hasLine; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_line = Qt::gray;
    QColor m_fill = Qt::white;
    bool m_hasFill = true;
    bool m_hasLine = true;
};

} // namespace tavrin
