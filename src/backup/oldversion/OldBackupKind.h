#pragma once

#include <QString>

namespace tavrin {

// The three kinds of old-version backup file, one per database.
enum class OldBackupKind { Reminders, Contacts, Notes };

namespace OldBackupTexts {

// "TXBAK", "TXLBAK", "JSBBAK".
QString Extension(OldBackupKind kind);
// The chosen file is an old-version backup of the kind: the text after its last "." is the
// kind's extension in any case.
bool IsOldBackupFile(OldBackupKind kind, const QString& filePath);
// The table the old file keeps its rows in: txsj, txlsj, jsbsj.
QString TableName(OldBackupKind kind);

// The question asked before converting.
QString Question(OldBackupKind kind);
// The file cannot be opened or read.
QString ConnectionFailed(OldBackupKind kind);
// The rows were not added.
QString ConversionFailed(OldBackupKind kind);
// All n rows were added.
QString ConversionSucceeded(OldBackupKind kind, int count);
// Shown before ConversionFailed for reminders only.
QString ReminderInsertFailed();

} // namespace OldBackupTexts

} // namespace tavrin
