#include "platform/ScritturaFile.h"
#include "platform/FileAperti.h"
#include "platform/MotiviErrore.h"

#include <QDir>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace piattaforma {

namespace {

std::function<void(const QString &)> primaDellaSostituzione;
std::function<int(int)> sincroniaCartella;

// Why a resolved name may not be written; empty when it may.
QString rifiutoPer(const PostoFile &posto, const QString &ammesso)
{
    const QString nome = QDir::toNativeSeparators(posto.percorso());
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
    // What the system will not let this user write, told while the name can still be changed: a
    // file the user may not write (read-only storage included), a new name in a folder where the
    // user may not make files. A file the user may write is written, in place where its folder
    // may not be written.
    if (posto.esiste()) {
        if (::faccessat(posto.cartella(), posto.nome().constData(), W_OK, 0) != 0)
            return QStringLiteral("%1 non può essere scritto (%2): scegliere un altro file").arg(nome, causaDiSistema(errno));
    } else if (::faccessat(posto.cartella(), ".", W_OK | X_OK, 0) != 0) {
        return QStringLiteral("%1 non può essere creato nella sua cartella (%2): scegliere un altro file")
            .arg(nome, causaDiSistema(errno));
    }
    return {};
}

// A name of the file aside that no one else uses: hidden, beside the file it becomes.
QByteArray nomeAParte(const QByteArray &nome)
{
    static const char cifre[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray a = '.' + nome.left(200) + '.';
    for (int i = 0; i < 8; ++i) a += cifre[QRandomGenerator::global()->bounded(36)];
    return a;
}

} // namespace

QString EsitoScrittura::testo(const QString &cosa) const
{
    const QString nome = QDir::toNativeSeparators(percorso);
    switch (tipo) {
    case Scritto:
        return {};
    case Rifiutato:
        return QStringLiteral("Attenzione: %1.\n%2").arg(cosa, motivo);
    case Fallito:
        return QStringLiteral("Attenzione: %1.\nIl file %2 non può essere scritto: %3").arg(cosa, nome, motivo) +
               (precedente ? QStringLiteral("\nIl file già presente con lo stesso nome è rimasto com'era.") : QString());
    case NonConfermato:
        return QStringLiteral("Attenzione: il file %1 è stato scritto, ma il sistema non ha confermato che sia "
                              "registrato sul disco (%2): se il computer si spegnesse ora, potrebbe andare perso.")
            .arg(nome, motivo);
    }
    return {};
}

ScritturaFile::ScritturaFile(const QString &percorso, const QString &ammesso)
    : m_posto(percorso), m_rifiuto(rifiutoPer(m_posto, ammesso))
{
    m_esito.percorso = percorso;
    m_esito.precedente = m_posto.esiste();
    if (!m_rifiuto.isEmpty()) termina(EsitoScrittura::Rifiutato, m_rifiuto);
}

ScritturaFile::~ScritturaFile()
{
    if (m_fd >= 0) ::close(m_fd);
    if (!m_temporaneo.isEmpty()) ::unlinkat(m_posto.cartella(), m_temporaneo.constData(), 0);
}

EsitoScrittura &ScritturaFile::termina(EsitoScrittura::Tipo tipo, const QString &motivo)
{
    m_esito.tipo = tipo;
    m_esito.motivo = motivo;
    return m_esito;
}

bool ScritturaFile::fallisce(int numero)
{
    termina(EsitoScrittura::Fallito, causaDiSistema(numero ? numero : EIO));
    return false;
}

int ScritturaFile::prepara()
{
    if (m_fd >= 0) return m_fd;
    if (!m_rifiuto.isEmpty()) {
        termina(EsitoScrittura::Rifiutato, m_rifiuto);
        return -1;
    }
    // Made new, never opened through a name that is there (a link put at it included).
    for (int prova = 0; prova < 100; ++prova) {
        const QByteArray nome = nomeAParte(m_posto.nome());
        m_fd = ::openat(m_posto.cartella(), nome.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (m_fd >= 0) {
            m_temporaneo = nome;
            return m_fd;
        }
        if (errno != EEXIST) break;
    }
    fallisce(errno);
    return -1;
}

bool ScritturaFile::scrivi(const QByteArray &byte)
{
    if (prepara() < 0) return false;
    qsizetype scritti = 0;
    while (scritti < byte.size()) {
        const ssize_t n = ::write(m_fd, byte.constData() + scritti, size_t(byte.size() - scritti));
        if (n < 0) {
            if (errno == EINTR) continue;
            return fallisce(errno);
        }
        if (n == 0) return fallisce(ENOSPC);
        scritti += n;
    }
    return true;
}

EsitoScrittura ScritturaFile::completa()
{
    if (prepara() < 0) return m_esito;
    const auto fallita = [this](int numero) {
        fallisce(numero);
        return m_esito;
    };
    if (::fsync(m_fd) != 0) return fallita(errno);
    // A file replaced keeps its permissions; a new one has those the user's mask leaves.
    if (m_posto.esiste() && ::fchmod(m_fd, m_posto.stato().st_mode & 07777) != 0) return fallita(errno);
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0) return fallita(errno);
    if (primaDellaSostituzione) primaDellaSostituzione(m_posto.percorso());
    // Within the held folder: whatever stands at the name now is replaced, never followed.
    if (::renameat(m_posto.cartella(), m_temporaneo.constData(), m_posto.cartella(), m_posto.nome().constData()) != 0)
        return fallita(errno);
    m_temporaneo.clear();
    // The new name in the folder on disk too. A folder only reached (not readable) cannot be
    // synced, nor can some file systems sync one: the file is in place all the same. Any other
    // failure leaves the file at the name, unconfirmed.
    const int sincronia = sincroniaCartella ? sincroniaCartella(m_posto.cartella()) : ::fsync(m_posto.cartella());
    if (sincronia != 0 && errno != EBADF && errno != EINVAL)
        return termina(EsitoScrittura::NonConfermato, causaDiSistema(errno));
    return termina(EsitoScrittura::Scritto);
}

EsitoScrittura ScritturaFile::abbandona(const QString &motivo)
{
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
    if (!m_temporaneo.isEmpty()) ::unlinkat(m_posto.cartella(), m_temporaneo.constData(), 0);
    m_temporaneo.clear();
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
    return rifiutoPer(PostoFile(percorso), ammesso);
}

void impostaPrimaDellaSostituzione(std::function<void(const QString &)> prova)
{
    primaDellaSostituzione = std::move(prova);
}

void impostaSincroniaCartella(std::function<int(int)> sincronizza)
{
    sincroniaCartella = std::move(sincronizza);
}

} // namespace piattaforma
