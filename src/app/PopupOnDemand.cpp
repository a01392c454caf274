/*
 * Creates the reminder pop-up window on first use and passes open and show requests on to it, with
 * one queue outliving the window.
 */
#include "PopupOnDemand.h"

#include "reminders/windows/ReminderPopup.h"

namespace tavrin {

PopupOnDemand::PopupOnDemand() = default;

PopupOnDemand::~PopupOnDemand() = default;

void PopupOnDemand::Destroy()
{
    // Without a maker, a later open cannot build a new window and only empties the queue.
    m_maker = {};
    m_window.reset();
    m_queue.clear();
}

bool PopupOnDemand::isOpen() const
{
    return m_window && m_window->isOpen();
}

void PopupOnDemand::open()
{
    if (!m_window && m_maker)
        m_window = m_maker(m_queue);
    if (!m_window) {
        m_queue.clear();
        return;
    }
    if (m_window->isOpen())
        m_window->ShowNewestReminder();
    else
        m_window->Open();
}

void PopupOnDemand::ShowNewestReminder()
{
    if (isOpen())
        m_window->ShowNewestReminder();
    else
        open();
}

} // namespace tavrin
