/*
 * Presents the reminder manager's store as a live data file, so backup code can read, close and
 * reopen it without knowing the manager. The reading methods test for an open store first and
 * answer empty when it is closed.
 */
#include "ReminderLiveFile.h"

#include "reminders/engine/ReminderManager.h"

namespace tavrin {

ReminderLiveFile::ReminderLiveFile(ReminderManager& manager, QString path, QString key)
    : m_manager(manager)
    , m_path(std::move(path))
    , m_key(std::move(key))
{
}

bool ReminderLiveFile::isOpen() const
{
    return m_manager.isOpen();
}

std::optional<VerifiedValues> ReminderLiveFile::verifiedValues()
{
    if (!m_manager.isOpen()) {
        return std::nullopt;
    }
    VerifiedValues values;
    values.rowCount = m_manager.CountReminders();
    // With no reminders the count is 0 and the newest id and value keep their defaults.
    if (const auto newest = m_manager.NewestReminder()) {
        values.newestId = newest->id;
        // The stored text of the moment, as a copy reads it.
        values.newestValue = DbValue(newest->ksdate).toText();
    }
    return values;
}

QString ReminderLiveFile::storedDigest()
{
    return m_manager.isOpen() ? m_manager.StoredDigest() : QString();
}

std::optional<PermissionFlags> ReminderLiveFile::permissions()
{
    return m_manager.isOpen() ? m_manager.ReadPermissions() : std::nullopt;
}

void ReminderLiveFile::close()
{
    m_manager.CloseStore();
}

bool ReminderLiveFile::reopen()
{
    // Closing first lets this start from either state. Rows are loaded only once the store has
    // opened, and both must succeed.
    m_manager.CloseStore();
    return m_manager.OpenStore(m_path, m_key) && m_manager.LoadReminders();
}

} // namespace tavrin
