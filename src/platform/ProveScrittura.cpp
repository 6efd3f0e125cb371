#include "platform/ProveScrittura.h"

#include <cerrno>
#include <unistd.h>
#include <utility>

namespace piattaforma {

namespace {
ProveScrittura prove;
}

void impostaProveScrittura(ProveScrittura nuove)
{
    prove = std::move(nuove);
}

namespace chiamata {

void primaDellaSostituzione(const QString &percorso)
{
    if (prove.primaDellaSostituzione) prove.primaDellaSostituzione(percorso);
}

int sincroniaCartella(int fd)
{
    return prove.sincroniaCartella ? prove.sincroniaCartella(fd) : ::fsync(fd);
}

const ScriviTratto &scritturaAlPosto()
{
    return prove.scritturaAlPosto;
}

bool guasto(PassoAParte passo)
{
    const int numero = prove.guastoAParte ? prove.guastoAParte(passo) : 0;
    if (numero) errno = numero;
    return numero != 0;
}

} // namespace chiamata

} // namespace piattaforma
