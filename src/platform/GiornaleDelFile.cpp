#include "platform/GiornaleDelFile.h"
#include "platform/CauseDiSistema.h"
#include "platform/FileAccanto.h"
#include "platform/FileSemplice.h"
#include "platform/FormatoSqlite.h"
#include "platform/PostoFile.h"

#include <QByteArray>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <sqlite3.h>
#include <unistd.h>
#include <utility>

namespace piattaforma {

namespace {

// The page that holds the byte SQLite locks on is never written; a record of it ends the journal.
constexpr qint64 ByteDiBlocco = 0x40000000;
constexpr quint32 ConteggioDallaLunghezza = 0xffffffff;

// What a journal gives back to its file: the size the file had when the write began, and the
// image of the first page that goes back last (none when none goes back).
struct Ritorno
{
    qint64 byteIniziali = 0;
    QByteArray primaPagina;   // its first 100 bytes, the file's header
    int errore = 0;           // the errno of a read that failed
};

Ritorno ritorno(int fd, qint64 lunghezza, quint32 paginaDelFile)
{
    Ritorno r;
    TestaGiornale t;
    const Letto testa = leggiTestaGiornale(fd, lunghezza, paginaDelFile, &t);
    if (testa == Letto::Errore) r.errore = errno;
    if (testa != Letto::Intero) return r;
    const quint32 pagina = t.pagina, settore = t.settore, pagine = t.pagine;
    r.byteIniziali = t.byteIniziali();
    const qint64 record = qint64(pagina) + 8;
    const quint32 paginaDiBlocco = quint32(ByteDiBlocco / pagina + 1);
    QByteArray immagine(pagina, Qt::Uninitialized);
    auto *dati = reinterpret_cast<unsigned char *>(immagine.data());
    unsigned char h[16];
    quint32 conteggio = t.record, seme = t.seme;

    // Each segment: a header at a sector's start, its records after it; the next header at the
    // next sector's start after the last record.
    for (qint64 posto = 0, testata = 0;;) {
        posto = testata + settore;
        if (conteggio == ConteggioDallaLunghezza) conteggio = quint32((lunghezza - settore) / record);
        for (quint32 k = 0; k < conteggio; ++k, posto += record) {
            unsigned char numero[4], somma[4];
            Letto l = leggiTratto(fd, numero, 4, posto);
            if (l == Letto::Intero) l = leggiTratto(fd, dati, pagina, posto + 4);
            if (l == Letto::Intero) l = leggiTratto(fd, somma, 4, posto + 4 + pagina);
            if (l == Letto::Errore) r.errore = errno;
            if (l != Letto::Intero) return r;
            const quint32 n = be32(numero);
            if (n == 0 || n == paginaDiBlocco) return r;
            // Pages the file did not have when the write began are not put back, nor checked.
            if (n > pagine) continue;
            quint32 s = seme;
            for (qint64 i = qint64(pagina) - 200; i > 0; i -= 200) s += dati[i];
            if (s != be32(somma)) return r;
            if (n == 1) r.primaPagina = immagine.left(100);
        }
        testata = ((posto - 1) / settore + 1) * settore;
        if (testata + settore > lunghezza) return r;
        const Letto l = leggiTratto(fd, h, sizeof h, testata);
        if (l == Letto::Errore) r.errore = errno;
        if (l != Letto::Intero || std::memcmp(h, FirmaGiornale, sizeof FirmaGiornale) != 0) return r;
        conteggio = be32(h + 8);
        seme = be32(h + 12);
    }
}

} // namespace

std::optional<QByteArray> giornaleComune(qint64 lunghezza,
                                         const std::function<Letto(unsigned char *, int, qint64)> &leggi)
{
    // The end of such a journal: the name, its length, the sum of its bytes (as signed chars, as
    // SQLite adds them), and the mark that begins every journal's header.
    unsigned char coda[16];
    if (lunghezza < qint64(sizeof coda)) return QByteArray();
    const auto letto = [&](unsigned char *dove, int quanti, qint64 da) {
        const Letto l = leggi(dove, quanti, da);
        if (l == Letto::Corto) errno = 0;
        return l == Letto::Intero;
    };
    if (!letto(coda, sizeof coda, lunghezza - 16)) return std::nullopt;
    // SQLite takes a name no longer than the longest its layer for files opens.
    static const quint32 piuLungo = quint32(sqlite3_vfs_find("unix") ? sqlite3_vfs_find("unix")->mxPathname : 512);
    const quint32 n = be32(coda);
    if (n == 0 || n > piuLungo || qint64(n) > lunghezza - 16 || std::memcmp(coda + 8, FirmaGiornale, 8) != 0)
        return QByteArray();
    QByteArray nome(int(n), '\0');
    if (!letto(reinterpret_cast<unsigned char *>(nome.data()), int(n), lunghezza - 16 - n)) return std::nullopt;
    quint32 somma = be32(coda + 4);
    for (const char c : std::as_const(nome)) somma -= quint32(qint32(static_cast<signed char>(c)));
    if (somma != 0) return QByteArray();
    // SQLite goes by the name as far as its first zero byte: none where it begins with one.
    return nome.left(int(std::strlen(nome.constData())));
}

GiornaleDelFile giornaleDelFile(const QString &file)
{
    const auto nonLetto = [](const QString &nome, int numero) {
        return GiornaleDelFile{Appartenenza::NonLetta,
                               QStringLiteral("Impossibile leggere il file %1: %2").arg(nome, causaDiSistema(numero)),
                               numero};
    };
    const QString nomeGiornale = file + CodaGiornale;
    const FileSemplice database{PostoFile(file)};
    const FileSemplice giornale{PostoFile(nomeGiornale)};
    if (!database.aperto()) return nonLetto(file, database.errore());
    if (!giornale.aperto())
        return giornale.errore() == ENOENT ? GiornaleDelFile{} : nonLetto(nomeGiornale, giornale.errore());
    // Whatever the file is, SQLite reads this name before anything else of the journal.
    const std::optional<QByteArray> comune =
        giornaleComune(giornale.stato().st_size, [&](unsigned char *dove, int quanti, qint64 da) {
            return leggiTratto(giornale.fd(), dove, quanti, da);
        });
    if (!comune) return nonLetto(nomeGiornale, errno ? errno : EIO);
    if (!comune->isEmpty()) return {Appartenenza::DiPiuFile, QFile::decodeName(*comune)};

    unsigned char testa[100];
    const Letto l = leggiTratto(database.fd(), testa, sizeof testa, 0);
    if (l == Letto::Errore) return nonLetto(file, errno);
    if (l != Letto::Intero || std::memcmp(testa, "SQLite format 3", 16) != 0) return {};
    const quint32 paginaDelFile = paginaDiTesta(testa);

    const Ritorno r = ritorno(giornale.fd(), giornale.stato().st_size, paginaDelFile);
    if (r.errore) return nonLetto(nomeGiornale, r.errore);
    const auto *immagine =
        r.primaPagina.isEmpty() ? nullptr : reinterpret_cast<const unsigned char *>(r.primaPagina.constData());

    // A write cut off leaves its file at least as long as it was: a file is cut short only as a
    // commit ends. Under auto-vacuum, whose commits cut files short (some before the journal goes),
    // the length tells nothing.
    const bool autoVacuum = be32(testa + 52) != 0 || (immagine && be32(immagine + 52) != 0);
    const qint64 lunghezza = database.stato().st_size;
    if (!autoVacuum && lunghezza < r.byteIniziali)
        return {Appartenenza::Estranea,
                QStringLiteral("è stato scritto su un file più lungo (di %1 byte; il file ne ha %2)")
                    .arg(r.byteIniziali)
                    .arg(lunghezza)};
    if (!immagine) return {};
    // The cut write may have written the first page already, one change later; never more, as
    // SQLite writes that page once, at the commit.
    const quint32 modifica = be32(immagine + 24), delFile = be32(testa + 24);
    if (delFile != modifica && delFile != modifica + 1)
        return {Appartenenza::Estranea,
                QStringLiteral("è stato scritto su un altro stato del file (alla modifica n. %1; il file è alla "
                               "modifica n. %2)")
                    .arg(modifica)
                    .arg(delFile)};
    return {Appartenenza::Propria, {}};
}

} // namespace piattaforma
