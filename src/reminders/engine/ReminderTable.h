#pragma once

#include "ReminderRecord.h"

#include "store/DbConnection.h"

#include <QString>

namespace tavrin {

// The statements on table txsj. Every value goes in as a bound parameter, so texts with
// quotes or other SQL characters are stored as they are.
namespace ReminderTable {

QString InsertStatement();
DbParams InsertParams(const ReminderRecord& record, DateTime now);

// One assignment per column, then the row's id.
QString UpdateStatement();
DbParams UpdateParams(const ReminderRecord& record, DateTime now);

// xctx := ?, txdate := ? of one row.
QString SnoozeStatement();
// cfjs := ? of one row.
QString RepeatCounterStatement();
// txzt := 1 or 0 of one row.
QString PauseStatement();
QString ResumeStatement();

// One page of the whole table for a bulk load: the rows after an id, in id order, with the
// columns a cached record needs and the content cut to its first 100 characters (a cache
// keeps at most 100 bytes of it).
QString LoadPageStatement();
inline constexpr int LoadPageRows = 4096;

QString CountStatement();
QString SelectAllStatement();
QString SelectByIdStatement();
QString SelectNewestStatement();
QString SelectTypesStatement();

// A column of txsj by which lists may be ordered; anything else is not a column name.
bool IsOrderColumn(QStringView name);

} // namespace ReminderTable

} // namespace tavrin
