/*
 * Holds the help window's three long texts as plain strings and turns such a string into rich
 * text. The layout lives in how each line begins, so the text functions and Html share a
 * convention: a line's prefix alone decides which block it becomes. Html makes one pass over the
 * lines, carrying two pieces of state between them, the open list and the gap owed to the next
 * block. Nothing is stored between calls.
 */
#include "HelpTopics.h"

#include <QStringList>

#include <algorithm>

namespace tavrin {

// Text is escaped before it is wrapped in tags, so characters such as < or & show as themselves.
// An empty string splits into one empty line and gives an empty result.
QString HelpTopics::Html(const QString& text)
{
    const QString bullet = QStringLiteral("  ● ");
    const QString indent = QStringLiteral("    ");
    // Rich text takes line height and spacing per block, so every block carries them.
    const auto block = [](int gap, const QString& more) {
        // The "145%;" survives both arg calls because a percent sign counts as a placeholder only
        // when a digit follows it.
        return QStringLiteral("style=\"line-height:145%; margin-top:%1px; margin-bottom:0; %2\"").arg(gap).arg(more);
    };
    const QStringList lines = text.split(u'\n');
    QString html;
    bool inList = false;
    int gap = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        const bool item = line.startsWith(bullet);
        // Any line that is not an item ends the list, an empty one included, so items on both
        // sides of an empty line form two lists.
        if (inList && !item) {
            html += QStringLiteral("</ul>");
            inList = false;
        }
        if (line.isEmpty()) {
            // The gap is set, not added to: three empty lines in a row still give 10 pixels. The
            // next block uses it up.
            gap = 10;
            continue;
        }
        // Tested before the prefixes, so the first line becomes the title even if it starts like
        // an item. If it is empty, the text has no title.
        if (i == 0) {
            html += QStringLiteral("<p %1>%2</p>").arg(block(0, QStringLiteral("font-size:13pt; font-weight:bold;")),
                                                      line.toHtmlEscaped());
        } else if (item) {
            // The gap goes on the list itself and the items get 0, so only the first item stands
            // off from what precedes it.
            if (!inList)
                html += QStringLiteral("<ul style=\"margin-top:%1px; margin-bottom:0; -qt-list-indent:1\">").arg(gap);
            inList = true;
            html += QStringLiteral("<li %1>%2</li>").arg(block(0, {}), line.mid(bullet.size()).toHtmlEscaped());
        } else if (line.startsWith(indent)) {
            html += QStringLiteral("<p %1>%2</p>").arg(block(gap, QStringLiteral("text-indent:30px;")),
                                                      line.mid(indent.size()).toHtmlEscaped());
        } else {
            // The line goes in by the last arg, so a "%1" within it stays as written. A heading
            // right after a paragraph gets max(0, 4) = 4 pixels, one after an empty line max(10,
            // 4) = 10.
            html += QStringLiteral("<p %1>%2</p>").arg(block(std::max(gap, 4), QStringLiteral("font-weight:bold;")),
                                                      line.toHtmlEscaped());
        }
        gap = 0;
    }
    if (inList)
        html += QStringLiteral("</ul>");
    return html;
}

QString HelpTopics::Welcome()
{
    // Adjacent literals join into one line until a "\n", so a long paragraph may be broken
    // anywhere in the source. Only its first piece carries the prefix.
    return QStringLiteral(
        "欢迎使用 Tavrin 定时提醒！\n"
        "\n"
        "    Tavrin 是一款常驻系统托盘的桌面提醒和个人事务管理软件。它每秒检查一次您设置的提醒，"
        "到时弹出提醒窗口、播放提醒音乐、打开程序或网页；也可以在倒计时之后关机、重启或注销，"
        "或者关闭显示器、锁定计算机。\n"
        "\n"
        "主要功能：\n"
        "  ● 定时提醒：一次、每天、每周、每月、每年、循环，以及农历一次、农历每月、农历每年九种方式；"
        "可按倒计时录入，可设提前提醒、重复次数、日期范围、每日时间段和稍后再次提醒。\n"
        "  ● 提醒任务：弹出提醒窗口、播放音乐、打开程序或文档、打开网页；关机、重启、注销、"
        "关闭显示器或锁定计算机。\n"
        "  ● 今日提醒：在桌面上列出任意一天的全部提醒。\n"
        "  ● 通讯管理：保存亲友和同事的电话、地址、生日等资料，随时查询。\n"
        "  ● 记事管理：记录日记和备忘，提醒也可以转存到记事本。\n"
        "  ● 万年历：公历、农历、节气和节日一目了然，并显示每天有几条提醒。\n"
        "  ● 数字时钟：桌面小时钟，可调透明度，可总在最前。\n"
        "  ● 定时关机：开机一段时间后自动关机；鼠标键盘长时间没有操作时自动关机、注销、重启、"
        "关闭显示器或锁定计算机。\n"
        "  ● 密码保护：提醒列表、添加、修改、删除提醒、通讯管理和记事管理可分别要求输入密码。\n"
        "  ● 数据备份：备份、恢复和压缩数据文件；数据文件全部加密保存。\n"
        "  ● 更换皮肤：多种背景颜色和透明度可选。\n"
        "\n"
        "    设置和数据保存在程序主目录中（默认为 ~/.local/share/tavrin，启动时可用 --home 指定）："
        "config.ini 是设置文件，data 文件夹中是加密的数据文件。\n"
        "\n"
        "    第一次使用，请先看看“操作指南”。祝您使用愉快！");
}

