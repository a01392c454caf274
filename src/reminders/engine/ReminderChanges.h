#pragma once

#include <cstdint>
#include <functional>
#include <map>

namespace tavrin {

// What happened to the reminders, as the lists that show them hear it.
struct ReminderChange
{
    enum class Kind {
        Saved, // added or changed (id)
        Deleted, // the row is gone (id)
        StatusChanged, // paused or resumed (id)
        Reloaded, // the whole cache was loaded again (restore, compaction)
    };
    Kind kind = Kind::Reloaded;
    int32_t id = 0;
};

// The one path by which the reminder list panel, today's window and the pop-up learn that
// reminders changed, whoever changed them. Listeners are called in the order they joined.
class ReminderChanges
{
public:
    using Listener = std::function<void(const ReminderChange&)>;

    // Answers a ticket for Forget.
    int Listen(Listener listener)
    {
        m_listeners.emplace(++m_lastTicket, std::move(listener));
        return m_lastTicket;
    }
    void Forget(int ticket) { m_listeners.erase(ticket); }

    void Announce(const ReminderChange& change) const
    {
        // A copy: a listener may join or leave while being told.
        const auto listeners = m_listeners;
        for (const auto& [ticket, listener] : listeners) {
            if (m_listeners.count(ticket))
                listener(change);
        }
    }

private:
    std::map<int, Listener> m_listeners;
    int m_lastTicket = 0;
};

} // namespace tavrin
