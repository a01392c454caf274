#pragma once

#include <QMenu>

namespace tavrin {

class ShutdownCountdown;
class SystemActions;

// The tray menu's "关机操作": shut down, restart and log off at once. The first three
// items never force; the forced items pass the force flag the last countdown left
// (off until one has run), as the timed actions set it.
class ShutdownMenu final : public QMenu
{
    Q_OBJECT

public:
    ShutdownMenu(SystemActions& actions, const ShutdownCountdown& countdown, QWidget* parent = nullptr);
};

} // namespace tavrin
