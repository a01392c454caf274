#pragma once

#include <QLatin1String>

#include <cstdint>

namespace tavrin::logind {

// Names under which systemd-logind answers on the system bus.
inline constexpr QLatin1String Service{"org.freedesktop.login1"};
inline constexpr QLatin1String ManagerPath{"/org/freedesktop/login1"};
inline constexpr QLatin1String ManagerInterface{"org.freedesktop.login1.Manager"};
// "auto" is the caller's own session (or, outside one, the user's graphical session).
inline constexpr QLatin1String OwnSessionPath{"/org/freedesktop/login1/session/auto"};
inline constexpr QLatin1String SessionInterface{"org.freedesktop.login1.Session"};

// Flag of PowerOffWithFlags and RebootWithFlags: go ahead whatever inhibitors are active.
inline constexpr uint64_t SkipInhibitors = uint64_t{1} << 4;

} // namespace tavrin::logind
