#pragma once

#include <functional>
#include <sys/types.h>

namespace piattaforma {

// How the copy of a stretch of bytes ended.
enum class FineTratto { Copiato, SorgenteFinita, NonLetto, NonScritto };

// One write of a copy, as pwrite: `quanti` bytes at `posto` of `fd`; what was written, or -1 with
// errno set.
using ScriviTratto = std::function<ssize_t(int fd, const void *byte, size_t quanti, off_t posto)>;

// The bytes from `da` to `a` of `sorgente` copied into the same places of `destinazione`, neither
// descriptor's position moved. Each write is made by `scrivi` (pwrite when empty), which so learns
// what was written where. SorgenteFinita: the source ends before `a`, and what stood before its end
// is copied. NonLetto and NonScritto leave errno set (ENOSPC for a write that took nothing).
FineTratto copiaTratto(int sorgente, int destinazione, off_t da, off_t a, const ScriviTratto &scrivi = {});

} // namespace piattaforma
