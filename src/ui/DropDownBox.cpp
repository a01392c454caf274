/*
 * Puts a small drop button inside the right end of a line edit and offers the stored items in a
 * menu built afresh at each opening. A choice leaves only through the picked signal; the edit
 * keeps its old text until SetText is called.
 */
#include "DropDownBox.h"

#include "PictureButton.h"

#include <QLineEdit>
#include <QMenu>

namespace tavrin {

DropDownBox::DropDownBox(const QString& boxName, int width, bool editable, QWidget* parent)
    : QWidget(parent)
    , m_box(new QLineEdit(this))
    , m_button(new PictureButton(QStringLiteral("下拉"), this))
{
    m_box->setObjectName(boxName);
    m_box->setReadOnly(!editable);
    m_box->setGeometry(0, 0, width, Height);
    m_button->setObjectName(boxName + QStringLiteral("下拉按钮"));
    // At width 100 the button covers x 82 to 96, which leaves 3 pixels to the right end.
    m_button->setGeometry(width - 18, 3, 15, 15);
    m_button->setFocusPolicy(Qt::NoFocus);
    resize(width, Height);
    connect(m_button, &QAbstractButton::clicked, this, &DropDownBox::ShowList);
}

void DropDownBox::SetItems(const QStringList& items)
{
    m_items = items;
}

QString DropDownBox::Text() const
{
    return m_box->text();
}

void DropDownBox::SetText(const QString& text)
{
    if (m_box->text() != text)
        m_box->setText(text);
}

void DropDownBox::ShowList()
{
    if (m_items.isEmpty())
        return;
    QMenu menu(this);
    menu.setMinimumWidth(width());
    for (const QString& item : std::as_const(m_items))
        menu.addAction(item);
    // exec returns null when the menu is dismissed, and then nothing is emitted.
    if (QAction* chosen = menu.exec(mapToGlobal(QPoint(0, height()))))
        emit picked(chosen->text());
}

} // namespace tavrin
