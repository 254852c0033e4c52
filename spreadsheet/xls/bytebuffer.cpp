/*
 * Grows the byte buffer's capacity on request, passing a still-empty allocation to the huge-page
 * hint.
 */
#include "spreadsheet/xls/bytebuffer.h"

#include "base/hugepages.h"

namespace penmoor::xls {

void ByteBuffer::reserve(std::size_t capacity)
{
    if (capacity <= m_bytes.capacity()) {
        return;
    }
    m_bytes.reserve(capacity);
    if (m_bytes.empty()) {
        preferHugePages(m_bytes.data(), m_bytes.capacity());
    }
}

} // namespace penmoor::xls
