#pragma once

#include "base/DateTime.h"
#include "reminders/engine/ReminderRecord.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace tavrin {

class PopupQueue;

// What the reminder pop-up shows and does, without its widgets: the place in the queue, the
// wrapped title line by line and the wrapped content a page of ten lines at a time, the
// auto-close countdown, the texts of its labels, and what acknowledging, snoozing and
// pausing do to the queue.
class PopupReminders
{
public:
    static constexpr int LinesPerPage = 10;
    static constexpr int SnoozeDigits = 6;

    // The operations of the reminder manager the pop-up writes through; each returns 1 on
    // success (a deleted reminder fails).
    struct Writer
    {
        std::function<int(int32_t id, DateTime moment)> setNextTime;
        std::function<int(int32_t id, int32_t mode)> setStatus;
    };

    explicit PopupReminders(PopupQueue& queue)
        : m_queue(queue)
    {
    }

    // Queue and position.
    int position() const { return m_position; }
    int length() const;
    bool isEmpty() const { return length() == 0; }
    // "n/m".
    QString CountText() const;
    const ReminderRecord& current() const;
    ReminderRecord& current();
    // The newest arrival becomes current.
    void ShowNewest();
    // Moved into 1 … length; nothing with an empty queue.
    void ShowAt(int position);

    // The wrapped title and content of the current reminder; title line and page go to 1.
    void SetWrapped(const QStringList& titleLines, const QStringList& contentLines);
    int titleLine() const { return m_titleLine; }
    int titleLineCount() const { return static_cast<int>(m_titleLines.size()); }
    int page() const { return m_page; }
    int pageCount() const { return PageCount(static_cast<int>(m_contentLines.size())); }
    // Moved into range.
    void ShowTitleLine(int line);
    void ShowPage(int page);
    QString TitleLineText() const;
    // Lines joined by line breaks.
    QString PageText() const;
    // Empty content still has one (empty) page.
    static int PageCount(int lineCount);

    // Labels of the current reminder.
    // "正式提醒", or the advance notice with what is left until the reminder itself.
    QString StyleText() const;
    bool IsAdvanceStyle() const;
    QString ReminderTimeText() const;
    QString ModeText() const;

    // The auto-close countdown, started from the newest arrival's gbcksj.
    void StartCountdown(int seconds);
    bool isCounting() const { return m_countdown > 0; }
    int countdown() const { return m_countdown; }
    // One second; true when the window is to close now.
    bool CountdownTick();
    // "提醒：" or "提醒：" and the seconds left.
    QString TitleText() const;

    // Digits only, at most six: what the snooze box accepts.
    static bool IsSnoozeText(const QString& text);
    // The snooze minutes in the text: its leading number, 0 for none.
    static int64_t SnoozeMinutes(const QString& text);
    // now plus the minutes, never past the last moment a date-time holds.
    static DateTime SnoozeMoment(DateTime now, int64_t minutes);

    enum class Acknowledged {
        Close, // no snooze: the window closes with the whole queue
        AdvanceRefused, // an advance notice cannot be snoozed; nothing changes
        WriteFailed, // the reminder is gone; it stays in the queue
        ShowNext, // snoozed and out of the queue; the position shows the next one
        Emptied, // snoozed; the queue is empty and the window closes
    };
    // 确定: snooze the current reminder for the minutes, or close.
    Acknowledged Acknowledge(int64_t minutes, DateTime now, const Writer& writer);
    // The copy that last left the queue snoozed, with its snooze moment.
    const ReminderRecord& lastSnoozed() const { return m_lastSnoozed; }

    // 临时暂停 (mode 2), 永久暂停 (mode 1) and 恢复 (mode 0); true when it was written, and
    // then the queued copy follows.
    bool SetStatus(int32_t mode, const Writer& writer);

private:
    PopupQueue& m_queue;
    int m_position = 0;
    QStringList m_titleLines;
    QStringList m_contentLines;
    int m_titleLine = 1;
    int m_page = 1;
    int m_countdown = 0;
    ReminderRecord m_lastSnoozed;
};

} // namespace tavrin
