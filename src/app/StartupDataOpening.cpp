/*
 * Builds the preload before the opening, whose callback reads the reminders into it through the
 * connection it receives.
 */
#include "StartupDataOpening.h"

#include "settings/ProgramHome.h"

namespace tavrin {

StartupDataOpening::StartupDataOpening(const ProgramHome& home, const QString& key, const Clock& clock)
    : m_homeRoot(home.root())
    , m_preload(clock)
    , m_preopening(home, key, [this](DbConnection& connection) { m_preload.Read(connection); })
{
}

} // namespace tavrin
