#pragma once

namespace tavrin {

inline constexpr const char* ProgramVersion = "8.6";

} // namespace tavrin
