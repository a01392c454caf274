#pragma once

#include "ReminderRecord.h"

#include "store/DbConnection.h"

#include <QString>

namespace tavrin {

// The statements on table txsj. Every value goes in as a bound parameter, so texts with
// quotes or other SQL characters are stored as they are. Inserts, updates and the load come
// from the column list of ReminderTableColumns.h.
namespace ReminderTable {

// Every stored field, with tjdate and gxdate both now.
QString InsertStatement();
DbParams InsertParams(const ReminderRecord& record, DateTime now);

// One assignment per stored field and gxdate := now, then the row's id.
QString UpdateStatement();
DbParams UpdateParams(const ReminderRecord& record, DateTime now);

// xctx := ?, txdate := ? of one row.
QString SnoozeStatement();
// cfjs := ? of one row.
QString RepeatCounterStatement();
// txzt := 1 or 0 of one row.
QString PauseStatement();
QString ResumeStatement();
// Removes one row.
QString DeleteStatement();

// The whole table for a bulk load, in id order, with only the columns a cached record needs
// and the content cut to its first LoadHeadBytes characters (a cache keeps at most that many
// bytes of it).
QString LoadStatement();
// The same for the rows whose id lies above one bound and at or below another.
QString LoadRangeStatement();
// The load's columns without the content and the music, program and web page: what tells on
// which days a reminder falls and how it shows in a day's list.
QString DayListStatement();
// The same for the rows whose id lies above one bound and at or below another.
QString DayListRangeStatement();

QString CountStatement();
// The smallest and the largest id, found without reading the table; with ids given in turn
// and rarely deleted, the largest is about the number of rows.
QString IdSpanStatement();
QString SelectAllStatement();
// "select <the columns a search result carries> from txsj", for a where and an order to follow.
QString SearchStatement();
QString SelectByIdStatement();
QString SelectNewestStatement();
QString SelectTypesStatement();

// A column of txsj by which lists may be ordered; anything else is not a column name.
bool IsOrderColumn(QStringView name);

} // namespace ReminderTable

} // namespace tavrin
