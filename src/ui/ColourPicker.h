/*
 * Holds one colour, black until set, and announces through colourChanged only a change to a
 * different value, after it has been stored.
 */
#pragma once

#include <QColor>
#include <QWidget>

namespace tavrin {

// A small swatch showing one colour.
class ColourPicker : public QWidget
{
    Q_OBJECT

public:
    explicit ColourPicker(QWidget* parent = nullptr);

    void SetColour(const QColor& colour);
    const QColor& Colour() const { return m_colour; }

signals:
    void colourChanged(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_colour = Qt::black;
};

} // namespace tavrin
