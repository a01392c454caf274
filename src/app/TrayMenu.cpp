/*
 * Builds the whole tray menu once, in the constructor, and ties each plain item straight to one of
 * the menu's own signals, so a click only emits that signal. Lookup later walks the finished tree
 * by visible text.
 */
#include "TrayMenu.h"

#include "reminders/windows/ShutdownMenu.h"

namespace tavrin {

namespace {

QAction* FindItem(const QMenu* menu, const QString& text)
{
    // Depth first in menu order: an entry is compared before its submenu is searched, so a
    // submenu's title can match too, and the first of two equal texts wins.
    for (QAction* action : menu->actions()) {
        if (action->text() == text)
            return action;
        if (const QMenu* submenu = action->menu()) {
            if (QAction* found = FindItem(submenu, text))
                return found;
        }
    }
    return nullptr;
}

} // namespace

TrayMenu::TrayMenu(SystemActions& actions, QWidget* parent)
    : QMenu(parent)
{
    setObjectName(QStringLiteral("托盘菜单"));
    addAction(QStringLiteral("显示今日提醒窗口"), this, &TrayMenu::todayWindowRequested);
    addSeparator();
    addAction(QStringLiteral("显示数字时钟"), this, &TrayMenu::clockRequested);
    addSeparator();
    // addMenu() takes no ownership of a ready-made menu; the parent passed here is what deletes
    // it.
    addMenu(new ShutdownMenu(actions, this));
    addSeparator();
    QMenu* reminders = addMenu(QStringLiteral("提醒操作"));
    reminders->addAction(QStringLiteral("添加定时提醒"), this, &TrayMenu::addReminderRequested);
    reminders->addAction(QStringLiteral("停止音乐播放"), this, &TrayMenu::stopMusicRequested);
    addSeparator();
    QMenu* help = addMenu(QStringLiteral("帮助"));
    help->addAction(QStringLiteral("帮助说明"), this, &TrayMenu::helpRequested);
    addSeparator();
    addAction(QStringLiteral("关于"), this, &TrayMenu::aboutRequested);
    addSeparator();
    addAction(QStringLiteral("退出"), this, &TrayMenu::exitRequested);
}

QAction* TrayMenu::Item(const QString& text) const
{
    return FindItem(this, text);
}

} // namespace tavrin
