#include "platform/ScritturaFile.h"
#include "platform/AttributiCheVietano.h"
#include "platform/CauseDiSistema.h"
#include "platform/ComeIlPrecedente.h"
#include "platform/CopiaTratto.h"
#include "platform/FileProtetti.h"
#include "platform/ProveScrittura.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace piattaforma {

namespace {

// The file systems through which the kernel shows and takes its own settings: a "file" there is
// no place for data, and writing into it changes what the system does.
bool fileDelSistema(int cartella, const QByteArray &nome)
{
    const Descrittore file(::openat(cartella, nome.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    struct statfs s{};
    if (!file.aperto() || ::fstatfs(file.fd(), &s) != 0) return false;
    switch (s.f_type) {
    case PROC_SUPER_MAGIC:
    case SYSFS_MAGIC:
    case DEBUGFS_MAGIC:
    case TRACEFS_MAGIC:
    case SECURITYFS_MAGIC:
    case CGROUP_SUPER_MAGIC:
    case CGROUP2_SUPER_MAGIC:
    case BPF_FS_MAGIC:
    case EFIVARFS_MAGIC:
    case PSTOREFS_MAGIC:
    case SELINUX_MAGIC:
    case SMACK_MAGIC:
        return true;
    }
    return false;
}

// Whether a file without a name failed to be made because the file system makes none (or the
// kernel is older than such files), rather than because the system failed.
bool senzaNomeMancante(int numero)
{
    return numero == EOPNOTSUPP || numero == EISDIR || numero == EINVAL;
}

// Whether the folder open at `cartella` makes a file without a name; true where it failed for
// another reason, which the write meets and tells. Nothing is left of the file tried.
bool senzaNomePossibile(int cartella)
{
    const Descrittore prova(chiamata::senzaNome(cartella, 0600));
    return prova.aperto() || !senzaNomeMancante(errno);
}

// A new name refused, and why.
QString nonCreabile(const QString &nome, const QString &perche)
{
    return QStringLiteral("%1 non può essere creato nella sua cartella (%2): scegliere un altro file").arg(nome, perche);
}

// Why nothing is made in an append-only folder whose disk makes no file without a name: a new name
// there is made only for a file already whole, which must first be written without one.
QString soloAggiuntaSenzaNome()
{
    return testoAttributiCheVietano(STATX_ATTR_APPEND, true) +
           QStringLiteral(", e il suo disco non consente di scrivere un file per intero prima di dargli il nome");
}

// What a shared folder (as /tmp, or a group's) is, in the words of a refusal of a file in it.
QString inCartellaCondivisa(const struct stat &cartella)
{
    return cartella.st_mode & S_IWOTH ? QStringLiteral("e sta in una cartella in cui tutti possono creare file")
                                      : QStringLiteral("e sta in una cartella in cui gli utenti del suo gruppo possono "
                                                       "creare file");
}

// Why a resolved name may not be written; empty when it may.
QString rifiutoPer(const PostoFile &posto, const QString &ammesso)
{
    const QString nome = QDir::toNativeSeparators(posto.percorso());
    const auto nonScrivibile = [&](const QString &perche) {
        return QStringLiteral("%1 non può essere scritto (%2): scegliere un altro file").arg(nome, perche);
    };
    if (const QString &altrui = posto.collegamentoAltrui(); !altrui.isEmpty()) {
        const QString collegamento = altrui == QFileInfo(posto.percorso()).absoluteFilePath()
                                         ? QStringLiteral("è un collegamento che appartiene a un altro utente")
                                         : QStringLiteral("il collegamento %1 appartiene a un altro utente")
                                               .arg(QDir::toNativeSeparators(altrui));
        // Links are not followed only in folders all may write.
        return nonScrivibile(QStringLiteral("%1 e sta in una cartella in cui tutti possono creare file, dove non viene "
                                            "seguito")
                                 .arg(collegamento));
    }
    if (posto.perProcesso())
        return QStringLiteral("%1 passa per un collegamento di un processo del sistema (in /proc), che non indica un "
                              "file per nome: scegliere un altro file")
            .arg(nome);
    if (!posto.raggiunto()) {
        const QString causa = causaDiSistema(posto.errore());
        const QString perche = posto.collegamento()
                                   ? QStringLiteral("il collegamento porta a %1: %2").arg(posto.bersaglio(), causa)
                                   : causa;
        return QStringLiteral("%1 non porta a un file che si possa scrivere (%2): scegliere un altro file").arg(nome, perche);
    }
    if (const FileDiDatabase cosa = fileDiDatabase(posto, ammesso); cosa != FileDiDatabase::Nessuno)
        return messaggioDatabaseAperto(posto, cosa);
    if (posto.esiste() && !S_ISREG(posto.stato().st_mode))
        return QStringLiteral("%1 non è un file ma %2: scegliere un altro file").arg(nome, tipoDiFile(posto.stato().st_mode));
    if (posto.esiste() && fileDelSistema(posto.cartella(), posto.nome()))
        return QStringLiteral("%1 è un file del sistema, non un file di dati: scegliere un altro file").arg(nome);
    // Another user's file in a shared folder, a group's included, which that user put there first, is
    // not written into (that user would read the export) nor replaced, unless it is the folder owner's.
    const struct stat &file = posto.stato(), &cartella = posto.statoCartella();
    if (posto.esiste() && !posto.nome().isEmpty() && cartellaCondivisa(cartella, CondivisaPer::File) &&
        file.st_uid != ::geteuid() && file.st_uid != cartella.st_uid)
        return nonScrivibile(QStringLiteral("il file appartiene a un altro utente %1, dove non viene scritto")
                                 .arg(inCartellaCondivisa(cartella)));
    // What the system will not let this user write, told while the name can still be changed: a
    // file the user may not write (read-only storage included), a new name in a folder where the
    // user may not make files. A file the user may write is written, in place where its folder
    // may not be written. A flag of the file that forbids it is named: the permissions do not show
    // it, and the system's reason alone says no more than "accesso negato". Nothing in an immutable
    // folder is written, a file there included, root's writes too: its flag is named, as a file's is.
    const quint64 flagCartella = attributiCheVietano(posto.cartella(), {});
    const QString cartellaVieta = testoAttributiCheVietano(flagCartella & STATX_ATTR_IMMUTABLE, true);
    if (posto.esiste()) {
        QString perche = testoAttributiCheVietano(attributiCheVietano(posto.cartella(), posto.nome()), false);
        if (perche.isEmpty()) perche = cartellaVieta;
        if (perche.isEmpty() && ::faccessat(posto.cartella(), posto.nome().constData(), W_OK, 0) != 0)
            perche = causaDiSistema(errno);
        if (!perche.isEmpty()) return nonScrivibile(perche);
    } else {
        QString perche = cartellaVieta;
        if (perche.isEmpty() && ::faccessat(posto.cartella(), ".", W_OK | X_OK, 0) != 0)
            perche = causaDiSistema(errno);
        // An append-only folder takes a new name only for a file already whole (prepara): a disk that
        // cannot write one before it has a name makes nothing there.
        if (perche.isEmpty() && (flagCartella & STATX_ATTR_APPEND) && !senzaNomePossibile(posto.cartella()))
            perche = soloAggiuntaSenzaNome();
        if (!perche.isEmpty()) return nonCreabile(nome, perche);
    }
    return {};
}

// A name of the file aside that no one else uses: hidden, beside the file it becomes, in the folder
// open at `cartella`. The file's name is cut to fit the disk's limit for a name, and at a character's
// edge: a disk that keeps names as characters (exFAT, vfat) refuses a name cut inside one.
QByteArray nomeAParte(int cartella, const QByteArray &nome)
{
    static const char cifre[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    struct statfs disco{};
    const qsizetype massimo = ::fstatfs(cartella, &disco) == 0 && disco.f_namelen > 0 ? disco.f_namelen : 255;
    // The dot before, the dot after and eight letters.
    qsizetype taglio = std::clamp<qsizetype>(massimo - 10, 0, 200);
    if (taglio < nome.size())
        while (taglio > 0 && (uchar(nome[taglio]) & 0xC0) == 0x80) --taglio;
    QByteArray a = '.' + nome.left(taglio) + '.';
    for (int i = 0; i < 8; ++i) a += cifre[QRandomGenerator::global()->bounded(36)];
    return a;
}

// Gives the file without a name open at `fd` the name `nome` in the folder open at `cartella`:
// through /proc's link to it, which a user may follow to a file of the user's own, or where /proc is
// not there, through the descriptor itself, which some kernels allow root alone. 0, or -1 with errno.
int daiNome(int fd, int cartella, const QByteArray &nome)
{
    if (::linkat(AT_FDCWD, viaDescrittore(fd).constData(), cartella, nome.constData(), AT_SYMLINK_FOLLOW) == 0)
        return 0;
    if (errno != ENOENT) return -1;
    return ::linkat(fd, "", cartella, nome.constData(), AT_EMPTY_PATH);
}

// The user's file-creation mask, read without changing it (setting it to read it back would let
// another thread create a file under the wrong mask meanwhile).
mode_t mascheraUtente()
{
    QFile stato(QStringLiteral("/proc/self/status"));
    if (stato.open(QIODevice::ReadOnly))
        for (const QByteArray &riga : stato.readAll().split('\n'))
            if (riga.startsWith("Umask:")) {
                bool ok = false;
                const uint m = riga.mid(6).trimmed().toUInt(&ok, 8);
                if (ok) return mode_t(m);
            }
    const mode_t m = ::umask(022);
    ::umask(m);
    return m;
}

// The permissions the system gives a new file opened in `cartella` with 0666: those a default access
// list of the folder gives (its owner's, mask's or group's, and others' entries), or 0666 less the
// user's mask. A file made narrower and then given these has the same access list, since the
// access list takes its owner, mask and others' entries from the permissions.
mode_t modoNuovoFile(int cartella)
{
    unsigned char acl[4 + 8 * 64];
    const ssize_t n = ::getxattr(viaDescrittore(cartella).constData(), "system.posix_acl_default", acl, sizeof acl);
    if (n >= 4 && (n - 4) % 8 == 0) {
        int proprietario = -1, gruppo = -1, maschera = -1, altri = -1;
        for (ssize_t i = 4; i < n; i += 8) {
            const int etichetta = acl[i] | acl[i + 1] << 8, permessi = (acl[i + 2] | acl[i + 3] << 8) & 7;
            if (etichetta == 0x01) proprietario = permessi;
            else if (etichetta == 0x04) gruppo = permessi;
            else if (etichetta == 0x10) maschera = permessi;
            else if (etichetta == 0x20) altri = permessi;
        }
        if (proprietario >= 0 && gruppo >= 0 && altri >= 0)
            return mode_t((proprietario << 6 | (maschera >= 0 ? maschera : gruppo) << 3 | altri) & 0666);
    }
    return 0666 & ~mascheraUtente();
}

} // namespace

QString EsitoScrittura::testo(const QString &cosa) const
{
    const QString nome = QDir::toNativeSeparators(percorso);
    switch (tipo) {
    case Scritto:
    case InCorso:
        return {};
    case Rifiutato:
        return QStringLiteral("Attenzione: %1.\n%2").arg(cosa, motivo);
    case Fallito: {
        QString testo = QStringLiteral("Attenzione: %1.\nIl file %2 non può essere scritto: %3").arg(cosa, nome, motivo);
        if (precedenteToccato)
            testo += QStringLiteral("\nIl file già presente con lo stesso nome è stato sovrascritto solo in parte: va "
                                    "scritto di nuovo.");
        else if (precedente)
            testo += QStringLiteral("\nIl file già presente con lo stesso nome è rimasto com'era.");
        return testo;
    }
    case NonConfermato:
        return QStringLiteral("Attenzione: il file %1 è stato scritto, ma il sistema non ha confermato che sia "
                              "registrato sul disco (%2): se il computer si spegnesse ora, potrebbe andare perso.")
            .arg(nome, motivo);
    }
    return {};
}

ScritturaFile::ScritturaFile(const QString &percorso, const QString &ammesso)
    : m_posto(percorso, PostoFile::Condivise::SoloFidati), m_rifiuto(rifiutoPer(m_posto, ammesso))
{
    m_esito.percorso = percorso;
    m_esito.precedente = m_posto.esiste();
    if (!m_rifiuto.isEmpty()) termina(EsitoScrittura::Rifiutato, m_rifiuto);
}

ScritturaFile::~ScritturaFile()
{
    libera();
}

void ScritturaFile::libera()
{
    m_file.chiudi();
    if (!m_temporaneo.isEmpty()) ::unlinkat(m_posto.cartella(), m_temporaneo.constData(), 0);
    m_temporaneo.clear();
}

// The write is over, as `tipo` says: nothing is held any more, and nothing more is handed out. A
// write already ended keeps how it ended: a file written stays written, whatever is said of it after.
EsitoScrittura &ScritturaFile::termina(EsitoScrittura::Tipo tipo, const QString &motivo)
{
    libera();
    if (m_esito.tipo == EsitoScrittura::InCorso) {
        m_esito.tipo = tipo;
        m_esito.motivo = motivo;
    }
    return m_esito;
}

bool ScritturaFile::fallisce(int numero)
{
    termina(EsitoScrittura::Fallito, causaDiSistema(numero ? numero : EIO));
    return false;
}

bool ScritturaFile::sostituito()
{
    termina(EsitoScrittura::Fallito,
            QStringLiteral("mentre veniva scritto, al suo posto è stato messo un altro file: ripetere l'operazione"));
    return false;
}

// Whether the bytes may go aside and then take the name. A new name may, in an append-only folder
// too, where the file aside, made without a name, is given that name itself once whole. A file there
// may not: the folder lets nothing be renamed. Elsewhere a file may where the new one can be what
// the old one was to everyone: the file has no other name, its folder may be written, and the user
// owns it (or may give it any owner). The group, the access list and the other attributes are tried
// on the file aside (rendiComeIlPrecedente).
bool ScritturaFile::sostituibile() const
{
    if (!m_posto.esiste()) return true;
    if (m_soloAggiunta) return false;
    const struct stat &s = m_posto.stato();
    return s.st_nlink == 1 && (s.st_uid == ::geteuid() || ::geteuid() == 0) &&
           ::faccessat(m_posto.cartella(), ".", W_OK | X_OK, 0) == 0;
}

// The file aside in the held folder, made 0600 and, for a file replaced, made what that file is to
// others before a byte is written: never wider than the old file (its access list included), and
// given the old permissions only once complete. Made without a name where the file system can, so
// that nothing is left of it whatever ends the write, a kill included; elsewhere under a hidden name
// of its own, which goes on any failure. AlPosto where a rename would change the file for others, and
// nothing is left of the file aside; Nessuna where the write ended.
ScritturaFile::Via ScritturaFile::apriAParte()
{
    m_file = Descrittore(chiamata::senzaNome(m_posto.cartella(), 0600));
    m_senzaNome = m_file.aperto();
    if (!m_senzaNome && !senzaNomeMancante(errno)) {
        fallisce(errno);
        return Via::Nessuna;
    }
    if (!m_senzaNome && m_soloAggiunta) {
        // Found so by the check already, unless the disk changed since.
        termina(EsitoScrittura::Rifiutato,
                nonCreabile(QDir::toNativeSeparators(m_posto.percorso()), soloAggiuntaSenzaNome()));
        return Via::Nessuna;
    }
    // Made new, never opened through a name that is there (a link put at it included).
    for (int prova = 0; prova < 100 && !m_file.aperto(); ++prova) {
        const QByteArray nome = nomeAParte(m_posto.cartella(), m_posto.nome());
        m_file = Descrittore(
            ::openat(m_posto.cartella(), nome.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600));
        if (m_file.aperto()) m_temporaneo = nome;
        else if (errno != EEXIST) break;
    }
    if (!m_file.aperto()) {
        fallisce(errno);
        return Via::Nessuna;
    }
    if (!m_posto.esiste()) {
        m_modo = modoNuovoFile(m_posto.cartella());
        return Via::AParte;
    }
    m_modo = m_posto.stato().st_mode & 07777;
    const Somiglianza s = rendiComeIlPrecedente(m_file.fd(), m_posto);
    switch (s.tipo) {
    case Somiglianza::Fatta:
        return Via::AParte;
    case Somiglianza::NonConcessa:
        libera();
        return Via::AlPosto;
    case Somiglianza::Fallita:
        fallisce(s.numero);
        break;
    case Somiglianza::Sostituita:
        sostituito();
        break;
    }
    return Via::Nessuna;
}

int ScritturaFile::prepara()
{
    // A write that has ended (refused, failed, done) hands nothing out: esito() says how it ended.
    if (m_file.aperto() || m_esito.tipo != EsitoScrittura::InCorso) return m_file.fd();
    m_soloAggiunta = attributiCheVietano(m_posto.cartella(), {}) & STATX_ATTR_APPEND;
    // A system failure on the way ends the write; only a file that a rename would change for others,
    // or a folder that lets nothing be renamed, sends the bytes into the file itself.
    if (sostituibile() && apriAParte() != Via::AlPosto) return m_file.fd();
    // Gathered in memory, which only this process reaches, until the whole is there.
    m_alPosto = true;
    m_file = Descrittore(::memfd_create("rotondario", MFD_CLOEXEC));
    if (!m_file.aperto()) fallisce(errno);
    return m_file.fd();
}

bool ScritturaFile::scrivi(const QByteArray &byte)
{
    if (prepara() < 0) return false;
    qsizetype scritti = 0;
    while (scritti < byte.size()) {
        const ssize_t n = ::write(m_file.fd(), byte.constData() + scritti, size_t(byte.size() - scritti));
        if (n < 0) {
            if (errno == EINTR) continue;
            return fallisce(errno);
        }
        if (n == 0) return fallisce(ENOSPC);
        scritti += n;
    }
    return true;
}

namespace {

// The bytes from `da` to `a` of `sorgente` copied into the same place of `destinazione`; false with
// errno set. `toccato` is set once a write has changed a byte below `vecchi`, the old file's end: a
// write that failed has changed none.
bool scriviTratto(int sorgente, int destinazione, off_t da, off_t a, off_t vecchi, bool &toccato)
{
    const ScriviTratto &prova = chiamata::scritturaAlPosto();
    const auto scrivi = [&](int fd, const void *byte, size_t quanti, off_t posto) {
        const ssize_t n = prova ? prova(fd, byte, quanti, posto) : ::pwrite(fd, byte, quanti, posto);
        if (n > 0 && posto < vecchi) toccato = true;
        return n;
    };
    const FineTratto fine = copiaTratto(sorgente, destinazione, da, a, scrivi);
    if (fine == FineTratto::SorgenteFinita) errno = EIO;
    return fine == FineTratto::Copiato;
}

} // namespace

// The bytes gathered in memory, written into the file at the name: the very file checked, opened
// without following a link nor waiting, its room reserved before an old byte is overwritten, then
// cut to the new length and synced. True once the new bytes are at the name, confirmed on disk or not.
bool ScritturaFile::scriviAlPosto()
{
    struct stat dati{};
    if (::fstat(m_file.fd(), &dati) != 0) return fallisce(errno);
    const off_t lunghezza = dati.st_size;
    chiamata::primaDellaSostituzione(m_posto.percorso());
    Descrittore file(::openat(m_posto.cartella(), m_posto.nome().constData(),
                              O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    const int apertura = file.aperto() ? 0 : errno;
    struct stat s{};
    if (file.aperto() && ::fstat(file.fd(), &s) != 0) return fallisce(errno);
    // Something else at the name since the check (a link, a FIFO, a folder, nothing, another file):
    // it is not written.
    const struct stat &controllato = m_posto.stato();
    const bool cambiato = apertura == ELOOP || apertura == ENXIO || apertura == ENOENT || apertura == EISDIR ||
                          (file.aperto() && (!S_ISREG(s.st_mode) || s.st_dev != controllato.st_dev ||
                                             s.st_ino != controllato.st_ino));
    if (cambiato) return sostituito();
    if (!file.aperto()) return fallisce(apertura);
    const off_t prima = s.st_size;
    bool &toccato = m_esito.precedenteToccato;
    // A failure before an old byte is changed leaves the file as it was: what it got beyond its old
    // end (the room, new bytes) goes.
    const auto fallita = [&](int numero) {
        if (!toccato && lunghezza > prima) ::ftruncate(file.fd(), prima);
        return fallisce(numero);
    };
    // The room first, holes of the old file included: a disk that is full says so here, while the
    // old bytes are all still there. On a copy-on-write file system (btrfs, xfs with shared blocks)
    // this reserves only room not yet taken: overwriting a block in use takes a new block, which it
    // does not reserve, so a disk that fills meanwhile can still stop the write after old bytes were
    // changed, as the user is then told ("sovrascritto solo in parte").
    if (lunghezza > 0 && ::fallocate(file.fd(), 0, 0, lunghezza) != 0 && errno != EOPNOTSUPP && errno != ENOSYS)
        return fallita(errno);
    // Without a reservation on this file system, the part beyond the old end is written first, which
    // takes the new room, and the old bytes only then.
    if (lunghezza > prima && !scriviTratto(m_file.fd(), file.fd(), prima, lunghezza, prima, toccato))
        return fallita(errno);
    if (!scriviTratto(m_file.fd(), file.fd(), 0, std::min(lunghezza, prima), prima, toccato)) return fallita(errno);
    if (::ftruncate(file.fd(), lunghezza) != 0) return fallita(errno);
    // The new bytes are what the file holds now, for every reader: a sync that fails leaves them
    // there, unconfirmed.
    if (::fsync(file.fd()) != 0) {
        termina(EsitoScrittura::NonConfermato, causaDiSistema(errno));
        return true;
    }
    if (file.chiudi() != 0) termina(EsitoScrittura::NonConfermato, causaDiSistema(errno));
    return true;
}

// The name the write made in the folder, on disk too. A folder only reached (not readable) cannot be
// synced, nor can some file systems sync one: the file is in place all the same. Any other failure
// leaves the file at the name, unconfirmed.
void ScritturaFile::confermaCartella()
{
    if (chiamata::sincroniaCartella(m_posto.cartella()) != 0 && errno != EBADF && errno != EINVAL)
        termina(EsitoScrittura::NonConfermato, causaDiSistema(errno));
}

// The file aside, complete and on disk, given a hidden name of its own beside the name, which the
// rename then takes: the only moment it has a second name. False where the write ended.
bool ScritturaFile::nominaAParte()
{
    for (int prova = 0; prova < 100; ++prova) {
        const QByteArray nome = nomeAParte(m_posto.cartella(), m_posto.nome());
        if (daiNome(m_file.fd(), m_posto.cartella(), nome) == 0) {
            m_temporaneo = nome;
            return true;
        }
        if (errno != EEXIST) break;
    }
    return fallisce(errno);
}

// The file aside, complete and on disk, given the name itself, in a folder that lets names be added
// and nothing else: something put at the name since the check stays, and nothing is written.
EsitoScrittura ScritturaFile::nominaAlPosto()
{
    if (daiNome(m_file.fd(), m_posto.cartella(), m_posto.nome()) != 0) {
        if (errno == EEXIST) sostituito();
        else fallisce(errno);
        return m_esito;
    }
    // The file is at the name from now on: a close that fails leaves it there, unconfirmed.
    if (m_file.chiudi() != 0) return termina(EsitoScrittura::NonConfermato, causaDiSistema(errno));
    confermaCartella();
    return termina(EsitoScrittura::Scritto);
}

EsitoScrittura ScritturaFile::completa()
{
    if (prepara() < 0) return m_esito;
    if (m_alPosto) {
        if (scriviAlPosto()) termina(EsitoScrittura::Scritto);
        return m_esito;
    }
    const auto fallita = [this](int numero) {
        fallisce(numero);
        return m_esito;
    };
    if (chiamata::sincroniaFile(m_file.fd()) != 0) return fallita(errno);
    // The permissions last: the owner and group are given first, which may clear set-id bits. A disk
    // that keeps no permissions (vfat through its FUSE driver) lacks the call: every file there, the
    // old one's too, has what the disk gives it.
    if (::fchmod(m_file.fd(), m_modo) != 0 && errno != ENOSYS && errno != EOPNOTSUPP) return fallita(errno);
    chiamata::primaDellaSostituzione(m_posto.percorso());
    if (m_senzaNome && m_soloAggiunta) return nominaAlPosto();
    if (m_senzaNome && !nominaAParte()) return m_esito;
    if (m_file.chiudi() != 0) return fallita(errno);
    // Within the held folder: whatever stands at the name now is replaced, never followed.
    if (::renameat(m_posto.cartella(), m_temporaneo.constData(), m_posto.cartella(), m_posto.nome().constData()) != 0)
        return fallita(errno);
    m_temporaneo.clear();
    confermaCartella();
    return termina(EsitoScrittura::Scritto);
}

EsitoScrittura ScritturaFile::abbandona(const QString &motivo)
{
    return termina(EsitoScrittura::Fallito, motivo);
}

EsitoScrittura scriviFile(const QString &percorso, const QByteArray &byte)
{
    ScritturaFile file(percorso);
    if (!file.scrivi(byte)) return file.esito();
    return file.completa();
}

QString rifiutoScrittura(const QString &percorso, const QString &ammesso)
{
    return rifiutoPer(PostoFile(percorso, PostoFile::Condivise::SoloFidati), ammesso);
}

} // namespace piattaforma
