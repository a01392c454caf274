#pragma once

#include "store/DataFile.h"

#include "base/DateTime.h"

#include <QString>

namespace tavrin {

// The fixed names of one kind of backup: the live file's own table, the column whose newest
// value proves a copy, the file extensions and the dialog texts.
struct BackupKind
{
    DataFile file;
    const char* table; // txsj, txlsj, jsbsj
    const char* valueColumn; // ksdate, xm, bt: read from the newest row
    const char16_t* rowLabel;
    const char16_t* backupExtension; // TXB6, TXLB6, JSB6
    const char16_t* oldVersionExtension; // TXBAK, TXLBAK, JSBBAK
    const char16_t* defaultBaseName; // the default backup name before "(" + today + ")"
    const char16_t* backupFilter;
    const char16_t* restoreFilter;
    const char16_t* progressText;
    // The other file whose admin row holds the permission flags a restored file is given.
    DataFile flagsSource;
};

const BackupKind& BackupKindOf(DataFile file);

// "提醒备份(2024-05-01).TXB6": the name a save dialog proposes on that day.
QString DefaultBackupFileName(DataFile file, DateTime today);

// What a chosen restore file is, by its extension in either case.
enum class RestoreFileType { Current, OldVersion };
RestoreFileType RestoreFileTypeOf(DataFile file, const QString& path);

} // namespace tavrin
