#include "platform/CopiaDatabase.h"
#include "platform/FileSemplice.h"
#include "platform/CauseDiSistema.h"
#include "platform/CopiaTratto.h"
#include "platform/AperturaDatabase.h"
#include "platform/FormatoSqlite.h"
#include "platform/GuastiDelDisco.h"
#include "platform/PostoFile.h"

#include <QByteArray>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <iterator>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace piattaforma {

namespace {

const QLatin1String Registri[] = {CodaRegistro, CodaGiornale};
constexpr size_t Wal = 0, Giornale = 1;

std::function<void()> &traLeCopie()
{
    static std::function<void()> f;
    return f;
}

// How much of a database file SQLite reads, told by the file's header (`testa`): the pages it counts,
// or the whole file where the count is not kept (older writers leave it out of step with the change
// counter). -1 when the header is not one SQLite opens: such a file is no database.
qint64 byteDelDatabase(const unsigned char *h, qint64 dimensione)
{
    const quint32 pagina = paginaDiTesta(h);
    if (std::memcmp(h, "SQLite format 3", 16) != 0 || !paginaValida(pagina) || h[19] > 2 || h[21] != 64 ||
        h[22] != 32 || h[23] != 32 || pagina - h[20] < 480)
        return -1;
    const quint32 pagine = be32(h + 28);
    return pagine != 0 && std::memcmp(h + 24, h + 92, 4) == 0 ? qint64(pagine) * pagina : dimensione;
}

// What SQLite reads of a write-ahead log: its header, and its frames as long as each carries the
// header's salts (the first that does not ends the log; a hole reads as one that does not), and
// how many bytes of the file the commits among those frames give it.
struct LetturaRegistro
{
    qint64 registro = 0, database = 0;
};

// False with errno set where the system failed a read.
bool letturaRegistro(int fd, qint64 dimensione, LetturaRegistro *letta)
{
    unsigned char h[32];
    LetturaRegistro &l = *letta;
    l = {dimensione, 0};
    if (dimensione < qint64(sizeof h)) return true;
    if (const Letto testa = leggiTratto(fd, h, sizeof h, 0); testa != Letto::Intero) return testa != Letto::Errore;
    const quint32 pagina = be32(h + 8);
    // A header SQLite does not take makes an empty log of it.
    l = {sizeof h, 0};
    if ((be32(h) & ~1u) != 0x377f0682 || be32(h + 4) != 3007000 || !paginaValida(pagina)) return true;
    unsigned char f[24];
    for (const qint64 fotogramma = 24 + pagina; l.registro + fotogramma <= dimensione; l.registro += fotogramma) {
        const Letto letto = leggiTratto(fd, f, sizeof f, l.registro);
        if (letto == Letto::Errore) return false;
        if (letto != Letto::Intero || std::memcmp(f + 8, h + 16, 8) != 0 || be32(f) == 0) break;
        l.database = std::max(l.database, qint64(be32(f + 4)) * pagina);
    }
    return true;
}

// Copies the first `byte` bytes of the open file `da` (the whole file when it is shorter) into the
// new file `a`. Only the parts that hold data are read and written; holes stay holes, so that a
// file that is mostly hole costs neither time nor room. False with the errno, and whether it was
// the copy that could not be written.
bool copiaParte(int da, qint64 byte, const QString &a, int *errore, bool *scrittura)
{
    const int verso = ::open(QFile::encodeName(a).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (verso < 0) {
        *errore = errno;
        *scrittura = true;
        return false;
    }
    const auto fallisce = [&](bool nellaCopia) {
        *errore = errno ? errno : EIO;
        *scrittura = nellaCopia;
        ::close(verso);
        return false;
    };
    struct stat s{};
    if (::fstat(da, &s) != 0) return fallisce(false);
    const qint64 lunghezza = std::min<qint64>(byte, s.st_size);
    for (qint64 dati = 0; dati < lunghezza;) {
        dati = ::lseek(da, dati, SEEK_DATA);
        if (dati < 0) {
            if (errno == ENXIO) break;   // holes to the end
            return fallisce(false);
        }
        const qint64 fineDati = ::lseek(da, dati, SEEK_HOLE);
        const qint64 buco = fineDati > dati ? std::min(fineDati, lunghezza) : lunghezza;
        const FineTratto fine = copiaTratto(da, verso, dati, buco);
        if (fine == FineTratto::NonLetto) return fallisce(false);
        if (fine == FineTratto::NonScritto) return fallisce(true);
        // Shorter than it was a moment ago: the caller's fingerprint of the file tells.
        if (fine == FineTratto::SorgenteFinita) break;
        dati = buco;
    }
    if (::ftruncate(verso, lunghezza) != 0) return fallisce(true);
    if (::close(verso) != 0) {
        *errore = errno;
        *scrittura = true;
        return false;
    }
    return true;
}

// What a copy of a file and of its logs depends on: the file's size and the time of its last
// change, and for each log whether it is there, what it is (the file, its size), and its first 32
// bytes (in a write-ahead log the salts and the checkpoint's number, which change each time the log
// starts over once its pages are in the file; in a journal, its nonce). Another program's write
// between the copy of the file and the copy of its logs changes them: the copies would then not
// belong together. A log that could not be looked at or read is told as such (`nonVisto`, its errno):
// never taken for one that is not there.
struct Impronta
{
    qint64 dimensione = -1, secondi = 0, nanosecondi = 0;
    QByteArray registri[std::size(Registri)];   // what is there ("mode:"), empty for nothing
    ImprontaGiornale file[std::size(Registri)];   // a plain file: which, its size and its first bytes
    int nonVisto = 0;
    size_t registroNonVisto = 0;
    bool operator==(const Impronta &) const = default;
};

Impronta impronta(const QString &file, bool conRegistri)
{
    Impronta i;
    if (struct stat s{}; ::stat(QFile::encodeName(file).constData(), &s) == 0) {
        i.dimensione = s.st_size;
        i.secondi = s.st_mtim.tv_sec;
        i.nanosecondi = s.st_mtim.tv_nsec;
    }
    for (size_t k = 0; conRegistri && k < std::size(Registri) && !i.nonVisto; ++k) {
        const PostoFile posto(file + Registri[k]);
        const auto nonVisto = [&](int numero) {
            i.nonVisto = numero ? numero : EIO;
            i.registroNonVisto = k;
        };
        if (!posto.raggiunto()) {
            if (posto.errore() != ENOENT && posto.errore() != ENOTDIR) nonVisto(posto.errore());
            continue;
        }
        if (!posto.esiste()) continue;
        i.registri[k] = QByteArray::number(posto.stato().st_mode) + ':';
        // Anything but a plain file is refused by the copy itself, by what it is.
        if (!S_ISREG(posto.stato().st_mode)) continue;
        const FileSemplice registro(posto);
        if (!registro.aperto()) {
            nonVisto(registro.errore());
            continue;
        }
        const std::optional<ImprontaGiornale> letto = improntaGiornale(registro.fd(), registro.stato());
        if (!letto) {
            nonVisto(errno);
            continue;
        }
        i.file[k] = *letto;
    }
    return i;
}

// One copy of the file and of the logs `prima` found beside it.
EsitoCopia copiaUnaVolta(const QString &percorso, const QString &file, const QString &copia, const Impronta &prima,
                         QString *motivo, int *nonScritta)
{
    const auto nonLetto = [&](const QString &registro, const QString &causa) {
        *motivo = registro.isEmpty() ? QStringLiteral("Impossibile leggere il file %1: %2").arg(percorso, causa)
                                     : QStringLiteral("Impossibile leggere il file %1 con il suo registro %2: %3")
                                           .arg(percorso, registro, causa);
        return EsitoCopia::NonLetta;
    };
    if (prima.nonVisto) return nonLetto(file + Registri[prima.registroNonVisto], causaDiSistema(prima.nonVisto));
    const FileSemplice database{PostoFile(file)};
    if (!database.aperto()) return nonLetto({}, database.causa());
    unsigned char testa[100] = {};
    const Letto letta = leggiTratto(database.fd(), testa, sizeof testa, 0);
    if (letta == Letto::Errore) return nonLetto({}, causaDiSistema(errno));
    qint64 daCopiare = letta == Letto::Intero ? byteDelDatabase(testa, database.stato().st_size) : -1;
    // Nothing SQLite would open as a database: there is nothing to copy, however large the file.
    if (daCopiare < 0) {
        *motivo = testoNonDatabase(percorso);
        return EsitoCopia::NonDatabase;
    }
    // The logs are read before the file: they say how much of the file SQLite reads with them.
    std::optional<FileSemplice> registri[std::size(Registri)];
    qint64 lunghezze[std::size(Registri)] = {};
    for (size_t k = 0; k < std::size(Registri); ++k) {
        if (prima.registri[k].isEmpty()) continue;
        const FileSemplice &r = registri[k].emplace(PostoFile(file + Registri[k]));
        if (!r.aperto()) return nonLetto(file + Registri[k], r.causa());
        lunghezze[k] = r.stato().st_size;
        if (k == Wal) {
            LetturaRegistro l;
            if (!letturaRegistro(r.fd(), lunghezze[k], &l)) {
                const int numero = errno;
                return nonLetto(file + Registri[k], causaDiSistema(numero));
            }
            lunghezze[k] = l.registro;
            daCopiare = std::max(daCopiare, l.database);
        } else if (k == Giornale) {
            // The pages the file had before the write that was cut off, which the journal gives back.
            TestaGiornale t;
            const Letto l = leggiTestaGiornale(r.fd(), lunghezze[k], paginaDiTesta(testa), &t);
            if (l == Letto::Errore) {
                const int numero = errno;
                return nonLetto(file + Registri[k], causaDiSistema(numero));
            }
            if (l == Letto::Intero) daCopiare = std::max(daCopiare, t.byteIniziali());
        }
    }
    const auto copiaDa = [&](const FileSemplice &da, qint64 byte, const QString &coda) {
        int errore = 0;
        bool scrittura = false;
        if (copiaParte(da.fd(), byte, copia + coda, &errore, &scrittura)) return EsitoCopia::Fatta;
        if (scrittura) {
            *motivo = causaDiSistema(errore);
            if (nonScritta) *nonScritta = errore;
            return EsitoCopia::NonScritta;
        }
        return nonLetto(coda.isEmpty() ? QString() : file + coda, causaDiSistema(errore));
    };
    EsitoCopia esito = copiaDa(database, daCopiare, {});
    if (esito == EsitoCopia::Fatta && traLeCopie()) traLeCopie()();
    for (size_t k = 0; esito == EsitoCopia::Fatta && k < std::size(Registri); ++k)
        if (registri[k]) esito = copiaDa(*registri[k], lunghezze[k], Registri[k]);
    return esito;
}

// The copy, with the logs beside the file or without them (`conRegistri`).
EsitoCopia copiaStabile(const QString &percorso, const QString &file, const QString &copia, QString *motivo,
                        int *nonScritta, ImprontaGiornale *giornale, ImprontaGiornale *registro, bool conRegistri)
{
    for (int volta = 1;; ++volta) {
        const Impronta prima = impronta(file, conRegistri);
        const EsitoCopia esito = copiaUnaVolta(percorso, file, copia, prima, motivo, nonScritta);
        if (impronta(file, conRegistri) == prima) {
            if (giornale) *giornale = prima.file[Giornale];
            if (registro) *registro = prima.file[Wal];
            return esito;
        }
        QFile::remove(copia);
        for (const QLatin1String &registro : Registri) QFile::remove(copia + registro);
        if (volta == 2) {
            *motivo = QStringLiteral("Il file %1 non può essere controllato mentre un altro programma lo sta "
                                     "scrivendo: riprovare quando avrà finito")
                          .arg(percorso);
            return EsitoCopia::NonLetta;
        }
    }
}

} // namespace

EsitoCopia copiaDatabase(const QString &percorso, const QString &file, const QString &copia, QString *motivo,
                         int *nonScritta, ImprontaGiornale *giornale, ImprontaGiornale *registro)
{
    return copiaStabile(percorso, file, copia, motivo, nonScritta, giornale, registro, true);
}

EsitoCopia copiaFileDaSolo(const QString &percorso, const QString &file, const QString &copia, QString *motivo,
                           int *nonScritta)
{
    return copiaStabile(percorso, file, copia, motivo, nonScritta, nullptr, nullptr, false);
}

void impostaTraLeCopie(std::function<void()> f)
{
    traLeCopie() = std::move(f);
}

} // namespace piattaforma
