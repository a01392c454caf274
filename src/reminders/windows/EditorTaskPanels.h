#pragma once

#include "reminders/editing/EditorForm.h"

#include <QObject>
#include <QPoint>
#include <QSize>

class QLineEdit;
class QWidget;

namespace tavrin {

class DropDownBox;
class PictureButton;
class SkinEngine;

// The reminder editor's task panels at one place: the advance notice for "提醒", the
// shutdown delay with "强制执行" for the system actions.
class EditorTaskPanels : public QObject
{
    Q_OBJECT

public:
    static constexpr QPoint Position{ 314, 179 };

    explicit EditorTaskPanels(QWidget* window);

    void Show(const EditorForm& form, SkinEngine& skin);
    void Collect(EditorForm& form) const;

    QWidget* advancePanel;
    QLineEdit* advance;
    DropDownBox* advanceUnit;
    QWidget* delayPanel;
    QLineEdit* shutdownDelay;
    PictureButton* forced;

signals:
    void forcedClicked();
};

} // namespace tavrin
