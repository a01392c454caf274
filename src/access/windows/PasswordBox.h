#pragma once

#include "ui/ShapeBox.h"

class QLineEdit;

namespace tavrin {

// An edit box in a frame that never shows what is typed.
class PasswordBox final : public ShapeBox
{
    Q_OBJECT

public:
    // The frame's rectangle; the box sits at inner within it.
    PasswordBox(const QString& name, const QRect& frame, const QRect& inner, QWidget* parent);

    QLineEdit* Edit() const { return m_edit; }
    QString Text() const;
    void Clear();

private:
    QLineEdit* m_edit;
};

} // namespace tavrin
