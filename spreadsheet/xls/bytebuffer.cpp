#include "spreadsheet/xls/bytebuffer.h"

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace penmoor::xls {

namespace {

#if defined(__linux__)
constexpr std::uintptr_t kHugePage = std::uintptr_t { 2 } << 20;

// Asks for huge pages on the whole huge pages that lie inside [data, data + size). Only advice:
// the memory is the same without it.
void preferHugePages(const std::uint8_t* data, std::size_t size)
{
    const auto start = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t first = (start + kHugePage - 1) & ~(kHugePage - 1);
    const std::uintptr_t end = (start + size) & ~(kHugePage - 1);
    if (end > first)
        madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
}
#endif

} // namespace

void ByteBuffer::reserve(std::size_t capacity)
{
    if (capacity <= m_bytes.capacity())
        return;
    m_bytes.reserve(capacity);
#if defined(__linux__)
    if (m_bytes.empty())
        preferHugePages(m_bytes.data(), m_bytes.capacity());
#endif
}

} // namespace penmoor::xls
