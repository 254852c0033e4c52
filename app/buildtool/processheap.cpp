#include "app/buildtool/processheap.h"

#include "base/hugepages.h"

#include <cstddef>
#include <cstdlib>

// <cstdlib> tells whether the C library is glibc.
#if defined(__linux__) && defined(__GLIBC__)
#include <malloc.h>
#endif

namespace penmoor {

#if defined(__linux__) && defined(__GLIBC__)

namespace {

// Room for the largest build (32,768 items over 132 months peaks at about 45 MB) and more.
constexpr std::size_t kAdvisedHeap = std::size_t { 64 } << 20;
// From about this many items a build fills enough memory for huge pages to pay.
constexpr std::size_t kLargeList = 2048;

} // namespace

void prepareHeapForOneBuild(std::size_t itemCount)
{
    // Large blocks come from the heap too, and nothing freed goes back to the system: a block
    // freed and taken again costs no new page faults. The process ends after one build.
    mallopt(M_MMAP_THRESHOLD, 256 << 20);
    mallopt(M_TRIM_THRESHOLD, 1024 << 20);
    // No fast bins: the .xlsx writer allocates and frees a little for every cell, and beside
    // the built workbook's heap the fast bins' periodic consolidation costs about a twentieth
    // of a large .xlsx build. Freed blocks still go to the per-thread cache first.
    mallopt(M_MXFAST, 0);
    if (itemCount < kLargeList) {
        return;
    }
    // Grow the heap by the whole advised room at once, advise it, and give it back to the
    // allocator, which serves the build from it; the advice stays with the memory.
    void* room = std::malloc(kAdvisedHeap);
    if (room == nullptr) {
        return;
    }
    preferHugePages(room, kAdvisedHeap);
    std::free(room);
}

#else

void prepareHeapForOneBuild(std::size_t)
{
}

#endif

} // namespace penmoor
