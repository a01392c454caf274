#pragma once

#include <QObject>
#include <QString>

class QFrame;
class QLineEdit;
class QWidget;

namespace tavrin {

class TransparentLabel;

// An hours or minutes field of the settings panel: a label with the value that turns into
// an edit box in a frame at the same place while the user types.
class TimeField : public QObject
{
    Q_OBJECT

public:
    TimeField(QWidget* parent, const QString& labelName, const QString& boxName, const QString& frameName,
              QPoint position);

    QString Text() const;
    void SetText(const QString& text);
    // Shows the edit box in place of the label and gives it the focus.
    void BeginEditing();
    // Shows the label again, holding what the box holds.
    void Commit();
    bool IsEditing() const;
    void SetEnabled(bool enabled);

    TransparentLabel* Label() const { return m_label; }
    QLineEdit* Box() const { return m_box; }

private:
    TransparentLabel* m_label;
    QFrame* m_frame;
    QLineEdit* m_box;
};

} // namespace tavrin
