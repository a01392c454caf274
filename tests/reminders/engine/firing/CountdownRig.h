#pragma once

#include "CoreApplication.h"

#include "platform/standin/StandInPlatform.h"
#include "reminders/engine/firing/CountdownView.h"
#include "reminders/engine/firing/ShutdownCountdown.h"
#include "reminders/engine/firing/SystemActions.h"

namespace tavrin::firingtest {

// Stands in for the countdown window: notes what the countdown showed when it opened.
class StandInCountdownView final : public CountdownView
{
public:
    explicit StandInCountdownView(const ShutdownCountdown& countdown) : m_countdown(countdown) {}

    void open() override
    {
        ++opened;
        shownAction = m_countdown.action();
        shownSeconds = m_countdown.secondsLeft();
    }

    int opened = 0;
    CountdownAction shownAction = CountdownAction::ShutDown;
    int shownSeconds = -1;

private:
    const ShutdownCountdown& m_countdown;
};

// A stand-in platform with the system actions and the countdown wired to it.
struct CountdownRig
{
    CountdownRig() { countdown.setView(&view); }

    // n ticks of 关机时钟.
    void tick(int n)
    {
        for (int i = 0; i < n; ++i)
            countdown.tick();
    }

    QCoreApplication& app = EnsureCoreApplication();
    StandInPlatform platform;
    SystemActions actions{platform.power, platform.session, platform.monitor};
    ShutdownCountdown countdown{actions};
    StandInCountdownView view{countdown};
};

} // namespace tavrin::firingtest
