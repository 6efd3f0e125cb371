#pragma once
// The writer's seams for tests, all in one struct set at once: the calls of ScritturaFile that a test
// watches, holds or makes fail. The writer makes those calls through the functions below, which are
// the system's own calls wherever the seam is empty.
#include "platform/CopiaTratto.h"

#include <QString>
#include <functional>
#include <sys/types.h>

namespace piattaforma {

// The steps that give the file aside what the old file has: its owner and group, the old file
// opened to read the rest, its extended attributes, its flags read and given.
enum class PassoAParte { Proprietario, Riapertura, AttributoEsteso, LetturaFlag, ScritturaFlag };

struct ProveScrittura
{
    // Called with the name as given once the bytes are complete, just before they take the name
    // (a file aside given it, or the bytes written into the file there).
    std::function<void(const QString &)> primaDellaSostituzione;
    // How the file aside is made, as openat(cartella, ".", O_TMPFILE | ...) with `modo`: a descriptor,
    // or -1 with errno set (EOPNOTSUPP: a file system that makes no file without a name).
    std::function<int(int cartella, mode_t modo)> senzaNome;
    // How the bytes of the file aside, and then its folder, are made sure on disk, as fsync.
    std::function<int(int)> sincroniaFile, sincroniaCartella;
    // How the bytes are written into the file itself, where it is written in place, as pwrite.
    ScriviTratto scritturaAlPosto;
    // How the bytes written aside are read back to be checked (a printed PDF's end), as pread.
    std::function<ssize_t(int fd, void *byte, size_t quanti, off_t posto)> rilettura;
    // Asked before each PassoAParte: a number returned (an errno) fails the step with it, 0 lets it run.
    std::function<int(PassoAParte)> guastoAParte;
};

// Every seam at once; an empty struct gives the writer the system's calls back.
void impostaProveScrittura(ProveScrittura prove);

// The writer's calls, through the seams.
namespace chiamata {
void primaDellaSostituzione(const QString &percorso);
int senzaNome(int cartella, mode_t modo);
int sincroniaFile(int fd);
int sincroniaCartella(int fd);
const ScriviTratto &scritturaAlPosto();   // empty: pwrite
ssize_t rilettura(int fd, void *byte, size_t quanti, off_t posto);
// Whether `passo` fails: true with errno set.
bool guasto(PassoAParte passo);
} // namespace chiamata

} // namespace piattaforma
