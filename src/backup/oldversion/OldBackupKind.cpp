/*
 * Gives each kind of old backup its fixed texts: file extension, table name and the messages shown
 * around a conversion. The switches have no default, so a compiler can warn when a kind is added
 * without its text; the empty return after each covers a value outside the enum.
 */
#include "OldBackupKind.h"

namespace tavrin::OldBackupTexts {

QString Extension(OldBackupKind kind)
{
    switch (kind) {
    case OldBackupKind::Reminders: return QStringLiteral("TXBAK");
    case OldBackupKind::Contacts: return QStringLiteral("TXLBAK");
    case OldBackupKind::Notes: return QStringLiteral("JSBBAK");
    }
    return {};
}

// Only the name is looked at, not the content. "old.v5.txbak" gives "txbak", which in upper case
// matches the reminders' extension. A name without a dot is refused, and a dot in a folder name,
// as in "/data.v1/backup", leaves "V1/BACKUP", which matches no kind.
bool IsOldBackupFile(OldBackupKind kind, const QString& filePath)
{
    const qsizetype dot = filePath.lastIndexOf(u'.');
    return dot >= 0 && filePath.mid(dot + 1).toUpper() == Extension(kind);
}

// These names are passed to the reader as they stand and must equal those inside the old files.
QString TableName(OldBackupKind kind)
{
    switch (kind) {
    case OldBackupKind::Reminders: return QStringLiteral("txsj");
    case OldBackupKind::Contacts: return QStringLiteral("txlsj");
    case OldBackupKind::Notes: return QStringLiteral("jsbsj");
    }
    return {};
}

QString Question(OldBackupKind kind)
{
    switch (kind) {
    case OldBackupKind::Reminders: return QStringLiteral(u"你现在恢复的是旧版提醒数据库(5.x或4.x)？是否真的要恢复数据？");
    case OldBackupKind::Contacts: return QStringLiteral(u"你现在恢复的是旧版通讯录数据库(5.x或4.x)？是否真的要恢复数据？");
    case OldBackupKind::Notes: return QStringLiteral(u"你现在恢复的是旧版记事本数据库(5.x或4.x)？是否真的要恢复数据？");
    }
    return {};
}

// Shown whenever the reader returns nothing, so it also covers a missing table or a damaged file.
QString ConnectionFailed(OldBackupKind kind)
{
    switch (kind) {
    case OldBackupKind::Reminders: return QStringLiteral(u"连接旧版提醒数据库失败！");
    case OldBackupKind::Contacts: return QStringLiteral(u"连接旧版通讯录数据库失败！");
    case OldBackupKind::Notes: return QStringLiteral(u"连接旧版记事本数据库失败！");
    }
    return {};
}

QString ConversionFailed(OldBackupKind kind)
{
    switch (kind) {
    case OldBackupKind::Reminders: return QStringLiteral(u"转换提醒数据失败！");
    case OldBackupKind::Contacts: return QStringLiteral(u"转换通讯录数据失败！");
    case OldBackupKind::Notes: return QStringLiteral(u"转换记事本数据失败！");
    }
    return {};
}

// The count takes the place of %1: 12 reminders end the text with "12 个提醒". It may be 0, since a
// file without rows converts too.
QString ConversionSucceeded(OldBackupKind kind, int count)
{
    switch (kind) {
    case OldBackupKind::Reminders:
        return QStringLiteral(u"转换提醒数据成功！转换提醒数：%1 个提醒").arg(count);
    case OldBackupKind::Contacts:
        return QStringLiteral(u"转换通讯录数据成功！转换联系人数：%1 个联系人").arg(count);
    case OldBackupKind::Notes:
        return QStringLiteral(u"转换记事本数据成功！转换记事数：%1 个记事").arg(count);
    }
    return {};
}

QString ReminderInsertFailed() { return QStringLiteral(u"转换失败！"); }

} // namespace tavrin::OldBackupTexts
