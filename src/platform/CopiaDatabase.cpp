#include "platform/CopiaDatabase.h"
#include "platform/FileSemplice.h"
#include "platform/MotiviErrore.h"
#include "platform/PostoFile.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

namespace piattaforma {

namespace {

const QLatin1String Registri[] = {CodaRegistro, CodaGiornale};

std::function<void()> &traLeCopie()
{
    static std::function<void()> f;
    return f;
}

// Copies the whole of the open file `da` into the new file `a`. False with the errno, and whether it
// was the copy that could not be written.
bool copiaFile(int da, const QString &a, int *errore, bool *scrittura)
{
    const int verso = ::open(QFile::encodeName(a).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    bool letto = verso >= 0, scritto = verso >= 0;
    char blocco[1 << 16];
    while (letto && scritto) {
        const ssize_t letti = ::read(da, blocco, sizeof blocco);
        if (letti == 0) break;
        letto = letti > 0 || errno == EINTR;
        for (ssize_t scritti = 0, n = 0; letto && scritto && scritti < letti; scritti += n) {
            n = ::write(verso, blocco + scritti, size_t(letti - scritti));
            scritto = n >= 0 || errno == EINTR;
            n = std::max<ssize_t>(n, 0);
        }
    }
    *errore = errno;
    *scrittura = !scritto;
    if (verso >= 0 && ::close(verso) != 0 && scritto && letto) {
        *errore = errno;
        *scrittura = true;
        return false;
    }
    return letto && scritto;
}

// What a copy of a file and of its logs depends on: the file's size and the time of its last
// change, and for each log whether it is there, what it is, and its first 32 bytes (in a
// write-ahead log the salts and the checkpoint's number, which change each time the log starts
// over once its pages are in the file; in a journal, its nonce). Another program's write between
// the copy of the file and the copy of its logs changes them: the copies would then not belong
// together.
struct Impronta
{
    qint64 dimensione = -1, secondi = 0, nanosecondi = 0;
    QByteArray registri[std::size(Registri)];
    bool operator==(const Impronta &) const = default;
};

Impronta impronta(const QString &file)
{
    Impronta i;
    if (struct stat s{}; ::stat(QFile::encodeName(file).constData(), &s) == 0) {
        i.dimensione = s.st_size;
        i.secondi = s.st_mtim.tv_sec;
        i.nanosecondi = s.st_mtim.tv_nsec;
    }
    for (size_t k = 0; k < std::size(Registri); ++k) {
        const PostoFile posto(file + Registri[k]);
        if (!posto.raggiunto() || !posto.esiste()) continue;
        i.registri[k] = QByteArray::number(posto.stato().st_mode) + ':';
        const FileSemplice registro(posto);
        unsigned char intestazione[32];
        const ssize_t n = registro.aperto() ? ::pread(registro.fd(), intestazione, sizeof intestazione, 0) : 0;
        if (n > 0) i.registri[k].append(reinterpret_cast<const char *>(intestazione), n);
    }
    return i;
}

// One copy of the file and of the logs `prima` found beside it.
bool copiaUnaVolta(const QString &percorso, const QString &file, const QString &copia, const Impronta &prima,
                   QString *motivo)
{
    const auto copiaDa = [&](const QString &coda) {
        const QString registro = coda.isEmpty() ? QString() : file + coda;
        const FileSemplice da{PostoFile(file + coda)};
        int errore = 0;
        bool scrittura = false;
        if (da.aperto() && copiaFile(da.fd(), copia + coda, &errore, &scrittura)) return true;
        const QString causa = da.aperto() ? causaDiSistema(errore) : da.causa();
        if (scrittura)
            *motivo = QStringLiteral("Impossibile copiare il file %1 nella cartella %2 per controllarlo: %3")
                          .arg(registro.isEmpty() ? percorso : registro, QFileInfo(copia).absolutePath(), causa);
        else
            *motivo = registro.isEmpty() ? QStringLiteral("Impossibile leggere il file %1: %2").arg(percorso, causa)
                                         : QStringLiteral("Impossibile leggere il file %1 con il suo registro %2: %3")
                                               .arg(percorso, registro, causa);
        return false;
    };
    if (!copiaDa({})) return false;
    if (traLeCopie()) traLeCopie()();
    for (size_t k = 0; k < std::size(Registri); ++k)
        if (!prima.registri[k].isEmpty() && !copiaDa(Registri[k])) return false;
    return true;
}

} // namespace

bool copiaDatabase(const QString &percorso, const QString &file, const QString &copia, QString *motivo)
{
    for (int volta = 1;; ++volta) {
        const Impronta prima = impronta(file);
        const bool esito = copiaUnaVolta(percorso, file, copia, prima, motivo);
        if (impronta(file) == prima) return esito;
        QFile::remove(copia);
        for (const QLatin1String &registro : Registri) QFile::remove(copia + registro);
        if (volta == 2) {
            *motivo = QStringLiteral("Il file %1 non può essere controllato mentre un altro programma lo sta "
                                     "scrivendo: riprovare quando avrà finito")
                          .arg(percorso);
            return false;
        }
    }
}

void impostaTraLeCopie(std::function<void()> f)
{
    traLeCopie() = std::move(f);
}

} // namespace piattaforma
