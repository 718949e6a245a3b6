// Handing memory the program has freed back to the system, where the platform's allocator keeps it.
#pragma once

// After a burst of large passing allocations (decoding at start-up): the allocator otherwise keeps the
// freed pages, in the arenas of threads that have ended too, and they count as the program's own.
void ReleaseFreedMemory();
