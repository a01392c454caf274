#pragma once

#include <QStringList>
#include <QWidget>

class QLineEdit;
class QMenu;

namespace tavrin {

class PictureButton;

// A box with its list: the small button at the box's right end drops the list down under
// the box, and choosing an item reports it (the owner decides what the box then shows).
class DropDownBox : public QWidget
{
    Q_OBJECT

public:
    static constexpr int Height = 21;

    // An editable box also takes typed text (the reminder type); others only show the choice.
    DropDownBox(const QString& boxName, int width, bool editable, QWidget* parent = nullptr);

    void SetItems(const QStringList& items);
    const QStringList& Items() const { return m_items; }
    QString Text() const;
    void SetText(const QString& text);
    QLineEdit* Box() const { return m_box; }
    PictureButton* DropButton() const { return m_button; }
    // Drops the list down, as the button does.
    void ShowList();

signals:
    void picked(const QString& item);

private:
    QStringList m_items;
    QLineEdit* m_box;
    PictureButton* m_button;
};

} // namespace tavrin
