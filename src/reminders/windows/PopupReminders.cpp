/*
 * Tracks which entry of the shared queue is on display and derives the pop-up's texts from it.
 * Positions, title lines and pages count from 1. Moving the position does not touch the wrapped
 * lines, so SetWrapped has to follow each change of reminder. Acknowledge and SetStatus write
 * through the Writer first and change the queued copy only when it returns 1.
 */
#include "PopupReminders.h"

#include "base/FormatDateTime.h"
#include "base/TextNumber.h"
#include "reminders/engine/ReminderNames.h"
#include "reminders/engine/firing/PopupQueue.h"

#include <algorithm>

namespace tavrin {

namespace {

const QString TitlePrefix = QStringLiteral("提醒：");

} // namespace

int PopupReminders::length() const
{
    return m_queue.size();
}

QString PopupReminders::CountText() const
{
    return QStringLiteral("%1/%2").arg(m_position).arg(length());
}

// Needs a shown reminder: the position is 0 at the start and again once Acknowledge empties the
// queue.
const ReminderRecord& PopupReminders::current() const
{
    return m_queue.at(m_position);
}

ReminderRecord& PopupReminders::current()
{
    return m_queue.at(m_position);
}

void PopupReminders::ShowNewest()
{
    m_position = length();
}

void PopupReminders::ShowAt(int position)
{
    m_position = m_queue.clampPosition(position);
}

void PopupReminders::SetWrapped(const QStringList& titleLines, const QStringList& contentLines)
{
    m_titleLines = titleLines;
    m_contentLines = contentLines;
    m_titleLine = 1;
    m_page = 1;
}

void PopupReminders::ShowTitleLine(int line)
{
    // std::clamp needs its upper bound not below the lower one, hence at least 1 even without
    // title lines.
    m_titleLine = std::clamp(line, 1, std::max(titleLineCount(), 1));
}

void PopupReminders::ShowPage(int page)
{
    m_page = std::clamp(page, 1, pageCount());
}

QString PopupReminders::TitleLineText() const
{
    // Without title lines the line is still 1, which exceeds the count of 0 and gives an empty
    // text instead of a bad index.
    return m_titleLine <= titleLineCount() ? m_titleLines.at(m_titleLine - 1) : QString();
}

QString PopupReminders::PageText() const
{
    // mid() stops at the end of the list: page 3 of 23 lines starts at index 20 and yields three
    // lines.
    return m_contentLines.mid((m_page - 1) * LinesPerPage, LinesPerPage).join(QStringLiteral("\n"));
}

int PopupReminders::PageCount(int lineCount)
{
    // Rounds up: 10 lines give 1 page, 11 give 2, and 0 gives 0, which max raises to 1.
    return std::max(1, (lineCount + LinesPerPage - 1) / LinesPerPage);
}

bool PopupReminders::IsAdvanceStyle() const
{
    return current().sftq == 1;
}

QString PopupReminders::StyleText() const
{
    const ReminderRecord& reminder = current();
    if (reminder.sftq != 1)
        return QStringLiteral("正式提醒");
    return QStringLiteral("提前提醒 (离正式提醒时间还有： %1%2)").arg(reminder.tqsy).arg(TimeUnitName(reminder.tqdw));
}

QString PopupReminders::ReminderTimeText() const
{
    return QStringLiteral("提醒时间：") + FormatDateTime(current().ksdate, 0);
}

QString PopupReminders::ModeText() const
{
    return QStringLiteral("提醒方式：[") + KindName(current().txfs) + QStringLiteral("]");
}

void PopupReminders::StartCountdown(int seconds)
{
    m_countdown = std::max(seconds, 0);
}

bool PopupReminders::CountdownTick()
{
    // A stopped countdown never reports true, so closing is announced once: started at 2, the
    // ticks return false, true, then false.
    if (m_countdown <= 0)
        return false;
    --m_countdown;
    return m_countdown == 0;
}

QString PopupReminders::TitleText() const
{
    return m_countdown > 0 ? TitlePrefix + QString::number(m_countdown) : TitlePrefix;
}

bool PopupReminders::IsSnoozeText(const QString& text)
{
    // An empty text passes, so the box can be cleared while typing.
    return text.size() <= SnoozeDigits && std::all_of(text.begin(), text.end(), [](QChar c) {
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    });
}

int64_t PopupReminders::SnoozeMinutes(const QString& text)
{
    return WholeNumberFromText(text);
}

DateTime PopupReminders::SnoozeMoment(DateTime now, int64_t minutes)
{
    // Comparing whole minutes before multiplying keeps minutes * 60 from overflowing and the sum
    // within range.
    const int64_t room = now.secondsTo(DateTime::latest()) / 60;
    if (minutes >= room)
        return DateTime::latest();
    return now.addSeconds(minutes * 60);
}

PopupReminders::Acknowledged PopupReminders::Acknowledge(int64_t minutes, DateTime now, const Writer& writer)
{
    if (isEmpty() || minutes <= 0)
        return Acknowledged::Close;
    ReminderRecord& reminder = current();
    if (reminder.sftq == 1)
        return Acknowledged::AdvanceRefused;
    const DateTime moment = SnoozeMoment(now, minutes);
    if (writer.setNextTime(reminder.id, moment) != 1)
        return Acknowledged::WriteFailed;
    reminder.xctx = 1;
    reminder.txdate = moment;
    // Copy before removeAt: reminder refers to the entry inside the queue and must not be used
    // afterwards.
    m_lastSnoozed = reminder;
    m_queue.removeAt(m_position);
    if (isEmpty()) {
        m_position = 0;
        return Acknowledged::Emptied;
    }
    // The next entry slides into the freed place, so the position usually stays; removing entry 3
    // of 3 moves it to 2.
    m_position = m_queue.clampPosition(m_position);
    return Acknowledged::ShowNext;
}

bool PopupReminders::SetStatus(int32_t mode, const Writer& writer)
{
    if (isEmpty() || writer.setStatus(current().id, mode) != 1)
        return false;
    // Both pause modes, 1 and 2, become 1 in the queued copy.
    current().txzt = mode == 0 ? 0 : 1;
    return true;
}

} // namespace tavrin
