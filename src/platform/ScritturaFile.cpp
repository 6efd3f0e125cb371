#include "platform/ScritturaFile.h"
#include "platform/FileProtetti.h"
#include "platform/CauseDiSistema.h"

#include <QDir>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace piattaforma {

namespace {

std::function<void(const QString &)> primaDellaSostituzione;

// Why a resolved name may not be written; empty when it may.
QString rifiutoPer(const PostoFile &posto, const QString &ammesso)
{
    const QString nome = QDir::toNativeSeparators(posto.percorso());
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

ScritturaFile::ScritturaFile(const QString &percorso, const QString &ammesso)
    : m_posto(percorso), m_rifiuto(rifiutoPer(m_posto, ammesso))
{
    m_errore = m_rifiuto;
}

ScritturaFile::~ScritturaFile()
{
    if (m_fd >= 0) ::close(m_fd);
    if (!m_temporaneo.isEmpty()) ::unlinkat(m_posto.cartella(), m_temporaneo.constData(), 0);
}

bool ScritturaFile::fallisce(int numero)
{
    m_errore = causaDiSistema(numero ? numero : EIO);
    return false;
}

int ScritturaFile::prepara()
{
    if (m_fd >= 0) return m_fd;
    if (!m_rifiuto.isEmpty()) {
        m_errore = m_rifiuto;
        return -1;
    }
    // A file the user keeps from being written is not replaced either.
    if (m_posto.esiste() && ::faccessat(m_posto.cartella(), m_posto.nome().constData(), W_OK, 0) != 0) {
        fallisce(errno);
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

bool ScritturaFile::completa()
{
    if (prepara() < 0) return false;
    if (::fsync(m_fd) != 0) return fallisce(errno);
    // A file replaced keeps its permissions; a new one has those the user's mask leaves.
    if (m_posto.esiste() && ::fchmod(m_fd, m_posto.stato().st_mode & 07777) != 0) return fallisce(errno);
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0) return fallisce(errno);
    if (primaDellaSostituzione) primaDellaSostituzione(m_posto.percorso());
    // Within the held folder: whatever stands at the name now is replaced, never followed.
    if (::renameat(m_posto.cartella(), m_temporaneo.constData(), m_posto.cartella(), m_posto.nome().constData()) != 0)
        return fallisce(errno);
    m_temporaneo.clear();
    // The new name in the folder on disk too. A folder only reached (not readable) cannot be
    // synced, nor can some file systems sync one: the file is in place all the same.
    if (::fsync(m_posto.cartella()) != 0 && errno != EBADF && errno != EINVAL) return fallisce(errno);
    return true;
}

bool scriviFile(const QString &percorso, const QByteArray &byte, QString *errore)
{
    ScritturaFile file(percorso);
    if (file.scrivi(byte) && file.completa()) return true;
    if (errore) *errore = file.errore();
    return false;
}

bool rifiutoNominato(const QString &motivo, const QString &percorso)
{
    // Every refusal starts with the name, as the user gave it.
    return motivo.startsWith(QDir::toNativeSeparators(percorso) + u' ');
}

QString rifiutoScrittura(const QString &percorso, const QString &ammesso)
{
    return rifiutoPer(PostoFile(percorso), ammesso);
}

void impostaPrimaDellaSostituzione(std::function<void(const QString &)> prova)
{
    primaDellaSostituzione = std::move(prova);
}

} // namespace piattaforma
