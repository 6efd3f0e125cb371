#include "platform/Sguardo.h"
#include "platform/CauseDiSistema.h"

#include <QFile>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <unistd.h>

namespace piattaforma {

namespace {

std::function<int(const QByteArray &)> guastoSguardo;

// The errno a test makes the look at `nome` fail with, 0 for none.
int guasto(const QByteArray &nome)
{
    return guastoSguardo ? guastoSguardo(nome) : 0;
}

// A name missing, or a folder on its way: nothing is there. Anything else is a look that failed.
bool nullaLi(int numero)
{
    return numero == ENOENT || numero == ENOTDIR;
}

Sguardo risposta(const QString &percorso, int numero)
{
    Sguardo s;
    s.percorso = percorso;
    s.esito = numero == 0 ? Sguardo::Presente : nullaLi(numero) ? Sguardo::Assente : Sguardo::NonVisto;
    s.errore = s.nonVisto() ? numero : 0;
    return s;
}

} // namespace

QString Sguardo::testo() const
{
    return QStringLiteral("Impossibile accedere a %1: %2").arg(percorso, causaDiSistema(errore ? errore : EIO));
}

Sguardo guardaNome(const char *nome, struct stat *stato)
{
    struct stat s{};
    int numero = guasto(QByteArray(nome));
    if (numero == 0 && ::stat(nome, &s) != 0) numero = errno ? errno : EIO;
    Sguardo r = risposta(QFile::decodeName(nome), numero);
    if (r.presente()) r.stato = s;
    if (stato) *stato = s;
    return r;
}

Sguardo guarda(const QString &percorso)
{
    if (percorso.isEmpty()) return risposta(percorso, ENOENT);
    return guardaNome(QFile::encodeName(percorso).constData());
}

Sguardo doveConduce(const QString &percorso, QString *dove)
{
    if (percorso.isEmpty()) return risposta(percorso, ENOENT);
    const QByteArray nome = QFile::encodeName(percorso);
    int numero = guasto(nome);
    char risolto[PATH_MAX];
    if (numero == 0 && !::realpath(nome.constData(), risolto)) numero = errno ? errno : EIO;
    Sguardo r = risposta(percorso, numero);
    // What realpath found is looked at too: a name that leads to something is there as the system
    // finds it.
    if (r.presente()) {
        r = guardaNome(risolto);
        r.percorso = percorso;
        if (r.presente() && dove) *dove = QFile::decodeName(risolto);
    }
    return r;
}

Sguardo scrivibile(const QString &percorso)
{
    const QByteArray nome = QFile::encodeName(percorso);
    int numero = percorso.isEmpty() ? ENOENT : guasto(nome);
    if (numero == 0 && ::access(nome.constData(), W_OK) != 0) numero = errno ? errno : EIO;
    switch (numero) {
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY: {
        // Not writable: said as nothing to write.
        Sguardo s;
        s.percorso = percorso;
        s.esito = Sguardo::Assente;
        return s;
    }
    }
    return risposta(percorso, numero);
}

void impostaGuastoSguardo(std::function<int(const QByteArray &)> g)
{
    guastoSguardo = std::move(g);
}

} // namespace piattaforma