QString HelpTopics::LicenceAgreement()
{
    // Clause headings follow the paragraphs without empty lines, so they stand 4 pixels apart. A
    // clause that lost its four leading blanks would turn into a bold heading.
    return QStringLiteral(
        "Tavrin 最终用户许可协议\n"
        "\n"
        "    请在使用本软件之前仔细阅读本协议。安装、复制或使用本软件，即表示您同意本协议的全部条款；"
        "如果您不同意，请不要安装或使用本软件。\n"
        "\n"
        "一、许可范围\n"
        "    本软件为普及版。您可以在个人或单位的计算机上安装和使用本软件，台数不限。\n"
        "二、复制与分发\n"
        "    您可以复制和分发本软件完整、未经修改的副本，但不得收取费用，也不得与其他产品捆绑出售。\n"
        "三、限制\n"
        "    您不得出租或出售本软件，不得删除或修改本软件中的版权信息，不得利用本软件从事任何违法活动。\n"
        "四、数据与隐私\n"
        "    本软件不会通过网络收集或发送任何信息。您的提醒、通讯录和记事本只保存在您自己的计算机上，"
        "并以加密形式存放。请牢记您的密码并定期备份数据；因遗忘密码、磁盘损坏等原因造成的数据丢失，"
        "由您自行承担。\n"
        "五、系统操作\n"
        "    关机、重启、注销、关闭显示器和锁定计算机等提醒任务会影响正在运行的其他程序。"
        "设置此类提醒之前，请确认不会因此丢失尚未保存的工作。\n"
        "六、免责声明\n"
        "    本软件按“现状”提供，不附带任何明示或暗示的担保，包括但不限于适销性和适用于特定用途的担保。"
        "对于因使用或无法使用本软件而造成的任何直接或间接损失，作者不承担责任。\n"
        "七、协议的终止\n"
        "    您违反本协议的任何条款时，本协议自动终止，您必须销毁本软件的全部副本。\n"
        "八、其他\n"
        "    本协议的某一条款被认定无效时，其余条款仍然有效。本软件的著作权归 Tavrin 作者所有。");
}

QString HelpTopics::UpdateNotes()
{
    // A version line has no prefix, which closes the previous version's list and makes it a
    // heading.
    return QStringLiteral(
        "Tavrin 更新说明\n"
        "\n"
        "8.6 版\n"
        "  ● 全新的 Linux 版本：常驻系统托盘，支持开机自动启动；隐藏托盘图标后按 Ctrl+F9 显示或隐藏。\n"
        "  ● 提醒每秒检查，调整系统时间之后不会重复提醒，也不会漏掉刚刚过去的几秒。\n"
        "  ● 新皮肤“晴空”，在高分辨率屏幕上同样清晰。\n"
        "  ● 重新编写帮助说明和操作指南。\n"
        "8.5 版\n"
        "  ● 新增“不弹出提醒窗口”：到时只播放音乐、打开程序和网页。\n"
        "  ● 提醒窗口可以记录窗口位置，可选择窗口置顶显示。\n"
        "8.4 版\n"
        "  ● 新增鼠标键盘无操作自动处理：关机、注销、重启、关闭显示器或锁定计算机。\n"
        "  ● 新增开机一段时间后自动关机，关机前显示倒计时，可以取消。\n"
        "8.3 版\n"
        "  ● 新增桌面数字时钟：可调透明度、总在最前，并记住窗口位置。\n"
        "  ● 今日提醒窗口新增滚动显示风格和“没提醒不显示”。\n"
        "8.2 版\n"
        "  ● 万年历显示二十四节气和传统节日，以及每天的提醒数目。\n"
        "  ● 列表可选单行或多行显示，字体大小可调。\n"
        "8.1 版\n"
        "  ● 新增农历一次、农历每月和农历每年提醒。\n"
        "  ● 提醒可以设置重复次数、日期范围和每日时间段。\n"
        "8.0 版\n"
        "  ● 全新界面，可更换皮肤和调整透明度。\n"
        "  ● 新增通讯管理、记事管理，以及数据的备份、恢复和压缩。");
}

} // namespace tavrin
