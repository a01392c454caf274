#pragma once

#include <QLabel>

namespace tavrin {

// A label without a background of its own: the window's picture shows around its text.
class TransparentLabel : public QLabel
{
    Q_OBJECT

public:
    explicit TransparentLabel(QWidget* parent = nullptr);
    TransparentLabel(const QString& text, QWidget* parent);
};

} // namespace tavrin
