/*
 * Judges a database path from the file system alone. It tells whether the file and its folder can
 * both be written, and whether the path is a non-empty regular file, giving an Italian reason and
 * its TipoMotivo kind for each refusal.
 */
#include "platform/AperturaDatabase.h"
#include "platform/CauseDiSistema.h"
#include "platform/Sguardo.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <sys/stat.h>

namespace piattaforma {

std::optional<bool> databaseScrivibile(const QString &percorso, Sguardo *nonVisto)
{
    // The file is asked first, then its folder. A folder that cannot be looked at gives nothing
    // even when the file itself was seen, and an assente answer from either gives false.
    for (const QString &nome : {percorso, QFileInfo(percorso).absolutePath()}) {
        const Sguardo s = scrivibile(nome);
        if (s.nonVisto()) {
            if (nonVisto) *nonVisto = s;
            return std::nullopt;
        }
        if (s.assente()) return false;
    }
    return true;
}

bool fileDaAprire(const QString &percorso, QString *errore, TipoMotivo *tipo)
{
    const auto imposta = [&](const QString &testo, TipoMotivo::Genere genere, int numero = 0) {
        if (errore) *errore = testo;
        if (tipo) *tipo = {genere, numero};
    };
    // Asked of the name, links followed, as the system finds it: a device or a queue (FIFO) is
    // never opened, since opening or reading one may not end.
    const Sguardo sguardo = guarda(percorso);
    if (sguardo.assente())
        imposta(QStringLiteral("Il file %1 non esiste").arg(percorso), TipoMotivo::Mancante);
    else if (sguardo.nonVisto())
        imposta(QStringLiteral("Il file %1 non può essere aperto: %2").arg(percorso, causaDiSistema(sguardo.errore)),
                TipoMotivo::Sistema, sguardo.errore);
    // Only a present path carries a stat to test, and a missing or unseen one already has its
    // reason set.
    if (!sguardo.presente()) return false;
    const struct stat &s = sguardo.stato;
    if (S_ISDIR(s.st_mode))
        imposta(QStringLiteral("Il percorso %1 è una cartella, non un file di database").arg(percorso),
                TipoMotivo::NonFile);
    else if (!S_ISREG(s.st_mode))
        imposta(QStringLiteral("Il percorso %1 non è un file ma %2").arg(percorso, tipoDiFile(s.st_mode)),
                TipoMotivo::NonFile);
    else if (s.st_size == 0)
        imposta(testoNonDatabase(percorso), TipoMotivo::NonDatabase);
    // The result is recomputed from the mode and size rather than from which branch set a reason,
    // so a non-empty regular file returns true with errore and tipo untouched.
    return S_ISREG(s.st_mode) && s.st_size > 0;
}

QString testoNonDatabase(const QString &percorso)
{
    return QStringLiteral("Il file %1 non è un database").arg(percorso);
}

QString testoDanneggiato(const QString &percorso)
{
    return QStringLiteral("Il file %1 è danneggiato").arg(percorso);
}

} // namespace piattaforma
