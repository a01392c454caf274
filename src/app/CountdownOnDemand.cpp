/*
 * Puts off making the countdown window until open is first called, then reuses that window until
 * this object goes.
 */
#include "CountdownOnDemand.h"

#include "reminders/windows/CountdownWindow.h"

namespace tavrin {

CountdownOnDemand::CountdownOnDemand(SkinSession& session, ShutdownCountdown& countdown)
    : m_session(session), m_countdown(countdown)
{
}

CountdownOnDemand::~CountdownOnDemand()
{
    // The window goes first; clearing the view afterwards leaves the countdown no pointer to it or
    // to this object.
    m_window.reset();
    m_countdown.setView(nullptr);
}

void CountdownOnDemand::open()
{
    // The window makes itself the countdown's view.
    if (!m_window)
        m_window = std::make_unique<CountdownWindow>(m_session, m_countdown);
    m_window->open();
}

} // namespace tavrin
