/*
 * Holds one fixed row of names and dialog texts per data file and answers lookups from it. The
 * proposed backup name and the type of a chosen restore file are both derived from that row.
 */
#include "BackupKind.h"

#include "base/FormatDateTime.h"

#include <QFileInfo>

namespace tavrin {

namespace {

// Rows are filled by position, and neighbouring fields share a type, so two swapped texts would
// still compile. Filters alternate label and pattern, split by "|". The last field always names a
// different file from the row's own.
const BackupKind Kinds[] = {
    { DataFile::Reminders, "txsj", "ksdate", u"备份提醒：", u"TXB6", u"TXBAK", u"提醒备份",
        u"提醒备份文件(*.TXB6)|*.TXB6", u"提醒备份文件(*.TXB6)|*.TXB6|旧版提醒备份文件(*.TXBAK)|*.TXBAK",
        u"正在恢复提醒数据，请稍候！", DataFile::Contacts },
    { DataFile::Contacts, "txlsj", "xm", u"备份通讯录：", u"TXLB6", u"TXLBAK", u"通讯录备份",
        u"通讯录备份文件(*.TXLB6)|*.TXLB6", u"通讯录备份文件(*.TXLB6)|*.TXLB6|旧版通讯录备份文件(*.TXLBAK)|*.TXLBAK",
        u"正在恢复通讯数据，请稍候！", DataFile::Notes },
    { DataFile::Notes, "jsbsj", "bt", u"备份记事本：", u"JSB6", u"JSBBAK", u"记事本备份",
        u"记事本备份文件(*.JSB6)|*.JSB6", u"记事本备份文件(*.JSB6)|*.JSB6|旧版记事本(*.JSBBAK)|*.JSBBAK",
        u"正在恢复记事本数据，请稍候！", DataFile::Contacts },
};

} // namespace

const BackupKind& BackupKindOf(DataFile file)
{
    for (const BackupKind& kind : Kinds) {
        if (kind.file == file) {
            return kind;
        }
    }
    return Kinds[0];
}

QString DefaultBackupFileName(DataFile file, DateTime today)
{
    const BackupKind& kind = BackupKindOf(file);
    return QString::fromUtf16(kind.defaultBaseName) + u'(' + FormatDateTime(today, 1) + QStringLiteral(").")
        + QString::fromUtf16(kind.backupExtension);
}

// Only the old extension of the same kind counts: for contacts "x.txlbak" is OldVersion, while
// "x.TXBAK", "x.TXLB6" and a name without extension are Current.
RestoreFileType RestoreFileTypeOf(DataFile file, const QString& path)
{
    // The text after the last dot, so "a.b.txbak" is an old-version file.
    const QString extension = QFileInfo(path).suffix();
    return extension.compare(QString::fromUtf16(BackupKindOf(file).oldVersionExtension), Qt::CaseInsensitive) == 0
        ? RestoreFileType::OldVersion
        : RestoreFileType::Current;
}

} // namespace tavrin
