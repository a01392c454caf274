#pragma once

#include "EditorForm.h"

#include "reminders/engine/ReminderRecord.h"

#include <QString>

#include <functional>
#include <optional>

namespace tavrin {

class Clock;
class LiveSettings;
class ReminderManager;

// The reminder editor without its widgets: the form it shows, the rules that fill it as the
// user picks mode, task, labels and dates, and the save. Every refusal goes to the message
// sink and leaves the form as it was.
class ReminderEditing
{
public:
    using MessageSink = std::function<void(const QString& text)>;
    // The date selected in the month calendar window, when that window is showing.
    using CalendarSelection = std::function<std::optional<DateTime>()>;

    enum class SaveResult { Refused, Failed, Added, Changed };
    struct SaveOutcome
    {
        SaveResult result = SaveResult::Refused;
        ReminderRecord reminder; // as stored, with its id
    };

    ReminderEditing(ReminderManager& reminders, LiveSettings& settings, const Clock& clock, MessageSink showMessage);

    // The rare message the editor shows in a plain system box instead of the program's own.
    void setSystemMessageSink(MessageSink sink) { m_systemMessage = std::move(sink); }
    void setCalendarSelection(CalendarSelection selection) { m_calendarSelection = std::move(selection); }

    const EditorForm& form() const { return m_form; }
    // The window writes what the user typed here before it runs a rule.
    EditorForm& form() { return m_form; }
    // The reminder being changed; 0 while adding.
    int32_t id() const { return m_id; }
    bool isChange() const { return m_id > 0; }
    const ReminderRecord& working() const { return m_working; }
    const Clock& clock() const { return m_clock; }

    // New reminder (id ≤ 0), change, or a copy added as new. False, with the message, when
    // the reminder no longer exists; the editor is then left empty for a new one.
    bool Open(int32_t id = 0, bool copy = false);
    // keep: mode, task, type, advance, delay and tick boxes stay; else the defaults return.
    void Reset(bool keep);
    // "恢复默认设置".
    void RestoreDefaults();
    // Cancel: the editor is left as the next opening expects it.
    void Cancel() { Reset(true); }
    SaveOutcome Save();

    void ChooseMode(const QString& choice);
    void ChooseTask(const QString& choice);
    void ToggleForced();
    void ToggleNoPopup() { m_form.noPopup = !m_form.noPopup; }
    // The time-label list: "提醒时间", "倒计时间" (and "开始时间").
    void ChooseTimeLabel(const QString& item);
    // The date-label list: "提醒日期" (and "开始日期").
    void ChooseDateLabel(const QString& item);
    // 1 = Sunday … 7 = Saturday.
    void ToggleWeekday(int weekday);
    void PickMonthlyDay(const QString& pick);
    void PickYearlyMonth(const QString& pick);
    void PickYearlyDay(const QString& pick);
    void PickLunarOnceYear(const QString& pick);
    void PickLunarOnceMonth(const QString& pick);
    void PickLunarOnceDay(const QString& pick);
    void PickLunarMonthlyDay(const QString& pick);
    void PickLunarYearlyMonth(const QString& pick);
    void PickLunarYearlyDay(const QString& pick);
    void PickRepeatUnit(const QString& pick) { m_form.repeatUnit = pick; }
    void PickRepeatCountUnit(const QString& pick) { m_form.repeatCountUnit = pick; }
    void PickAdvanceUnit(const QString& pick) { m_form.advanceUnit = pick; }
    // Whether the drop-down calendar opens for the start (true) or the end date boxes.
    bool CalendarAllowed(bool start) const;
    // A date picked in the drop-down calendar, for the start (true) or the end date boxes.
    void PickCalendarDate(DateTime date, bool start);

    // The music box after the browse dialog; the folder is remembered for the next one.
    void ChooseMusic(const QString& path);
    // Where the music dialog starts; empty for its own default.
    QString MusicFolder() const;

    // Both date and time groups, as when a box loses the focus.
    void Normalise();

private:
    DateTime now() const;
    DateTime today() const;
    void message(const char16_t* text) const;
    bool modeIs(int32_t kind) const;
    void setStartAndEnd(DateTime date);
    void applyMode(const QString& mode);
    void applyLunarToday(bool withYear);
    void setStartFromLunar(std::optional<DateTime> day);
    void moveToNextFittingDate();

    ReminderManager& m_reminders;
    LiveSettings& m_settings;
    const Clock& m_clock;
    MessageSink m_showMessage;
    MessageSink m_systemMessage;
    CalendarSelection m_calendarSelection;
    EditorForm m_form;
    ReminderRecord m_working;
    int32_t m_id = 0;
    bool m_keep = false;
};

} // namespace tavrin
