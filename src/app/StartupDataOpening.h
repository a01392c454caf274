#pragma once

#include "reminders/engine/ReminderPreload.h"
#include "store/DataFilePreopening.h"

#include <QString>

namespace tavrin {

class Clock;
class ProgramHome;

// The data files of a home opened on a thread of their own, which goes on to read every
// reminder as soon as the reminder file is open. Made as early as the home and the key are
// known, even before the toolkit is set up; the start takes the connections and the rows at its
// data-file step.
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
    // After the preload it fills: its thread ends (is waited for) before the preload goes.
    DataFilePreopening m_preopening;
};

} // namespace tavrin
