#pragma once

#include <QDBusConnection>

#include <functional>
#include <optional>
#include <utility>

namespace tavrin {

// A bus connection made at its first use. Most runs never shut the machine down or lock the
// screen; connecting to the system bus at every start would only wait on the bus (and, while
// another connection is being set up, on that one).
class LazyBusConnection
{
public:
    using Connect = std::function<QDBusConnection()>;

    explicit LazyBusConnection(Connect connect) : m_connect(std::move(connect)) {}

    QDBusConnection& get()
    {
        if (!m_bus)
            m_bus = m_connect();
        return *m_bus;
    }

private:
    Connect m_connect;
    std::optional<QDBusConnection> m_bus;
};

} // namespace tavrin
