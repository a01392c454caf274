/*
 * Makes a label that paints only its text and lets what lies behind it show through.
 */
#include "TransparentLabel.h"

namespace tavrin {

TransparentLabel::TransparentLabel(QWidget* parent)
    : QLabel(parent)
{
    setAutoFillBackground(false);
    setAttribute(Qt::WA_TranslucentBackground);
}

TransparentLabel::TransparentLabel(const QString& text, QWidget* parent)
    : TransparentLabel(parent)
{
    setText(text);
}

} // namespace tavrin
