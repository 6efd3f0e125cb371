#include "platform/AperturaDatabase.h"
#include "platform/CauseDiSistema.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <sys/stat.h>

namespace piattaforma {

bool databaseScrivibile(const QString &percorso)
{
    const QFileInfo file(percorso);
    return file.isWritable() && QFileInfo(file.absolutePath()).isWritable();
}

bool fileDaAprire(const QString &percorso, QString *errore, TipoMotivo *tipo)
{
    const auto imposta = [&](const QString &testo, TipoMotivo::Genere genere, int numero = 0) {
        if (errore) *errore = testo;
        if (tipo) *tipo = {genere, numero};
    };
    // Asked of the name, links followed, as the system finds it: a device or a queue (FIFO) is
    // never opened, since opening or reading one may not end.
    struct stat s;
    if (::stat(QFile::encodeName(percorso).constData(), &s) != 0) {
        const int numero = errno;
        if (numero == ENOENT || numero == ENOTDIR)
            imposta(QStringLiteral("Il file %1 non esiste").arg(percorso), TipoMotivo::Mancante);
        else
            imposta(QStringLiteral("Il file %1 non può essere aperto: %2").arg(percorso, causaDiSistema(numero)),
                    TipoMotivo::Sistema, numero);
        return false;
    }
    if (S_ISDIR(s.st_mode))
        imposta(QStringLiteral("Il percorso %1 è una cartella, non un file di database").arg(percorso),
                TipoMotivo::NonFile);
    else if (!S_ISREG(s.st_mode))
        imposta(QStringLiteral("Il percorso %1 non è un file ma %2").arg(percorso, tipoDiFile(s.st_mode)),
                TipoMotivo::NonFile);
    else if (s.st_size == 0)
        imposta(testoNonDatabase(percorso), TipoMotivo::NonDatabase);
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
