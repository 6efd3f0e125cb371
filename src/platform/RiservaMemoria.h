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
// What is freed stays with the process where the allocator is set so (impostaAllocatore, in the
// program's main).
void riservaMemoria(QObject *contesto);

} // namespace piattaforma
