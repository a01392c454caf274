#pragma once

namespace tavrin {

// Gives the calling thread a lower share of the processors (a higher nice value) for work that
// is needed later than what the other threads are doing. Only a hint: where the system refuses
// it, the thread runs as before.
void LowerThisThreadsPriority();

} // namespace tavrin
