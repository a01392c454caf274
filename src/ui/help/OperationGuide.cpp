#include "OperationGuide.h"

#include "GuideDrawing.h"

#include <QLinearGradient>
#include <QPainterPath>

namespace tavrin {

namespace {

using G = GuideDrawing;

void Heading(QPainter& painter, const QString& title, const QString& subtitle)
{
    painter.setPen(G::Ink);
    painter.setFont(G::Font(15, true));
    painter.drawText(QRect(24, 14, 812, 30), Qt::AlignLeft | Qt::AlignVCenter, title);
    painter.setPen(G::Muted);
    painter.setFont(G::Font(10));
    painter.drawText(QRect(24, 44, 812, 20), Qt::AlignLeft | Qt::AlignVCenter, subtitle);
    painter.setPen(QPen(G::Border, 1));
    painter.drawLine(QPointF(24, 72.5), QPointF(836, 72.5));
}

QLinearGradient Sky(const QRectF& rect)
{
    QLinearGradient sky(rect.topLeft(), rect.bottomRight());
    sky.setColorAt(0, QColor(0x1D, 0x4E, 0xD8));
    sky.setColorAt(1, QColor(0x0B, 0x2A, 0x6F));
    return sky;
}

} // namespace

QImage OperationGuide::Page(int page, qreal ratio, const QImage& icon)
{
    QImage image = G::Canvas(PageSize, ratio);
    QPainter painter(&image);
    G::Prepare(painter);
    painter.setPen(Qt::NoPen);
    painter.setBrush(G::Page);
    painter.drawRoundedRect(QRectF(0.5, 0.5, PageSize.width() - 1, PageSize.height() - 1), 10, 10);
    if (page == 2)
        drawReminderPage(painter, icon);
    else
        drawTrayPage(painter, icon);
    return image;
}

void OperationGuide::drawTrayPage(QPainter& painter, const QImage& icon)
{
    Heading(painter, QStringLiteral("操作指南（一）  托盘图标和右键菜单"),
            QStringLiteral("Tavrin 启动后常驻在任务栏的系统托盘里，每秒检查一次您的提醒。"));

    // A corner of the desktop: sky, taskbar, tray icons, the menu over the Tavrin icon.
    const QRectF desk(24, 92, 400, 440);
    painter.save();
    QPainterPath clip;
    clip.addRoundedRect(desk, 10, 10);
    painter.setClipPath(clip);
    painter.fillRect(desk, Sky(desk));
    const QRectF bar(desk.left(), desk.bottom() - 36, desk.width(), 36);
    painter.fillRect(bar, QColor(0x0F, 0x17, 0x2A, 235));
    painter.setPen(Qt::NoPen);
    const qreal iconY = bar.top() + 9;
    const qreal trayLeft = bar.right() - 150;
    for (int i = 0; i < 3; ++i) {
        painter.setBrush(QColor(0x94, 0xA3, 0xB8));
        painter.drawRoundedRect(QRectF(trayLeft + 28 * i, iconY + 2, 14, 14), 3, 3);
    }
    const QRectF tavrinIcon(trayLeft + 84, iconY - 1, 20, 20);
    painter.setBrush(QColor(255, 255, 255, 60));
    painter.drawRoundedRect(tavrinIcon.adjusted(-4, -4, 4, 4), 5, 5);
    G::Icon(painter, tavrinIcon, icon);
    painter.setPen(QColor(0xE2, 0xE8, 0xF0));
    painter.setFont(G::Font(9));
    painter.drawText(QRectF(bar.right() - 46, bar.top(), 42, bar.height()), Qt::AlignCenter,
                     QStringLiteral("09:30"));
    // The desktop digital clock in a corner of the desk.
    const QRectF clock(desk.right() - 134, desk.top() + 18, 116, 40);
    painter.setPen(QPen(QColor(255, 255, 255, 120), 1));
    painter.setBrush(QColor(0x0F, 0x17, 0x2A, 110));
    painter.drawRect(clock);
    painter.setPen(Qt::white);
    painter.setFont(QFont(QStringLiteral("DejaVu Sans Mono"), 15, QFont::Bold));
    painter.drawText(clock, Qt::AlignCenter, QStringLiteral("09:30:00"));
    painter.restore();

    const QStringList items = {QStringLiteral("显示今日提醒窗口"), QString(), QStringLiteral("显示数字时钟"), QString(),
                               QStringLiteral("关机操作"), QString(), QStringLiteral("提醒操作"), QString(),
                               QStringLiteral("帮助"), QString(), QStringLiteral("关于"), QString(),
                               QStringLiteral("退出")};
    const qreal itemHeight = 24;
    const qreal separatorHeight = 7;
    qreal menuHeight = 8;
    for (const QString& item : items)
        menuHeight += item.isEmpty() ? separatorHeight : itemHeight;
    const QRectF menu(tavrinIcon.center().x() - 250, tavrinIcon.top() - 14 - menuHeight, 170, menuHeight);
    G::Card(painter, menu, G::Surface, 4);
    painter.fillRect(QRectF(menu.left() + 1, menu.top() + 1, 24, menu.height() - 2), QColor(0xEE, 0xF2, 0xF8));
    qreal y = menu.top() + 4;
    QRectF shutdownItem;
    QRectF remindItem;
    QRectF quitItem;
    for (const QString& item : items) {
        if (item.isEmpty()) {
            painter.setPen(QPen(QColor(0xD9, 0xE0, 0xEA), 1));
            painter.drawLine(QPointF(menu.left() + 30, y + 3.5), QPointF(menu.right() - 6, y + 3.5));
            y += separatorHeight;
            continue;
        }
        const QRectF row(menu.left() + 1, y, menu.width() - 2, itemHeight);
        const bool chosen = item == QStringLiteral("提醒操作");
        if (chosen)
            painter.fillRect(row, QColor(0xDC, 0xE7, 0xFC));
        painter.setPen(G::Ink);
        painter.setFont(G::Font(10));
        painter.drawText(row.adjusted(34, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, item);
        if (item == QStringLiteral("关机操作") || item == QStringLiteral("提醒操作") || item == QStringLiteral("帮助"))
            painter.drawText(row.adjusted(0, 0, -8, 0), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("▸"));
        if (item == QStringLiteral("关机操作"))
            shutdownItem = row;
        else if (chosen)
            remindItem = row;
        else if (item == QStringLiteral("退出"))
            quitItem = row;
        y += itemHeight;
    }
    // The submenu of 提醒操作.
    const QRectF submenu(menu.right() - 4, remindItem.top() - 4, 118, 56);
    G::Card(painter, submenu, G::Surface, 4);
    painter.setPen(G::Ink);
    painter.setFont(G::Font(10));
    painter.drawText(QRectF(submenu.left() + 12, submenu.top() + 4, 100, 24), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("添加定时提醒"));
    painter.drawText(QRectF(submenu.left() + 12, submenu.top() + 28, 100, 24), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("停止音乐播放"));
    G::Pointer(painter, tavrinIcon.center() + QPointF(3, 4));

    G::Badge(painter, QPointF(tavrinIcon.center().x(), tavrinIcon.top() - 22), 1);
    G::Badge(painter, QPointF(menu.left() - 14, menu.top() + 14), 2);
    G::Badge(painter, QPointF(menu.left() - 14, shutdownItem.center().y()), 3);
    G::Badge(painter, QPointF(menu.left() - 14, remindItem.center().y()), 4);
    G::Badge(painter, QPointF(menu.left() - 14, quitItem.center().y()), 5);

    const int left = 452;
    const int width = 384;
    int top = 96;
    const struct
    {
        const char16_t* title;
        const char16_t* text;
    } steps[] = {
        {u"左键单击托盘图标", u"打开 Tavrin 的主窗口。主窗口最小化后回到托盘，再单击图标即可重新打开。"},
        {u"右键单击托盘图标", u"弹出右键菜单：显示今日提醒窗口、显示数字时钟、帮助说明和关于。"},
        {u"关机操作", u"立即关机、重启或注销；带“强制执行”的三项不等待其他程序保存。"},
        {u"提醒操作", u"“添加定时提醒”打开主窗口的提醒列表并新建一条提醒；“停止音乐播放”停止正在播放的提醒音乐。"},
        {u"退出", u"关闭 Tavrin。退出后不再提醒，请在需要时重新启动。"},
        {u"隐藏托盘图标", u"在高级设置中隐藏托盘图标后，按 Ctrl+F9 可以显示或再次隐藏它。"},
    };
    int number = 1;
    for (const auto& step : steps) {
        top = G::Step(painter, QPoint(left, top), width, number++, QString::fromUtf16(step.title),
                      QString::fromUtf16(step.text))
            + 16;
    }
}

void OperationGuide::drawReminderPage(QPainter& painter, const QImage& icon)
{
    Heading(painter, QStringLiteral("操作指南（二）  添加一条定时提醒"),
            QStringLiteral("在主窗口的提醒列表中添加提醒；到了提醒时间，Tavrin 会按您的设置提醒您。"));

    // The main window, reduced: title band, navigation row, reminder list with its buttons.
    const QRectF window(24, 92, 470, 300);
    painter.save();
    QPainterPath clip;
    clip.addRoundedRect(window, 8, 8);
    G::Card(painter, window, G::Surface, 8);
    painter.setClipPath(clip);
    const QRectF band(window.left(), window.top(), window.width(), 78);
    painter.fillRect(band, Sky(band));
    G::Icon(painter, QRectF(window.left() + 8, window.top() + 6, 14, 14), icon);
    painter.setPen(Qt::white);
    painter.setFont(G::Font(9, true));
    painter.drawText(QRectF(window.left() + 26, window.top() + 4, 100, 18), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Tavrin"));
    const QStringList sections = {QStringLiteral("定时提醒"), QStringLiteral("通讯管理"), QStringLiteral("记事管理"),
                                  QStringLiteral("密码管理"), QStringLiteral("备份数据"), QStringLiteral("高级设置")};
    QRectF reminderButton;
    for (int i = 0; i < sections.size(); ++i) {
        const QRectF button(window.left() + 14 + 54 * i, window.top() + 26, 46, 44);
        painter.setPen(Qt::NoPen);
        painter.setBrush(i == 0 ? QColor(255, 255, 255, 70) : QColor(255, 255, 255, 22));
        painter.drawRoundedRect(button, 5, 5);
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(QRectF(button.center().x() - 8, button.top() + 6, 16, 16), 4, 4);
        painter.setPen(Qt::white);
        painter.setFont(G::Font(7));
        painter.drawText(QRectF(button.left(), button.top() + 26, button.width(), 16), Qt::AlignCenter,
                         sections.at(i));
        if (i == 0)
            reminderButton = button;
    }
    painter.fillRect(QRectF(reminderButton.center().x() - 12, window.top() + 73, 24, 3), Qt::white);

    const QRectF list(window.left() + 10, band.bottom() + 34, window.width() - 20, window.height() - 124);
    QRectF addButton;
    const QStringList buttons = {QStringLiteral("查询"), QStringLiteral("添加"), QStringLiteral("修改"),
                                 QStringLiteral("删除")};
    for (int i = 0; i < buttons.size(); ++i) {
        const QRectF button(list.right() - 4 * 52 + 52 * i + 4, band.bottom() + 7, 46, 20);
        G::Button(painter, button, buttons.at(i), i == 1);
        if (i == 1)
            addButton = button;
    }
    painter.setPen(QPen(G::Border, 1));
    painter.setBrush(G::Surface);
    painter.drawRect(list);
    painter.fillRect(QRectF(list.left() + 0.5, list.top() + 0.5, list.width() - 1, 20), QColor(0xEE, 0xF2, 0xF8));
    painter.setPen(G::Ink);
    painter.setFont(G::Font(8, true));
    const qreal columns[] = {8, 150, 250, 340};
    const QStringList headers = {QStringLiteral("提醒标题"), QStringLiteral("提醒时间"), QStringLiteral("提醒方式"),
                                 QStringLiteral("状态")};
    for (int i = 0; i < 4; ++i)
        painter.drawText(QRectF(list.left() + columns[i], list.top(), 100, 20), Qt::AlignLeft | Qt::AlignVCenter,
                         headers.at(i));
    const QStringList rows[] = {
        {QStringLiteral("周一例会"), QStringLiteral("09:30:00"), QStringLiteral("每周"), QStringLiteral("正常")},
        {QStringLiteral("妈妈生日"), QStringLiteral("08:00:00"), QStringLiteral("农历每年"), QStringLiteral("正常")},
        {QStringLiteral("交电费"), QStringLiteral("19:00:00"), QStringLiteral("每月"), QStringLiteral("正常")},
        {QStringLiteral("休息一下"), QStringLiteral("每45分钟"), QStringLiteral("循环"), QStringLiteral("暂停")},
    };
    painter.setFont(G::Font(8));
    for (int r = 0; r < 4; ++r) {
        const qreal rowTop = list.top() + 21 + 26 * r;
        if (r == 0)
            painter.fillRect(QRectF(list.left() + 1, rowTop, list.width() - 2, 26), QColor(0xDC, 0xE7, 0xFC));
        painter.setPen(G::Ink);
        for (int i = 0; i < 4; ++i)
            painter.drawText(QRectF(list.left() + columns[i], rowTop, 110, 26), Qt::AlignLeft | Qt::AlignVCenter,
                             rows[r].at(i));
        painter.setPen(QPen(QColor(0xE5, 0xEA, 0xF1), 1));
        painter.drawLine(QPointF(list.left() + 1, rowTop + 26.5), QPointF(list.right() - 1, rowTop + 26.5));
    }
    painter.restore();

    // The reminder editor in front of the window.
    const QRectF editor(160, 268, 320, 266);
    G::Card(painter, editor, G::Surface, 8);
    painter.save();
    QPainterPath editorClip;
    editorClip.addRoundedRect(editor, 8, 8);
    painter.setClipPath(editorClip);
    painter.fillRect(QRectF(editor.left(), editor.top(), editor.width(), 26), Sky(editor));
    painter.restore();
    painter.setPen(Qt::white);
    painter.setFont(G::Font(9, true));
    painter.drawText(QRectF(editor.left() + 12, editor.top(), 200, 26), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("添加定时提醒"));
    const QStringList labels = {QStringLiteral("提醒方式："), QStringLiteral("提醒日期："), QStringLiteral("提醒时间："),
                                QStringLiteral("提醒任务："), QStringLiteral("提醒标题："), QStringLiteral("提醒网页：")};
    const QStringList values = {QStringLiteral("每周  一 三 五"), QStringLiteral("2024-03-04"),
                                QStringLiteral("09:30:00"), QStringLiteral("提醒"), QStringLiteral("周一例会"),
                                QStringLiteral("http://")};
    QRectF fields;
    for (int i = 0; i < labels.size(); ++i) {
        const qreal rowTop = editor.top() + 38 + 30 * i;
        painter.setPen(G::Ink);
        painter.setFont(G::Font(9));
        painter.drawText(QRectF(editor.left() + 14, rowTop, 70, 22), Qt::AlignLeft | Qt::AlignVCenter, labels.at(i));
        const QRectF field(editor.left() + 86, rowTop, editor.width() - 104, 22);
        painter.setPen(QPen(G::Border, 1));
        painter.setBrush(G::Surface);
        painter.drawRect(field);
        painter.setPen(G::Ink);
        painter.drawText(field.adjusted(6, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, values.at(i));
        fields = fields.isNull() ? field : fields.united(field);
    }
    const QRectF save(editor.center().x() - 74, editor.bottom() - 36, 64, 24);
    G::Button(painter, save, QStringLiteral("保存"), true);
    G::Button(painter, QRectF(editor.center().x() + 10, editor.bottom() - 36, 64, 24), QStringLiteral("取消"), false);
    G::Pointer(painter, save.center() + QPointF(6, 2));

    G::Badge(painter, QPointF(reminderButton.right() - 2, reminderButton.top() + 2), 1);
    G::Badge(painter, QPointF(addButton.right() - 2, addButton.top() + 1), 2);
    G::Badge(painter, QPointF(editor.left() - 12, editor.top() + 38 + 11), 3);
    G::Badge(painter, QPointF(editor.left() - 12, editor.top() + 38 + 30 * 5 + 11), 4);
    G::Badge(painter, QPointF(save.left() - 14, save.center().y()), 5);

    const int left = 520;
    const int width = 316;
    int top = 96;
    const struct
    {
        const char16_t* title;
        const char16_t* text;
    } steps[] = {
        {u"打开提醒列表", u"单击托盘图标打开主窗口，再单击“定时提醒”。设置了提醒列表密码时，先输入密码。"},
        {u"添加提醒", u"单击“添加”，打开提醒编辑窗口；也可以在托盘菜单中选“提醒操作”→“添加定时提醒”。"},
        {u"选择方式和时间",
         u"选择提醒方式（一次、每天、每周、每月、每年、循环或农历），填好日期和时间；也可以按倒计时填写。"},
        {u"填写提醒内容",
         u"选择提醒任务，填写标题和内容；可以选择提醒音乐、程序和网页。勾选“不弹出提醒窗口”时，到时只播放音乐、打开程序和网页。"},
        {u"保存", u"单击“保存”。到了提醒时间，Tavrin 弹出提醒窗口；在提醒窗口中可以稍后再次提醒或暂停提醒。"},
    };
    int number = 1;
    for (const auto& step : steps) {
        top = G::Step(painter, QPoint(left, top), width, number++, QString::fromUtf16(step.title),
                      QString::fromUtf16(step.text))
            + 16;
    }
}

} // namespace tavrin
