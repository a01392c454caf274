/*
 * Checks how a backup's default name is put together from the kind of data file and the day, and
 * how a file chosen for a restore is sorted into current or old version by its extension.
 */
#include "backup/BackupKind.h"

#include <gtest/gtest.h>

namespace tavrin {
namespace {

TEST(BackupKind, DefaultNameCarriesTheDayAndTheKindsExtension)
{
    // One second before midnight, so a time that was rounded up or shifted would show as 03-06.
    // The one-digit month and day also check the padding with zeros.
    const DateTime day = DateTime::fromParts(2026, 3, 5, 23, 59, 59);
    EXPECT_EQ(DefaultBackupFileName(DataFile::Reminders, day), QStringLiteral(u"提醒备份(2026-03-05).TXB6"));
    EXPECT_EQ(DefaultBackupFileName(DataFile::Contacts, day), QStringLiteral(u"通讯录备份(2026-03-05).TXLB6"));
    EXPECT_EQ(DefaultBackupFileName(DataFile::Notes, day), QStringLiteral(u"记事本备份(2026-03-05).JSB6"));
}

TEST(BackupKind, OnlyTheOldVersionExtensionInEitherCaseIsConverted)
{
    struct Case
    {
        DataFile file;
        const char16_t* path;
        RestoreFileType type;
    };
    // The less obvious rows: in a.txbak.TXB6 only the last extension counts, in /b.txbak/plain the
    // dot belongs to the folder, and .TXLBAK is the old extension of contacts, so for reminders it
    // is Current.
    const Case cases[] = {
        { DataFile::Reminders, u"/b/提醒备份.TXB6", RestoreFileType::Current },
        { DataFile::Reminders, u"/b/提醒备份.txb6", RestoreFileType::Current },
        { DataFile::Reminders, u"/b/old.TXBAK", RestoreFileType::OldVersion },
        { DataFile::Reminders, u"/b/old.txbak", RestoreFileType::OldVersion },
        { DataFile::Reminders, u"/b/a.txbak.TXB6", RestoreFileType::Current },
        { DataFile::Reminders, u"/b.txbak/plain", RestoreFileType::Current },
        { DataFile::Reminders, u"/b/old.TXLBAK", RestoreFileType::Current },
        { DataFile::Contacts, u"/b/old.TxLbAk", RestoreFileType::OldVersion },
        { DataFile::Notes, u"/b/old.jsbbak", RestoreFileType::OldVersion },
        { DataFile::Notes, u"/b/new.JSB6", RestoreFileType::Current },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RestoreFileTypeOf(c.file, QString::fromUtf16(c.path)), c.type)
            << QString::fromUtf16(c.path).toStdString();
    }
}

} // namespace
} // namespace tavrin
