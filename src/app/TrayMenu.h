#pragma once

#include <QMenu>

namespace tavrin {

class SystemActions;

// The tray icon's menu, in its order: today's window, the clock, the shutdown submenu, the
// reminder submenu, help, about and exit. The shutdown items act at once; the others are
// signals for the program to carry out.
class TrayMenu final : public QMenu
{
    Q_OBJECT

public:
    explicit TrayMenu(SystemActions& actions, QWidget* parent = nullptr);

    // The item with that text anywhere in the menu and its submenus; nullptr when none.
    QAction* Item(const QString& text) const;

signals:
    void todayWindowRequested();
    void clockRequested();
    void addReminderRequested();
    void stopMusicRequested();
    void helpRequested();
    void aboutRequested();
    void exitRequested();
};

} // namespace tavrin
