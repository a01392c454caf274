#pragma once

#include "reminders/engine/firing/PopupHandOver.h"
#include "reminders/engine/firing/PopupQueue.h"
#include "reminders/engine/firing/ReminderListPanelHook.h"

#include <QStringList>

namespace tavrin::firingtest {

// The pop-up and the list panel as the firing sees them; both note what they were asked
// to do in one shared log ("popup open 3", "list redraw", …).
class StandInPopup final : public PopupHandOver
{
public:
    explicit StandInPopup(QStringList& log) : m_log(log) {}

    PopupQueue& popupQueue() override { return queue; }
    bool isOpen() const override { return open_; }
    void open() override
    {
        open_ = true;
        m_log.append(QStringLiteral("popup open %1").arg(queue.newest().id));
    }
    void ShowNewestReminder() override { m_log.append(QStringLiteral("popup newest %1").arg(queue.newest().id)); }

    PopupQueue queue;
    bool open_ = false;

private:
    QStringList& m_log;
};

class StandInListPanel final : public ReminderListPanelHook
{
public:
    explicit StandInListPanel(QStringList& log) : m_log(log) {}

    bool mainWindowExists() const override { return exists; }
    void replaceListedReminder(const ReminderRecord& r) override { m_log.append(QStringLiteral("list replace %1").arg(r.id)); }
    void redrawCurrentPage() override { m_log.append(QStringLiteral("list redraw")); }

    bool exists = true;

private:
    QStringList& m_log;
};

} // namespace tavrin::firingtest
