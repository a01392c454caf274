/*
 * Builds the short texts that lists show for a reminder, and sorts and filters by the same values.
 * Limits count bytes, not characters, and only the first line of a title is used.
 */
#include "ReminderRowTexts.h"

#include "ReminderNames.h"

#include "base/ByteText.h"
#include "base/FirstLine.h"
#include "base/FormatDateTime.h"

#include <algorithm>

namespace tavrin::ReminderRowTexts {

QString CutLine(QStringView text, int limit)
{
    const QString line = FirstLine(text);
    if (ByteLength(line) <= limit)
        return line;
    // The dots come on top of the limit: with limit 10, a 12-byte line keeps up to 10 bytes plus
    // three dots.
    return CutToBytes(line, limit) + QStringLiteral("...");
}

PanelRow ForPanel(const ReminderRecord& record, bool multiLine)
{
    PanelRow row;
    row.title = CutLine(record.txbt, multiLine ? MultiLineTitleBytes : SingleLineTitleBytes);
    row.type = CutLine(record.txlx, multiLine ? MultiLineTypeBytes : SingleLineTypeBytes);
    row.mode = KindName(record.txfs);
    row.date = FormatDateTime(record.ksdate, 1);
    row.time = FormatDateTime(record.ksdate, 2);
    return row;
}

int StatePicture(int32_t stateCode)
{
    // State 8 (hidden) has no picture of its own and falls back to 0, like any unknown code.
    return stateCode >= 0 && stateCode <= 7 ? stateCode : 0;
}

QString TodayRow(const ReminderRecord& record)
{
    const QString text
        = FormatDateTime(record.ksdate, 2) + u' ' + KindName(record.txfs) + u' ' + FirstLine(record.txbt);
    if (ByteLength(text) <= TodayRowBytes)
        return text;
    return CutToBytes(text, TodayRowBytes) + QStringLiteral("...");
}

QString StripEntry(const ReminderRecord& record)
{
    QString text = u' ' + FormatDateTime(record.ksdate, 2) + u' ' + KindName(record.txfs) + u' '
        + CutToBytes(FirstLine(record.txbt), StripTitleBytes);
    // Pads by bytes up to StripTextBytes; a longer text is left as it is.
    const int length = ByteLength(text);
    if (length < StripTextBytes)
        text += QString(StripTextBytes - length, u' ');
    return text + u'|' + QString::number(record.id);
}

QString StripShownText(const QString& entry)
{
    // The last bar is the separator, since a title may hold bars itself: "a|b|12" gives "a|b".
    const qsizetype bar = entry.lastIndexOf(u'|');
    return bar < 0 ? entry : entry.left(bar);
}

bool KindMatches(const ReminderRecord& record, QStringView word)
{
    // Matches part of the long name, so "每月" also finds "农历(每月)", and an empty word matches every
    // record.
    return KindName(record.txfs).contains(word);
}

void SortByStartMoment(ReminderList& list)
{
    // Stable, so reminders with equal ksdate keep their previous order.
    std::stable_sort(
        list.begin(), list.end(), [](const ReminderRecord& a, const ReminderRecord& b) { return a.ksdate < b.ksdate; });
}

} // namespace tavrin::ReminderRowTexts
