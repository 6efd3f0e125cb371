#include "platform/GuastiDelDisco.h"
#include "platform/FileAccanto.h"
#include "platform/FormatoSqlite.h"
#include "platform/GiornaleDelFile.h"
#include "platform/Sguardo.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <vector>

namespace piattaforma {

namespace {

thread_local LettureFallite fallite;
thread_local std::optional<GiornaleNonAperto> nonAperto;
std::function<int(const char *)> guastoLettura, guastoScrittura;

// The journals that checks approved and that have not gone back into their file yet: an approval
// serves one taking back. A journal found later at the same place (a copy put back, which the disk may
// give the inode just freed) is checked afresh.
std::mutex approvatiInUso;
std::vector<ImprontaGiornale> approvati;

// A journal refused: SQLite's "cannot open", with a code of the program's own beside SQLite's.
constexpr int NonProvato = SQLITE_CANTOPEN | (64 << 8);

// How many of a journal's first bytes tell it: its header, with the nonce of the write that made it.
constexpr int BytesDiTesta = 32;

bool approvato(const ImprontaGiornale &giornale)
{
    const std::lock_guard<std::mutex> blocco(approvatiInUso);
    return std::find(approvati.begin(), approvati.end(), giornale) != approvati.end();
}

// Ends the approvals of the journals for which `finito` holds.
void fineApprovazione(const std::function<bool(const ImprontaGiornale &)> &finito)
{
    const std::lock_guard<std::mutex> blocco(approvatiInUso);
    approvati.erase(std::remove_if(approvati.begin(), approvati.end(), finito), approvati.end());
}

bool nessunoApprovato()
{
    const std::lock_guard<std::mutex> blocco(approvatiInUso);
    return approvati.empty();
}

sqlite3_vfs *sistema = nullptr;   // the system's own layer, which does the work

// A file of this layer: the system's own file follows it in the same block.
struct File
{
    sqlite3_file base;
    const char *nome;   // as SQLite gave it, alive until the file closes
    int perScrivere;    // the errno of its failed opening to write, where SQLite opened it to read
    bool database;      // a main database file, in the list below while open
    ImprontaGiornale *riportato;   // the approved journal that SQLite opened as this file to take it back
    sqlite3_file *vero() { return reinterpret_cast<sqlite3_file *>(this + 1); }
};

// The database files open through this layer. What the header of a log's file says is read through
// SQLite's own descriptor of it: another one, closed again, would drop the locks SQLite holds.
std::mutex databaseInUso;
std::vector<File *> databaseAperti;

// The open database file of the journal or log `nome`, as SQLite names them (beside the database's own
// name, in one block of SQLite's).
File *databaseDi(const char *nome)
{
    const char *database = sqlite3_filename_database(nome);
    const std::lock_guard<std::mutex> blocco(databaseInUso);
    for (File *f : databaseAperti)
        if (f->nome == database || (database && std::strcmp(f->nome, database) == 0)) return f;
    return nullptr;
}

// Whether the header of the database file of the log `nome` says it keeps a write-ahead log (as SQLite
// decides it: the version to read it with). A file shorter than a header keeps none. Nothing, with
// errno set, where it could not be read.
std::optional<bool> fileConRegistro(const char *nome)
{
    File *database = databaseDi(nome);
    if (!database) {
        errno = EIO;
        return std::nullopt;
    }
    unsigned char testa[20] = {};
    sqlite3_file *f = database->vero();
    const int letto = f->pMethods->xRead(f, testa, sizeof testa, 0);
    if (letto == SQLITE_IOERR_SHORT_READ) return false;
    if (letto != SQLITE_OK) {
        if (!errno) errno = EIO;
        return std::nullopt;
    }
    return testaConRegistro(testa);
}

// Whether a connection, of this program or another, holds the log of the database `database` open now:
// each holds a lock on the log's index ("-shm") for as long as it has it open, which the system lists.
bool registroInUso(const QByteArray &database)
{
    struct stat indice{};
    if (::stat((database + "-shm").constData(), &indice) != 0) return false;
    QFile blocchi(QStringLiteral("/proc/locks"));
    if (!blocchi.open(QIODevice::ReadOnly)) return false;
    for (const QByteArray &riga : blocchi.readAll().split('\n'))
        for (const QByteArray &campo : riga.simplified().split(' ')) {
            unsigned int maggiore = 0, minore = 0;
            unsigned long inode = 0;
            char resto = 0;
            if (std::sscanf(campo.constData(), "%x:%x:%lu%c", &maggiore, &minore, &inode, &resto) == 3 &&
                maggiore == major(indice.st_dev) && minore == minor(indice.st_dev) && inode == indice.st_ino)
                return true;
        }
    return false;
}

// The system call by which SQLite's own layer opens a file.
using ApriDelSistema = int (*)(const char *, int, int);
ApriDelSistema apriDelSistema = nullptr;

// The last opening to write that SQLite's layer made on this thread, and its errno (0: it opened).
// SQLite tries a file it could not open to write again, to read only, and what it tells afterwards is
// the errno of that second try (ENOENT, for a journal that was to be made).
struct AperturaPerScrivere
{
    QByteArray nome;
    int errore = 0;
};
thread_local AperturaPerScrivere aperturaPerScrivere;

// Whether the file open at `fd` as `nome`, a log's index ("-shm") beside a database, is another user's
// who could not write the database, in a shared folder (esaminaCompagno): SQLite would read and write
// the log through it.
bool indiceAltrui(const char *nome, int fd)
{
    const size_t n = std::strlen(nome);
    struct stat s{};
    if (n <= 4 || std::strcmp(nome + n - 4, "-shm") != 0 || ::fstat(fd, &s) != 0 || s.st_uid == ::geteuid())
        return false;
    const QString indice = QFile::decodeName(nome);
    const EsameCompagno esame = esaminaCompagno(indice.chopped(4), indice, s);
    if (!esame.altrui()) return false;   // a file whose database is not there is no index of one
    GiornaleNonAperto g;
    g.nome = indice;
    g.altrui = esame;
    nonAperto = g;
    return true;
}

int apriFile(const char *nome, int flag, int modo)
{
    int fd = apriDelSistema(nome, flag, modo);
    if (fd >= 0 && indiceAltrui(nome, fd)) {
        ::close(fd);
        fd = -1;
        errno = EACCES;
    }
    if (flag & (O_WRONLY | O_RDWR)) {
        const int numero = errno;
        aperturaPerScrivere = {nome, fd < 0 ? numero : 0};
        errno = numero;
    }
    return fd;
}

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

// A journal that went back into its file and that SQLite then cut to nothing or wiped its header of
// (as it does where it keeps its journals) has served its approval; one that SQLite removes ends it
// as it goes (togli). One that stays as it was, its taking back broken off, keeps it.
int chiudi(sqlite3_file *f)
{
    if (di(f)->database) {
        const std::lock_guard<std::mutex> blocco(databaseInUso);
        databaseAperti.erase(std::remove(databaseAperti.begin(), databaseAperti.end(), di(f)), databaseAperti.end());
    }
    if (ImprontaGiornale *riportato = di(f)->riportato) {
        const std::optional<ImprontaGiornale> ora = improntaGiornale(QFile::decodeName(di(f)->nome));
        if (!ora || !(*ora == *riportato))
            fineApprovazione([&](const ImprontaGiornale &g) { return g == *riportato; });
        delete riportato;
        di(f)->riportato = nullptr;
    }
    return vero(f)->pMethods->xClose(vero(f));
}

// Every other call goes to the system's file as it is.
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

// Whether the file that SQLite opened as `f` (a file of this layer) is still the journal `giornale`: its
// size and first bytes as SQLite reads them. Nothing, with errno set, where the system failed to tell
// them: a read that failed says nothing of which journal it is.
std::optional<bool> stessoGiornale(sqlite3_file *f, const ImprontaGiornale &giornale)
{
    sqlite3_int64 dimensione = 0;
    if (f->pMethods->xFileSize(f, &dimensione) != SQLITE_OK) {
        if (!errno) errno = EIO;
        return std::nullopt;
    }
    if (dimensione != giornale.dimensione) return false;
    QByteArray testa(giornale.testa.size(), '\0');
    const int letto = testa.isEmpty() ? SQLITE_OK : f->pMethods->xRead(f, testa.data(), int(testa.size()), 0);
    if (letto == SQLITE_IOERR_SHORT_READ) return false;   // shorter than it was a moment ago
    if (letto != SQLITE_OK) return std::nullopt;          // errno set by the read
    return testa == giornale.testa;
}

// Whether the journal that SQLite opened as `f` to take it back names no common journal at its end,
// as a write over several files leaves it: SQLite would open the file so named and delete it, or throw
// the journal away untaken where no file has that name. False too where it is shorter than a moment
// ago; nothing, with errno set, where the system failed a read.
std::optional<bool> senzaComune(sqlite3_file *f)
{
    sqlite3_int64 dimensione = 0;
    if (f->pMethods->xFileSize(f, &dimensione) != SQLITE_OK) {
        if (!errno) errno = EIO;
        return std::nullopt;
    }
    const std::optional<QByteArray> comune =
        giornaleComune(dimensione, [f](unsigned char *dove, int quanti, qint64 da) {
            const int letto = f->pMethods->xRead(f, dove, quanti, da);
            return letto == SQLITE_OK ? Letto::Intero : letto == SQLITE_IOERR_SHORT_READ ? Letto::Corto : Letto::Errore;
        });
    if (!comune) return errno ? std::nullopt : std::optional<bool>(false);
    return comune->isEmpty();
}

int apri(sqlite3_vfs *, const char *nome, sqlite3_file *f, int opzioni, int *aperto)
{
    File *file = di(f);
    std::memset(file, 0, sizeof(File));
    nonAperto.reset();
    const bool giornale = nome && (opzioni & SQLITE_OPEN_MAIN_JOURNAL);
    // A journal that stands beside the file and is opened to be written without being made is one that
    // SQLite takes back into the file: only one that a check approved.
    const bool daRiportare = giornale && (opzioni & SQLITE_OPEN_READWRITE) && !(opzioni & SQLITE_OPEN_CREATE);
    const auto rifiuta = [&](int errore) {
        nonAperto = GiornaleNonAperto{};
        nonAperto->nome = QFile::decodeName(nome);
        nonAperto->errore = errore;
        nonAperto->nonProvato = errore == 0;
        errno = errore;
        return errore ? SQLITE_CANTOPEN : NonProvato;
    };
    // A write-ahead log is opened to be read with the file whenever one is there (and made to be written
    // when the file keeps one): one that is there goes in as a journal does, with one more question.
    const bool registro = nome && (opzioni & SQLITE_OPEN_WAL);
    std::optional<ImprontaGiornale> trovato;
    if (giornale || registro) {
        struct stat s{};
        const Sguardo sguardo = guardaNome(nome, &s);
        // One to be made for a write is made by SQLite's opening, which tells why it could not be.
        if (sguardo.nonVisto() && (daRiportare || registro)) return rifiuta(sguardo.errore);
        // Whoever opens a journal or log there (SQLite, when it looks whether a journal is one to take
        // back, reads it, and as root gives it to the file's owner) has taken it as the file's own.
        const char *database = sqlite3_filename_database(nome);
        if (sguardo.presente() && S_ISREG(s.st_mode)) {
            const EsameCompagno esame = esaminaCompagno(QFile::decodeName(database), QFile::decodeName(nome), s);
            if (esame.esito == EsameCompagno::NonVisto) return rifiuta(esame.errore);
            if (esame.altrui()) {
                const int codice = rifiuta(0);
                nonAperto->altrui = esame;
                return codice;
            }
        }
        if (registro && sguardo.presente() && s.st_size > 0) {
            // A log beside a file that keeps the rollback journal was written for another file, or for
            // another copy of this one: it is not this file's, whatever is in it.
            const std::optional<bool> conRegistro = fileConRegistro(nome);
            if (!conRegistro) return rifiuta(errno ? errno : EIO);
            if (!*conRegistro) {
                const int codice = rifiuta(0);
                nonAperto->nonDelFile = true;
                return codice;
            }
        }
        // A log that another connection holds open is that connection's, which writes it as it goes:
        // this one reads and writes it with it. Any other goes in once a check approved it.
        if (daRiportare ||
            (registro && sguardo.presente() && s.st_size > 0 && !registroInUso(QByteArray(database)))) {
            trovato = improntaGiornale(QFile::decodeName(nome));
            // A journal that could not be looked at is not taken back; one gone meanwhile fails SQLite's
            // own opening.
            if (!trovato && errno != ENOENT) return rifiuta(errno ? errno : EIO);
            if (trovato && !approvato(*trovato)) return rifiuta(0);
        }
    }
    aperturaPerScrivere = {};
    int esito = sistema->xOpen(sistema, nome, file->vero(), opzioni, aperto);
    const bool soloLettura = esito == SQLITE_OK && (opzioni & SQLITE_OPEN_READWRITE) && aperto &&
                             (*aperto & SQLITE_OPEN_READONLY);
    // Where the opening to write failed, its errno, not that of SQLite's try to read only after it.
    const bool negata = nome && (opzioni & SQLITE_OPEN_READWRITE) && (esito != SQLITE_OK || soloLettura) &&
                        aperturaPerScrivere.errore && aperturaPerScrivere.nome == nome;
    const int errore = negata ? aperturaPerScrivere.errore : errno;
    // SQLite closes a file whose methods are set, opened or not.
    if (file->vero()->pMethods) {
        file->nome = nome;
        file->base.pMethods = &Metodi;
        if (soloLettura) file->perScrivere = errore ? errore : EACCES;
    }
    if (esito == SQLITE_OK && nome && (opzioni & SQLITE_OPEN_MAIN_DB)) {
        file->database = true;
        const std::lock_guard<std::mutex> blocco(databaseInUso);
        databaseAperti.push_back(file);
    }
    if (esito == SQLITE_OK && trovato) {
        // Changed between the look and the opening: not the journal approved. Its reads go through
        // this layer, as SQLite's: counted, and failed where a test fails them.
        std::optional<bool> stesso = stessoGiornale(&file->base, *trovato);
        // Nor one of a write over several files, which no check approves.
        if (stesso && *stesso && giornale) stesso = senzaComune(&file->base);
        const int numero = errno;
        if (!stesso || !*stesso) {
            file->vero()->pMethods->xClose(file->vero());
            file->base.pMethods = nullptr;
            return rifiuta(stesso ? 0 : numero ? numero : EIO);
        }
        file->riportato = new ImprontaGiornale(*trovato);
    }
    if (giornale && (esito != SQLITE_OK || soloLettura)) {
        nonAperto = GiornaleNonAperto{};
        nonAperto->nome = QFile::decodeName(nome);
        nonAperto->errore = errore ? errore : EACCES;
        nonAperto->nuovo = (opzioni & SQLITE_OPEN_CREATE) != 0;
    }
    return esito;
}

// The program writes into one file at a time: a common journal that SQLite opens is only ever one
// that a journal names, another program's or any file at all. Never opened.
int apriNonComune(sqlite3_vfs *v, const char *nome, sqlite3_file *f, int opzioni, int *aperto)
{
    if (!(opzioni & SQLITE_OPEN_SUPER_JOURNAL)) return apri(v, nome, f, opzioni, aperto);
    f->pMethods = nullptr;
    nonAperto.reset();
    errno = EPERM;
    return SQLITE_CANTOPEN;
}

// Whether a file is there, as SQLite asks it of a journal or a log beside a database (an empty one
// counts as none): a look that the system failed is a failed call, which fails the statement, never
// a file not there. Any other question goes to the system's layer.
int accesso(sqlite3_vfs *, const char *nome, int domanda, int *risposta)
{
    if (domanda != SQLITE_ACCESS_EXISTS) return sistema->xAccess(sistema, nome, domanda, risposta);
    struct stat s{};
    const Sguardo sguardo = guardaNome(nome, &s);
    *risposta = sguardo.presente() && (!S_ISREG(s.st_mode) || s.st_size > 0);
    if (!sguardo.nonVisto()) return SQLITE_OK;
    errno = sguardo.errore;
    return SQLITE_IOERR_ACCESS;
}

// SQLite removes a database's journal once its write ended or it went back into the file, and the
// write-ahead log as the last connection closes: only those. Any other name it gives comes from a
// journal (the common journal it names), and may be any file of the user's. A journal approved that
// SQLite removes has served its approval, whichever name it went by.
int togli(sqlite3_vfs *, const char *nome, int sincrono)
{
    const QByteArray n(nome);
    if (!n.endsWith(QByteArray(CodaGiornale.data(), CodaGiornale.size())) &&
        !n.endsWith(QByteArray(CodaRegistro.data(), CodaRegistro.size()))) {
        errno = EPERM;
        return SQLITE_IOERR_DELETE;
    }
    struct stat s{};
    const bool visto = nessunoApprovato() || ::stat(nome, &s) == 0;
    const int esito = sistema->xDelete(sistema, nome, sincrono);
    if (esito == SQLITE_OK && !nessunoApprovato())
        fineApprovazione([&](const ImprontaGiornale &g) {
            // A journal that could not be looked at: every approval ends, and a journal found later is
            // checked afresh.
            return !visto || (g.dispositivo == s.st_dev && g.inode == s.st_ino);
        });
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
    strato.xOpen = apriNonComune;
    strato.xAccess = accesso;
    strato.xDelete = togli;
    // Every opening of SQLite's layer through the program's, which keeps the errno of one to write.
    apriDelSistema = reinterpret_cast<ApriDelSistema>(sistema->xGetSystemCall(sistema, "open"));
    if (apriDelSistema)
        sistema->xSetSystemCall(sistema, "open", reinterpret_cast<sqlite3_syscall_ptr>(apriFile));
    return sqlite3_vfs_register(&strato, 1) == SQLITE_OK;
}();

} // namespace

std::optional<ImprontaGiornale> improntaGiornale(int fd, const struct stat &s)
{
    if (!S_ISREG(s.st_mode)) {   // no plain file: no journal SQLite takes back
        errno = EINVAL;
        return std::nullopt;
    }
    ImprontaGiornale g{s.st_dev, s.st_ino, s.st_size, QByteArray(int(std::min<qint64>(BytesDiTesta, s.st_size)), '\0')};
    // Shorter than it was a moment ago: what it holds now, which tells it from what it was.
    const ssize_t letti = ::pread(fd, g.testa.data(), size_t(g.testa.size()), 0);
    if (letti < 0) {
        if (!errno) errno = EIO;
        return std::nullopt;
    }
    g.testa.truncate(int(letti));
    return g;
}

std::optional<ImprontaGiornale> improntaGiornale(const QString &nome)
{
    const int fd = ::open(QFile::encodeName(nome).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return std::nullopt;
    struct stat s{};
    std::optional<ImprontaGiornale> g;
    if (::fstat(fd, &s) != 0) {
        if (!errno) errno = EIO;
    } else {
        g = improntaGiornale(fd, s);
    }
    const int numero = errno;
    ::close(fd);
    errno = numero;
    return g;
}

void approvaGiornale(const ImprontaGiornale &giornale)
{
    const std::lock_guard<std::mutex> blocco(approvatiInUso);
    if (std::find(approvati.begin(), approvati.end(), giornale) == approvati.end()) approvati.push_back(giornale);
}

bool giornaleNonProvato(int codice)
{
    return codice == NonProvato;
}

std::optional<GiornaleNonAperto> giornaleNonAperto()
{
    return nonAperto;
}

int aperturaPerScrivereNegata(sqlite3 *h)
{
    sqlite3_file *f = nullptr;
    if (!h || sqlite3_file_control(h, "main", SQLITE_FCNTL_FILE_POINTER, &f) != SQLITE_OK || !f ||
        f->pMethods != &Metodi)
        return 0;
    return di(f)->perScrivere;
}

int aperturaPerScrivereFallita(const QString &percorso)
{
    const bool suo = !aperturaPerScrivere.nome.isEmpty() &&
                     QFileInfo(QFile::decodeName(aperturaPerScrivere.nome)).fileName() == QFileInfo(percorso).fileName();
    return suo ? aperturaPerScrivere.errore : 0;
}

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
