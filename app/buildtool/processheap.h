#pragma once

namespace penmoor {

// Sets up the memory allocator for one build in a short-lived process, before anything is
// allocated. A build of tens of thousands of items touches tens of megabytes once; page by
// page of 4 KB, the page faults cost more than the build itself. On Linux with glibc the heap
// keeps what is freed for reuse and its first megabytes are offered for huge pages; elsewhere
// nothing changes. Advice only: the program does the same without it.
void prepareHeapForOneBuild();

} // namespace penmoor
