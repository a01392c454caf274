/*
 * Builds two small panels on one spot of the editor window and carries values between them and an
 * EditorForm. Show fills the boxes of both and displays the one that form.taskPanel names, if it
 * names either. Collect brings back only the two typed numbers; a picked unit or a click on the
 * forced button is signalled instead, and the form changes elsewhere before the next Show draws
 * it.
 */
#include "EditorTaskPanels.h"

#include "reminders/editing/EditorTexts.h"
#include "ui/DropDownBox.h"
#include "ui/NumberBox.h"
#include "ui/PictureButton.h"
#include "ui/SkinEngine.h"
#include "ui/TransparentLabel.h"

#include <QLineEdit>

namespace tavrin {

namespace {

QWidget* MakePanel(QWidget* window, const QString& name)
{
    auto* panel = new QWidget(window);
    panel->setObjectName(name);
    // Both panels get this same rectangle, so no more than one may be visible at a time. They stay
    // hidden until Show chooses.
    panel->setGeometry(EditorTaskPanels::Position.x(), EditorTaskPanels::Position.y(), 419, 23);
    panel->hide();
    return panel;
}

void MakeLabel(QWidget* panel, const QString& text, int x, int width)
{
    auto* label = new TransparentLabel(text, panel);
    label->setGeometry(x, 1, width, 21);
}

QLineEdit* MakeNumber(QWidget* panel, const QString& name, int x)
{
    auto* box = new QLineEdit(panel);
    box->setObjectName(name);
    box->setGeometry(x, 1, 60, 21);
    NumberBox::AcceptDigits(box, 10);
    return box;
}

} // namespace

// Members are initialised in the order the class declares them, so each panel must stay declared
// before the boxes that take it as parent.
EditorTaskPanels::EditorTaskPanels(QWidget* window)
    : QObject(window)
    , advancePanel(MakePanel(window, QStringLiteral("提前时间选择框")))
    , advance(MakeNumber(advancePanel, QStringLiteral("提前时间框"), 72))
    , advanceUnit(new DropDownBox(QStringLiteral("提前单位标签"), 52, false, advancePanel))
    , delayPanel(MakePanel(window, QStringLiteral("关机延时选择框")))
    , shutdownDelay(MakeNumber(delayPanel, QStringLiteral("关机延时框"), 72))
    , forced(new PictureButton(QStringLiteral("选择"), delayPanel))
{
    MakeLabel(advancePanel, QStringLiteral("提前时间："), 0, 72);
    advanceUnit->move(136, 1);
    advanceUnit->SetItems(EditorTexts::AdvanceUnitItems());

    MakeLabel(delayPanel, QStringLiteral("关机延时："), 0, 72);
    MakeLabel(delayPanel, QStringLiteral("秒"), 136, 20);
    forced->setObjectName(QStringLiteral("强制执行选择框"));
    forced->setGeometry(170, 4, 15, 15);
    forced->setFocusPolicy(Qt::NoFocus);
    MakeLabel(delayPanel, QStringLiteral("强制执行"), 189, 70);
    connect(forced, &QAbstractButton::clicked, this, &EditorTaskPanels::forcedClicked);
}

void EditorTaskPanels::Show(const EditorForm& form, SkinEngine& skin)
{
    // The two tests exclude each other, and a taskPanel that matches neither hides both panels.
    advancePanel->setVisible(form.taskPanel == TaskPanel::Advance);
    delayPanel->setVisible(form.taskPanel == TaskPanel::ShutdownDelay);
    // The hidden panel is filled too, because Collect reads both number boxes whichever panel is
    // showing.
    advance->setText(form.advance);
    advanceUnit->SetText(form.advanceUnit);
    shutdownDelay->setText(form.shutdownDelay);
    skin.SetCheckBox(forced, form.forced);
}

void EditorTaskPanels::Collect(EditorForm& form) const
{
    form.advance = advance->text();
    form.shutdownDelay = shutdownDelay->text();
}

} // namespace tavrin
