#pragma once
// Memory made ready for the windows while the user has not asked for one yet.

class QObject;

namespace piattaforma {

// Touches 8 MB of the main thread's heap a little at a time on the event loop (one MB a step, a
// step every 10 ms), then frees it to the allocator, which keeps it with the process, so that the
// first window opened afterwards builds its widgets on memory already there. A page the process
// touches for the first time costs the system a fault, and a window's first opening touches about
// two MB of new heap: that was a good part of its time. The steps stop with `contesto`.
//
// With glibc, this file sets the allocator as the program loads: 8 MB stay at the top of the heap
// whenever it gives memory back to the system (what keeps the freed reserve), and its thresholds
// for large blocks stand where glibc would raise them.
void riservaMemoria(QObject *contesto);

// Steps the reserves of the process have run so far: a reserve whose context is gone runs no more.
int passiRiservaMemoria();

} // namespace piattaforma
