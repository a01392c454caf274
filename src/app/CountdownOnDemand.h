#pragma once

#include "reminders/engine/firing/CountdownView.h"

#include <memory>

namespace tavrin {

class CountdownWindow;
class ShutdownCountdown;
class SkinSession;

// The countdown window, made the first time a countdown starts rather than at start-up:
// most runs never see one. Once made, the window is the countdown's view itself.
class CountdownOnDemand final : public CountdownView
{
public:
    CountdownOnDemand(SkinSession& session, ShutdownCountdown& countdown);
    ~CountdownOnDemand() override;
    CountdownOnDemand(const CountdownOnDemand&) = delete;
    CountdownOnDemand& operator=(const CountdownOnDemand&) = delete;

    void open() override;
    CountdownWindow* Window() const { return m_window.get(); }

private:
    SkinSession& m_session;
    ShutdownCountdown& m_countdown;
    std::unique_ptr<CountdownWindow> m_window;
};

} // namespace tavrin
