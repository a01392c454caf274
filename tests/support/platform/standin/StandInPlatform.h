#pragma once

#include "PlatformCallLog.h"
#include "StandInInputActivity.h"
#include "StandInLauncher.h"
#include "StandInMonitorControl.h"
#include "StandInMusicPlayer.h"
#include "StandInPowerControl.h"
#include "StandInSessionControl.h"
#include "StandInUpTime.h"
#include "platform/PlatformServices.h"

namespace tavrin {

// Every platform service as a stand-in, for tests of the firing and the system actions.
class StandInPlatform
{
public:
    PlatformServices services() { return {music, launcher, power, session, monitor, input, upTime}; }
    const QStringList& calls() const { return log.calls(); }

    PlatformCallLog log;
    StandInMusicPlayer music{log};
    StandInLauncher launcher{log};
    StandInPowerControl power{log};
    StandInSessionControl session{log};
    StandInMonitorControl monitor{log};
    StandInInputActivity input;
    StandInUpTime upTime;
};

} // namespace tavrin
