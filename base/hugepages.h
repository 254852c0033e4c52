#pragma once

#include <cstddef>

namespace penmoor {

// Asks the system to back the whole huge pages (2 MB) that lie inside [data, data + size)
// with huge pages when they are first touched: memory filled once, megabytes at a time, then
// costs one page fault per huge page instead of one per 4 KB page. Only advice, given on
// Linux; the memory is the same without it.
void preferHugePages(const void* data, std::size_t size);

} // namespace penmoor
