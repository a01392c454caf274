#pragma once

#include "OldBackupKind.h"

#include <QString>
#include <QStringList>

namespace tavrin {

class DbConnection;
class OldBackupReader;
class ReminderManager;

// What a conversion did: how many rows it added and the messages to show, in order.
struct OldConversionResult
{
    bool converted = false;
    int added = 0;
    QStringList messages;
};

// Adds the rows of an old-version backup to the live table of its kind. The rows of one file
// go in as one transaction: all of them or none, so a second try never doubles what a failed
// one left behind. A text longer than its new column fails the file the same way.
//
// The backup panel's restore: when OldBackupTexts::IsOldBackupFile(kind, file), ask
// OldBackupTexts::Question(kind); on yes call the kind's Convert…, reload the kind's panel
// (for reminders also the today's window) when the result says converted, then show the
// result's messages in order.
class OldBackupConversion
{
public:
    explicit OldBackupConversion(OldBackupReader& reader);

    // Each old row becomes a reminder saved through the manager, so it joins the cache; a
    // failed file leaves the cache as it was.
    OldConversionResult ConvertReminders(const QString& filePath, ReminderManager& reminders);
    OldConversionResult ConvertContacts(const QString& filePath, DbConnection& contacts);
    OldConversionResult ConvertNotes(const QString& filePath, DbConnection& notes);

private:
    OldConversionResult addRows(OldBackupKind kind, const QString& filePath, DbConnection& live);

    OldBackupReader& m_reader;
};

} // namespace tavrin
