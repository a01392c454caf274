#pragma once

#include "reminders/engine/ReminderPreload.h"
#include "store/DataFilePreopening.h"

#include <QString>

namespace tavrin {

class Clock;
class ProgramHome;

// The data files of a home opened on threads of their own, the reminder file's thread going on
// to read every reminder. Made as early as the home and the key are known, even before the
// toolkit is set up; the start takes the connections and the rows at its data-file step.
class StartupDataOpening
{
public:
    StartupDataOpening(const ProgramHome& home, const QString& key, const Clock& clock);

    // The home whose files these are.
    const QString& homeRoot() const { return m_homeRoot; }
    ReminderPreload& preload() { return m_preload; }
    DataFilePreopening& preopening() { return m_preopening; }

private:
    QString m_homeRoot;
    ReminderPreload m_preload;
    // After the preload it fills: its threads end (are waited for) before the preload goes.
    DataFilePreopening m_preopening;
};

} // namespace tavrin
