#pragma once

#include "JetFileWriter.h"

#include <QList>
#include <QMap>
#include <QString>

namespace tavrin::test {

// The tables of the old versions' backup files as Jet tables, rows given by column name;
// a column a row does not name is NULL.
using OldCells = QMap<QString, JetValue>;

JetTable OldReminderTable(const QList<OldCells>& rows);
JetTable OldContactTable(const QList<OldCells>& rows);
JetTable OldNoteTable(const QList<OldCells>& rows);

// Writes the tables as a Jet 4 file; answers its path.
QString WriteOldBackup(const QString& path, const QList<JetTable>& tables, const JetFileOptions& options = {});

// A dozen old reminders of every kind, lunar ones among them, with texts in Chinese,
// apostrophes and line breaks.
QList<OldCells> DozenOldReminders();

} // namespace tavrin::test
