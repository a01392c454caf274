/*
 * Puts a masked line edit inside the shape that frames it; the edit is the shape's child, so they
 * move and are destroyed together.
 */
#include "PasswordBox.h"

#include <QLineEdit>

namespace tavrin {

PasswordBox::PasswordBox(const QString& name, const QRect& frame, const QRect& inner, QWidget* parent)
    : ShapeBox(parent)
    , m_edit(new QLineEdit(this))
{
    setObjectName(name + QStringLiteral("框架"));
    // frame is in the parent's coordinates, inner in this box's own.
    setGeometry(frame);
    m_edit->setObjectName(name);
    m_edit->setGeometry(inner);
    m_edit->setFrame(false);
    m_edit->setEchoMode(QLineEdit::Password);
    // Not offered to input methods or the clipboard as plain text.
    m_edit->setAttribute(Qt::WA_InputMethodEnabled, false);
    m_edit->setContextMenuPolicy(Qt::NoContextMenu);
}

QString PasswordBox::Text() const
{
    return m_edit->text();
}

void PasswordBox::Clear()
{
    m_edit->clear();
}

} // namespace tavrin
