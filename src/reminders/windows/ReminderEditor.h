#pragma once

#include "reminders/editing/ReminderEditing.h"
#include "ui/SkinnedWindow.h"
#include "ui/WindowServices.h"

class QLineEdit;
class QMenu;
class QPlainTextEdit;

namespace tavrin {

class DateBoxGroup;
class DropDownBox;
class EditorModePanels;
class EditorTaskPanels;
class PictureButton;
class ReminderManager;
class TimeBoxGroup;
class TransparentLabel;

// "添加定时提醒" / "修改定时提醒" (860 × 546): the window over ReminderEditing. Every action
// copies what the user typed into the form, runs the rule and shows the form again.
class ReminderEditor final : public SkinnedWindow
{
    Q_OBJECT

public:
    static constexpr int Width = 860;
    static constexpr int Height = 546;

    ReminderEditor(const WindowServices& services, ReminderManager& reminders, QWidget* parent = nullptr);
    ~ReminderEditor() override;

    // A new reminder (id ≤ 0), a change, or a copy added as new. False when the reminder is
    // gone: the window then stays closed.
    bool OpenReminder(int32_t id = 0, bool copy = false);

    ReminderEditing& Editing() { return m_editing; }
    // Runs an action on the form as a click would: typed text in, rule, form out.
    template <typename Action> void Run(Action&& action)
    {
        collect();
        action(m_editing);
        refresh();
    }
    void Save();
    void Cancel();
    void RestoreDefaults();

    // The drop-down calendar: the owner shows its date picker on request and hands back the
    // picked date. start tells which date boxes it serves.
    void PickCalendarDate(DateTime date, bool start);

    DateBoxGroup* StartDateBoxes() const { return m_startDate; }
    DateBoxGroup* EndDateBoxes() const { return m_endDate; }
    TimeBoxGroup* StartTimeBoxes() const { return m_startTime; }
    TimeBoxGroup* EndTimeBoxes() const { return m_endTime; }
    DropDownBox* ModeBox() const { return m_mode; }
    DropDownBox* TaskBox() const { return m_task; }
    DropDownBox* TypeBox() const { return m_type; }
    QLineEdit* TitleBox() const { return m_title; }
    QPlainTextEdit* ContentBox() const { return m_content; }
    QLineEdit* MusicBox() const { return m_music; }
    QLineEdit* ProgramBox() const { return m_program; }
    QLineEdit* WebBox() const { return m_web; }
    PictureButton* SaveButton() const { return m_save; }
    PictureButton* CancelButton() const { return m_cancel; }
    EditorModePanels& ModePanels() const { return *m_modePanels; }
    EditorTaskPanels& TaskPanels() const { return *m_taskPanels; }
    TransparentLabel* DateLabel() const { return m_dateLabel; }
    TransparentLabel* TimeLabel() const { return m_timeLabel; }

signals:
    // A new reminder was stored (the editor stays open and empty) or a changed one (it closes).
    void reminderAdded(const tavrin::ReminderRecord& reminder);
    void reminderChanged(const tavrin::ReminderRecord& reminder);
    // The date picker is wanted for the start (true) or end date boxes, showing the date at
    // the position in this window.
    void calendarRequested(bool start, tavrin::DateTime shown, QPoint position);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void OnSkinApplied() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildRows();
    void buildFileRows();
    void connectActions();
    void collect();
    void refresh();
    void paint();
    void chooseFile(bool music);
    void dropLabelList(
        TransparentLabel* label, const QStringList& items, void (ReminderEditing::*choose)(const QString&));
    void requestCalendar(bool start);
    void showContentMenu(const QPoint& position);

    ProgramMessages& m_messages;
    ReminderEditing m_editing;
    TransparentLabel* m_titleLabel;
    PictureButton* m_close;
    TransparentLabel* m_dateLabel = nullptr;
    DateBoxGroup* m_startDate = nullptr;
    TransparentLabel* m_endDateLabel = nullptr;
    DateBoxGroup* m_endDate = nullptr;
    TransparentLabel* m_timeLabel = nullptr;
    TimeBoxGroup* m_startTime = nullptr;
    TransparentLabel* m_endTimeLabel = nullptr;
    TimeBoxGroup* m_endTime = nullptr;
    DropDownBox* m_mode = nullptr;
    DropDownBox* m_task = nullptr;
    DropDownBox* m_type = nullptr;
    QLineEdit* m_closeAfter = nullptr;
    PictureButton* m_noPopup = nullptr;
    QLineEdit* m_title = nullptr;
    QPlainTextEdit* m_content = nullptr;
    QLineEdit* m_music = nullptr;
    QLineEdit* m_program = nullptr;
    QLineEdit* m_web = nullptr;
    PictureButton* m_musicClear = nullptr;
    PictureButton* m_programClear = nullptr;
    PictureButton* m_webClear = nullptr;
    PictureButton* m_musicBrowse = nullptr;
    PictureButton* m_programBrowse = nullptr;
    PictureButton* m_save = nullptr;
    PictureButton* m_cancel = nullptr;
    TransparentLabel* m_defaults = nullptr;
    EditorModePanels* m_modePanels = nullptr;
    EditorTaskPanels* m_taskPanels = nullptr;
};

} // namespace tavrin

Q_DECLARE_METATYPE(tavrin::ReminderRecord)
