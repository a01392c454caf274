#pragma once

#include <cstddef>

namespace tavrin {

// Room for about `bytes` of small blocks in the calling thread's heap, made before a burst of
// small allocations into new memory (a load's texts) and mapped by the system in one go: each
// small page faulted in on its own costs far more, about ten microseconds on a virtual machine.
// The allocator carves the following small blocks out of that room. While this lives a block
// above the room keeps it from being given back to the system; what is left unused goes back
// when this goes. Only a hint: where the heap is not laid out as expected or the system does
// not map in advance, the room is merely free memory.
class PrefaultedHeap
{
public:
    explicit PrefaultedHeap(size_t bytes);
    ~PrefaultedHeap();
    PrefaultedHeap(const PrefaultedHeap&) = delete;
    PrefaultedHeap& operator=(const PrefaultedHeap&) = delete;

private:
    void* m_fence = nullptr;
};

} // namespace tavrin
