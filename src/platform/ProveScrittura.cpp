/*
 * Holds one set of test seams in a file-local struct that impostaProveScrittura replaces whole.
 * Each function in chiamata calls its seam when one is set, and otherwise makes the system call
 * itself.
 */
#include "platform/ProveScrittura.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace piattaforma {

namespace {
ProveScrittura prove;
}

void impostaProveScrittura(ProveScrittura nuove)
{
    // Replacing the whole struct also clears any seam that the new one leaves empty.
    prove = std::move(nuove);
}

namespace chiamata {

void primaDellaSostituzione(const QString &percorso)
{
    if (prove.primaDellaSostituzione) prove.primaDellaSostituzione(percorso);
}

int senzaNome(int cartella, mode_t modo)
{
    return prove.senzaNome ? prove.senzaNome(cartella, modo)
                           : ::openat(cartella, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, modo);
}

int sincroniaFile(int fd)
{
    return prove.sincroniaFile ? prove.sincroniaFile(fd) : ::fsync(fd);
}

int sincroniaCartella(int fd)
{
    return prove.sincroniaCartella ? prove.sincroniaCartella(fd) : ::fsync(fd);
}

const ScriviTratto &scritturaAlPosto()
{
    return prove.scritturaAlPosto;
}

ssize_t rilettura(int fd, void *byte, size_t quanti, off_t posto)
{
    return prove.rilettura ? prove.rilettura(fd, byte, quanti, posto) : ::pread(fd, byte, quanti, posto);
}

bool guasto(PassoAParte passo)
{
    // With no seam, or a seam returning 0, the step runs; errno is changed only when the step
    // fails.
    const int numero = prove.guastoAParte ? prove.guastoAParte(passo) : 0;
    if (numero) errno = numero;
    return numero != 0;
}

} // namespace chiamata

} // namespace piattaforma
