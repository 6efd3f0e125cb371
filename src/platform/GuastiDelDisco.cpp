#include "platform/GuastiDelDisco.h"

#include <cerrno>
#include <cstring>
#include <sqlite3.h>

namespace piattaforma {

namespace {

thread_local LettureFallite fallite;
std::function<int(const char *)> guastoLettura, guastoScrittura;

sqlite3_vfs *sistema = nullptr;   // the system's own layer, which does the work

// A file of this layer: the system's own file follows it in the same block.
struct File
{
    sqlite3_file base;
    const char *nome;   // as SQLite gave it, alive until the file closes
    sqlite3_file *vero() { return reinterpret_cast<sqlite3_file *>(this + 1); }
};

File *di(sqlite3_file *f) { return reinterpret_cast<File *>(f); }
sqlite3_file *vero(sqlite3_file *f) { return di(f)->vero(); }

int leggi(sqlite3_file *f, void *dove, int quanti, sqlite3_int64 da)
{
    int esito, numero = 0;
    if (guastoLettura && di(f)->nome && (numero = guastoLettura(di(f)->nome)) != 0) {
        // As the system's layer answers a read that the system failed with that errno.
        esito = numero == EIO || numero == ENXIO || numero == ERANGE ? SQLITE_IOERR_CORRUPTFS : SQLITE_IOERR_READ;
    } else {
        esito = vero(f)->pMethods->xRead(vero(f), dove, quanti, da);
        // The errno of the read itself, as the system's file kept it.
        if ((esito & 0xff) == SQLITE_IOERR) vero(f)->pMethods->xFileControl(vero(f), SQLITE_FCNTL_LAST_ERRNO, &numero);
    }
    if ((esito & 0xff) != SQLITE_IOERR || esito == SQLITE_IOERR_SHORT_READ) return esito;
    fallite.quante++;
    fallite.errore = errno = numero ? numero : EIO;
    // The system's layer answers a read that the disk failed (EIO, ENXIO) as a damaged file system,
    // which SQLite then reports as a damaged database: a guess about the disk that the program does
    // not make. The read failed, and is told so.
    return esito == SQLITE_IOERR_CORRUPTFS ? SQLITE_IOERR_READ : esito;
}

int scrivi(sqlite3_file *f, const void *dati, int quanti, sqlite3_int64 da)
{
    if (guastoScrittura && di(f)->nome)
        if (const int numero = guastoScrittura(di(f)->nome)) {
            errno = numero;
            return numero == ENOSPC || numero == EDQUOT ? SQLITE_FULL : SQLITE_IOERR_WRITE;
        }
    return vero(f)->pMethods->xWrite(vero(f), dati, quanti, da);
}

// Every other call goes to the system's file as it is.
int chiudi(sqlite3_file *f) { return vero(f)->pMethods->xClose(vero(f)); }
int tronca(sqlite3_file *f, sqlite3_int64 n) { return vero(f)->pMethods->xTruncate(vero(f), n); }
int sincronizza(sqlite3_file *f, int o) { return vero(f)->pMethods->xSync(vero(f), o); }
int dimensione(sqlite3_file *f, sqlite3_int64 *n) { return vero(f)->pMethods->xFileSize(vero(f), n); }
int blocca(sqlite3_file *f, int l) { return vero(f)->pMethods->xLock(vero(f), l); }
int sblocca(sqlite3_file *f, int l) { return vero(f)->pMethods->xUnlock(vero(f), l); }
int riservato(sqlite3_file *f, int *r) { return vero(f)->pMethods->xCheckReservedLock(vero(f), r); }
int controllo(sqlite3_file *f, int o, void *a) { return vero(f)->pMethods->xFileControl(vero(f), o, a); }
int settore(sqlite3_file *f) { return vero(f)->pMethods->xSectorSize(vero(f)); }
int caratteristiche(sqlite3_file *f) { return vero(f)->pMethods->xDeviceCharacteristics(vero(f)); }
int mappa(sqlite3_file *f, int i, int n, int b, void volatile **p)
{
    return vero(f)->pMethods->xShmMap(vero(f), i, n, b, p);
}
int bloccaMappa(sqlite3_file *f, int o, int n, int l) { return vero(f)->pMethods->xShmLock(vero(f), o, n, l); }
void barriera(sqlite3_file *f) { vero(f)->pMethods->xShmBarrier(vero(f)); }
int smappa(sqlite3_file *f, int c) { return vero(f)->pMethods->xShmUnmap(vero(f), c); }
// No page is read through memory: a page of a mapped file that the disk fails to give would end the
// program, not fail a read.
int prendi(sqlite3_file *, sqlite3_int64, int, void **p)
{
    *p = nullptr;
    return SQLITE_OK;
}
int rilascia(sqlite3_file *, sqlite3_int64, void *) { return SQLITE_OK; }

constexpr sqlite3_io_methods Metodi = {
    3,        chiudi,  leggi,           scrivi, tronca,      sincronizza, dimensione, blocca,  sblocca, riservato,
    controllo, settore, caratteristiche, mappa,  bloccaMappa, barriera,    smappa,     prendi,  rilascia,
};

int apri(sqlite3_vfs *, const char *nome, sqlite3_file *f, int opzioni, int *aperto)
{
    File *file = di(f);
    std::memset(file, 0, sizeof(File));
    const int esito = sistema->xOpen(sistema, nome, file->vero(), opzioni, aperto);
    // SQLite closes a file whose methods are set, opened or not.
    if (file->vero()->pMethods) {
        file->nome = nome;
        file->base.pMethods = &Metodi;
    }
    return esito;
}

sqlite3_vfs strato;

// The layer is the default from the process's start, before any connection opens.
[[maybe_unused]] const bool installato = [] {
    sistema = sqlite3_vfs_find(nullptr);
    if (!sistema) return false;
    strato = *sistema;
    strato.pNext = nullptr;
    strato.zName = "rotondario";
    strato.szOsFile = int(sizeof(File)) + sistema->szOsFile;
    strato.xOpen = apri;
    return sqlite3_vfs_register(&strato, 1) == SQLITE_OK;
}();

} // namespace

LettureFallite lettureFallite()
{
    return fallite;
}

void impostaGuastoLettura(std::function<int(const char *)> guasto)
{
    guastoLettura = std::move(guasto);
}

void impostaGuastoScrittura(std::function<int(const char *)> guasto)
{
    guastoScrittura = std::move(guasto);
}

} // namespace piattaforma
