#pragma once

#include <functional>
#include <sys/types.h>

namespace piattaforma {

// How the copy of a stretch of bytes ended.
enum class FineTratto { Copiato, SorgenteFinita, NonLetto, NonScritto };

// The bytes from `da` to `a` of `sorgente` copied into the same places of `destinazione`, neither
// descriptor's position moved. `primaDiScrivere(posto)` is called before each write at `posto`.
// SorgenteFinita: the source ends before `a`, and what stood before its end is copied. NonLetto and
// NonScritto leave errno set (ENOSPC for a write that took nothing).
FineTratto copiaTratto(int sorgente, int destinazione, off_t da, off_t a,
                       const std::function<void(off_t posto)> &primaDiScrivere = {});

} // namespace piattaforma
