#pragma once

#include <QMenu>

namespace tavrin {

class SystemActions;

// The tray menu's "关机操作": shut down, restart and log off at once. The first three
// items never force; the three "(强制执行)" items always force, as their labels say.
class ShutdownMenu final : public QMenu
{
    Q_OBJECT

public:
    explicit ShutdownMenu(SystemActions& actions, QWidget* parent = nullptr);
};

} // namespace tavrin
