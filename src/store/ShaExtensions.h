#pragma once

namespace tavrin {

// Whether this processor has the SHA instructions (and SSE4.1, which the code using them
// needs as well). Asked once; the answer is kept.
bool ProcessorHasShaExtensions();

} // namespace tavrin
