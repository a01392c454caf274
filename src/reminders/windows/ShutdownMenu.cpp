/*
 * Builds the menu from a local table that pairs each label with a system action and a force flag.
 */
#include "ShutdownMenu.h"

#include "reminders/engine/firing/SystemActions.h"

namespace tavrin {

ShutdownMenu::ShutdownMenu(SystemActions& actions, QWidget* parent)
    : QMenu(QStringLiteral("关机操作"), parent)
{
    const struct
    {
        const char16_t* text;
        SystemAction action;
        bool forced;
    } items[] = {
        {u"关机", SystemAction::ShutDown, false},
        {u"重启", SystemAction::Restart, false},
        {u"注销", SystemAction::LogOff, false},
        {u"关机(强制执行)", SystemAction::ShutDown, true},
        {u"重启(强制执行)", SystemAction::Restart, true},
        {u"注销(强制执行)", SystemAction::LogOff, true},
    };
    for (const auto& item : items) {
        const SystemAction action = item.action;
        const bool forced = item.forced;
        // The table is gone by the time of a click, so action and forced are copied; actions is
        // held by reference and must outlive the menu.
        addAction(QString::fromUtf16(item.text), this, [&actions, action, forced] { actions.run(action, forced); });
    }
}

} // namespace tavrin
