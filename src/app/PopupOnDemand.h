#pragma once

#include "reminders/engine/firing/PopupHandOver.h"
#include "reminders/engine/firing/PopupQueue.h"

#include <functional>
#include <memory>

namespace tavrin {

class ReminderPopup;

// The reminder pop-up as the firing sees it from the start: the queue is here at once,
// the window is made at the first arrival and then lives for the whole run, hidden when
// closed. Until the window can be made (no skin yet) arrivals are let go.
class PopupOnDemand final : public PopupHandOver
{
public:
    using Maker = std::function<std::unique_ptr<ReminderPopup>(PopupQueue& queue)>;

    PopupOnDemand();
    ~PopupOnDemand() override;
    PopupOnDemand(const PopupOnDemand&) = delete;
    PopupOnDemand& operator=(const PopupOnDemand&) = delete;

    void SetMaker(Maker maker) { m_maker = std::move(maker); }
    // The window goes; later arrivals are let go.
    void Destroy();

    PopupQueue& popupQueue() override { return m_queue; }
    bool isOpen() const override;
    void open() override;
    void ShowNewestReminder() override;

    ReminderPopup* Window() const { return m_window.get(); }

private:
    PopupQueue m_queue;
    Maker m_maker;
    std::unique_ptr<ReminderPopup> m_window;
};

} // namespace tavrin
