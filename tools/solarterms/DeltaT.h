#pragma once

namespace tavrin::solarterms {

// ΔT = TT − UT in seconds for a decimal year, from the polynomial expressions of
// Espenak and Meeus (NASA, 2006) for 1860..2150. Years after the last observation are
// a prediction; the uncertainty grows to about a minute by 2080.
double DeltaTSeconds(double decimalYear);

} // namespace tavrin::solarterms
