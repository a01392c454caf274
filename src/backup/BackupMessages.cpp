/*
 * Supplies the user-facing texts for backup, restore and compaction, one full set per data file.
 * Three builders each fill the same structure, and the lookup keeps the results for the life of
 * the program and hands out references to them. Callers pick a set once by file and then read the
 * field for the step that ended.
 */
#include "BackupMessages.h"

namespace tavrin {

namespace {

// The eighteen texts are matched to the fields by position alone. One left out in the middle would
// shift all later messages by a field and leave the last one empty, without a compile error. A new
// field therefore needs its text at the same place in all three builders.
BackupMessages reminderMessages()
{
    return {
        QStringLiteral(u"恢复提醒数据前最好先备份好提醒数据！是否继续？"),
        QStringLiteral(u"恢复提醒数据将自动覆盖原来的提醒数据！是否真的要恢复提醒数据？"),
        QStringLiteral(u"压缩数据库前，请先备份好提醒数据库！是否继续？"),
        QStringLiteral(u"复制提醒数据库失败！[01]"),
        QStringLiteral(u"连接测试数据库失败！[01]"),
        QStringLiteral(u"连接记录集失败！[01]"),
        QStringLiteral(u"备份提醒数据库成功！"),
        QStringLiteral(u"备份提醒数据库失败！[01]"),
        QStringLiteral(u"不能把备份保存为正在使用的数据库文件！"),
        QStringLiteral(u"连接数据库失败！[01]"),
        QStringLiteral(u"所选文件不是提醒备份文件！"),
        QStringLiteral(u"恢复备份失败，原备份密码不正确！"),
        QStringLiteral(u"恢复备份失败,请重启软件！[00]"),
        QStringLiteral(u"修改提醒权限失败！"),
        QStringLiteral(u"连接提醒数据库失败！"),
        QStringLiteral(u"恢复提醒数据成功！"),
        QStringLiteral(u"压缩提醒数据库成功！"),
        QStringLiteral(u"压缩提醒数据库失败！"),
    };
}

// Here, as for notes, a failed connection reads the same whether the backup copy or the restore
// file could not be opened; the reminder set words the two differently.
BackupMessages contactMessages()
{
    return {
        QStringLiteral(u"恢复通讯录数据前最好先备份好通讯录数据！是否继续？"),
        QStringLiteral(u"恢复通讯录数据将自动覆盖原来的通讯录数据！是否真的要恢复通讯录数据？"),
        QStringLiteral(u"压缩数据库前，请先备份好通讯录数据库！是否继续？"),
        QStringLiteral(u"复制通讯录数据库失败！[01]"),
        QStringLiteral(u"连接数据库失败！[01]"),
        QStringLiteral(u"连接记录集失败！[01]"),
        QStringLiteral(u"备份通讯录数据库成功！"),
        QStringLiteral(u"备份通讯录数据库失败！[01]"),
        QStringLiteral(u"不能把备份保存为正在使用的数据库文件！"),
        QStringLiteral(u"连接数据库失败！[01]"),
        QStringLiteral(u"所选文件不是通讯录备份文件！"),
        QStringLiteral(u"恢复备份失败，原备份密码不正确！"),
        QStringLiteral(u"恢复备份失败！请重启软件！[00]"),
        QStringLiteral(u"修改通讯录权限失败！"),
        QStringLiteral(u"连接通讯录数据库失败！[01]"),
        QStringLiteral(u"恢复通讯录数据成功！"),
        QStringLiteral(u"压缩通讯录数据库成功！"),
        QStringLiteral(u"压缩通讯录数据库失败！"),
    };
}

BackupMessages noteMessages()
{
    return {
        QStringLiteral(u"恢复记事本数据前最好先备份好记事本数据！是否继续？"),
        QStringLiteral(u"恢复记事本数据将自动覆盖原来的记事本数据！是否真的要恢复记事本数据？"),
        QStringLiteral(u"压缩数据库前，请先备份好记事本数据库！是否继续？"),
        QStringLiteral(u"复制记事本数据库失败！[01]"),
        QStringLiteral(u"连接数据库失败！[01]"),
        QStringLiteral(u"连接记录集失败！[01]"),
        QStringLiteral(u"备份记事本数据库成功！"),
        QStringLiteral(u"备份记事本数据库失败！[01]"),
        QStringLiteral(u"不能把备份保存为正在使用的数据库文件！"),
        QStringLiteral(u"连接数据库失败！[01]"),
        QStringLiteral(u"所选文件不是记事本备份文件！"),
        QStringLiteral(u"恢复备份失败，原备份密码不正确！"),
        QStringLiteral(u"恢复备份失败！请重启软件！[00]"),
        QStringLiteral(u"修改记事本权限失败！"),
        QStringLiteral(u"连接记事本数据库失败！[01]"),
        QStringLiteral(u"恢复记事本数据成功！"),
        QStringLiteral(u"压缩记事本数据库成功！"),
        QStringLiteral(u"压缩记事本数据库失败！"),
    };
}

} // namespace

// The first call builds all three sets, whichever file is asked for; later calls only choose.
// Being static, they outlive every caller's reference, and C++ makes their first construction
// thread-safe.
const BackupMessages& BackupMessagesOf(DataFile file)
{
    static const BackupMessages reminders = reminderMessages();
    static const BackupMessages contacts = contactMessages();
    static const BackupMessages notes = noteMessages();
    switch (file) {
    case DataFile::Contacts:
        return contacts;
    case DataFile::Notes:
        return notes;
    case DataFile::Reminders:
        break;
    }
    return reminders;
}

} // namespace tavrin
