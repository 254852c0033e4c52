#pragma once

#include <cstddef>

namespace penmoor {

// Sets up the memory allocator for one build of itemCount items (0 for the default list) in a
// short-lived process, before the build allocates. A build of tens of thousands of items
// touches tens of megabytes once; page by page of 4 KB, the page faults cost more than the
// build itself. On Linux with glibc the heap keeps what is freed for reuse and, for a list of
// thousands of items, its next megabytes are offered for huge pages (for a small build,
// clearing whole huge pages would cost more than it saves); elsewhere nothing changes. Advice
// only: the program does the same without it.
void prepareHeapForOneBuild(std::size_t itemCount);

} // namespace penmoor
