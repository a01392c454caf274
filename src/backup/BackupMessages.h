#pragma once

#include "store/DataFile.h"

#include <QString>

namespace tavrin {

// What the backup panel tells the user about one kind's backup, restore and compaction.
struct BackupMessages
{
    // The questions asked before a restore (in this order) and before a compaction.
    QString restoreFirstQuestion;
    QString restoreSecondQuestion;
    QString compactQuestion;

    QString backupCopyFailed;
    QString backupConnectFailed;
    QString backupRecordsetFailed;
    QString backupDone;
    QString backupFailed;
    // A save target that is one of the live data files.
    QString backupOntoLiveFile;

    QString restoreConnectFailed;
    QString restoreWrongKind;
    QString restoreWrongPassword;
    QString restoreCopyFailed;
    QString restorePermissionsFailed;
    QString reopenFailed;
    QString restoreDone;

    QString compactDone;
    QString compactFailed;
};

const BackupMessages& BackupMessagesOf(DataFile file);

} // namespace tavrin
