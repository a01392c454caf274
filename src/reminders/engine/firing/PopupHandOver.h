#pragma once

namespace tavrin {

class PopupQueue;

// The reminder pop-up as the firing hands reminders to it: the firing appends to its
// queue, then opens it, or, when it is open already, has it show the newest arrival.
class PopupHandOver
{
public:
    virtual ~PopupHandOver() = default;
    virtual PopupQueue& popupQueue() = 0;
    virtual bool isOpen() const = 0;
    // Opening shows the newest queued reminder (and runs its arrival actions).
    virtual void open() = 0;
    virtual void ShowNewestReminder() = 0;
};

} // namespace tavrin
