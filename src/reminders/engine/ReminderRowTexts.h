#pragma once

#include "ReminderRecord.h"

#include <QString>
#include <QStringView>

namespace tavrin {

// The texts of one reminder as the reminder lists show it.
namespace ReminderRowTexts {

// The first line; when that is longer than limit bytes, its first limit bytes and "...".
QString CutLine(QStringView text, int limit);

// Byte limits of title and type in the reminder list panel's two styles.
inline constexpr int SingleLineTitleBytes = 76;
inline constexpr int SingleLineTypeBytes = 16;
inline constexpr int MultiLineTitleBytes = 118;
inline constexpr int MultiLineTypeBytes = 20;

struct PanelRow
{
    QString title;
    QString type;
    QString mode; // the kind's long name
    QString date; // start date, 2024-03-05
    QString time; // start time, 07:08:09
};
PanelRow ForPanel(const ReminderRecord& record, bool multiLine);

// The state pictures 0 … 7; any other state code shows picture 0.
int StatePicture(int32_t stateCode);

// Today's window, list style: start time, kind and title's first line, cut to 52 bytes.
inline constexpr int TodayRowBytes = 52;
QString TodayRow(const ReminderRecord& record);

// Today's window, strip style: " time kind title" (title at most 56 bytes, no "..."),
// blanks up to 88 bytes, then "|" and the id.
inline constexpr int StripTitleBytes = 56;
inline constexpr int StripTextBytes = 88;
QString StripEntry(const ReminderRecord& record);
// The shown part of a strip entry: everything before the "|" that carries the id.
QString StripShownText(const QString& entry);

// The reminder's kind (long name) contains the word: the search by "提醒方式".
bool KindMatches(const ReminderRecord& record, QStringView word);

// The panel's order: stably by start moment.
void SortByStartMoment(ReminderList& list);

} // namespace ReminderRowTexts

} // namespace tavrin
