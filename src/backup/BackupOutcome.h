#pragma once

#include <QStringList>

namespace tavrin {

// How one backup, restore or compaction ended, with the messages to show in order.
struct BackupOutcome
{
    bool succeeded = false;
    QStringList messages;

    static BackupOutcome success(const QString& message) { return { true, { message } }; }
    static BackupOutcome failure(const QString& message) { return { false, { message } }; }
};

} // namespace tavrin
