#pragma once
// How the program's allocator keeps memory, set by each executable that runs the program's windows
// as a user gets them (the program, and the benchmarks that time it), first thing in main: glibc
// takes its settings while the process has a single thread, and a library that set them as it
// loaded would set them for every process that links it.
#include <cstdlib>   // says whether the C library is glibc
#ifdef __GLIBC__
#include <malloc.h>
#endif

// Freed memory stays with the process instead of going back to the system, so that what a window
// allocates next finds pages it already has: the memory reserve made ready after the main window
// shows (riservaMemoria), and the cells of the biggest grids (17 MB in one block) filled again.
// glibc would map a block that large on its own, which freeing gives back at once, and gives the top
// of the heap back once 128 KB of it are free; it raises both thresholds as large blocks are freed,
// but only after the first, and up to 32 MB and 64 MB. They are set there from the start (setting
// them also stops glibc from moving them). False where the allocator is not glibc's or takes no
// settings (the sanitizers' build).
inline bool impostaAllocatore()
{
#ifdef __GLIBC__
    constexpr int SogliaMappa = sizeof(long) == 8 ? 32 * 1024 * 1024 : 512 * 1024;
    const bool mappa = mallopt(M_MMAP_THRESHOLD, SogliaMappa) == 1;
    const bool cima = mallopt(M_TRIM_THRESHOLD, 2 * SogliaMappa) == 1;
    return mappa && cima;
#else
    return false;
#endif
}
