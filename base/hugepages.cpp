/*
 * Advises Linux to back with huge pages only the 2 MB-aligned blocks lying wholly inside the
 * range.
 */
#include "base/hugepages.h"

#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace penmoor {

void preferHugePages([[maybe_unused]] const void* data, [[maybe_unused]] std::size_t size)
{
#if defined(__linux__)
    constexpr std::uintptr_t kHugePage = std::uintptr_t { 2 } << 20;
    const auto start = reinterpret_cast<std::uintptr_t>(data);
    // Start rounds up, end rounds down: 1 MB plus 5 MB gives 2 MB to 6 MB, two huge pages.
    const std::uintptr_t first = (start + kHugePage - 1) & ~(kHugePage - 1);
    const std::uintptr_t end = (start + size) & ~(kHugePage - 1);
    if (end > first) {
        madvise(const_cast<char*>(static_cast<const char*>(data)) + (first - start), end - first, MADV_HUGEPAGE);
    }
#endif
}

} // namespace penmoor
