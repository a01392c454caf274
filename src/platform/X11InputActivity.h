#pragma once

#include "InputActivity.h"

#include <QElapsedTimer>

#include <optional>

namespace tavrin {

class X11Connection;

// Polls the X server: the pointer's place on the root window, the keys and buttons held
// down, and, where the server has the screen saver extension, the time since the last
// input of any kind, which reveals a short press between two polls. Without an X server
// it reports input every time, so nothing ever counts as idle.
class X11InputActivity final : public InputActivity
{
public:
    explicit X11InputActivity(X11Connection& connection);

    QPoint pointerPosition() override;
    bool inputSinceLastQuery() override;

private:
    bool keyOrButtonDown();
    // Milliseconds since the last input, or -1 when the server cannot tell.
    long serverIdleMilliseconds();

    X11Connection& m_connection;
    std::optional<bool> m_hasScreenSaverExtension; // asked at the first idle query
    QElapsedTimer m_sinceLastQuery;
};

} // namespace tavrin
