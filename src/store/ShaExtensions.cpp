#include "ShaExtensions.h"

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#endif

namespace tavrin {

namespace {

bool AskProcessor()
{
#if defined(__x86_64__) || defined(__i386__)
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
    if (!__get_cpuid(1, &eax, &ebx, &ecx, &edx) || !(ecx & bit_SSE4_1))
        return false;
    // GCC 12's __builtin_cpu_supports does not know "sha"; the flag is leaf 7, EBX bit 29.
    if (!__get_cpuid_count(7, 0, &eax, &ebx, &ecx, &edx))
        return false;
    return (ebx & bit_SHA) != 0;
#else
    return false;
#endif
}

} // namespace

bool ProcessorHasShaExtensions()
{
    static const bool has = AskProcessor();
    return has;
}

} // namespace tavrin
