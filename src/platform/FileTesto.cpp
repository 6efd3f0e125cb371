#include "platform/FileTesto.h"
#include "platform/MotiviErrore.h"
#include "platform/PostoFile.h"

#include <QDir>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace piattaforma {

namespace {

// Windows-1252 differs from Latin-1 only in 0x80-0x9F; the five unused codes map to themselves.
const char16_t tabella80[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char codifica(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return char(c);
    for (int i = 0; i < 32; ++i)
        if (tabella80[i] == c)
            return char(0x80 + i);
    return '?';
}

QString troppoGrande(const QString &percorso, qint64 massimo)
{
    const qint64 mega = 1024 * 1024;
    const QString misura = massimo >= mega ? QStringLiteral("%1 MB").arg(massimo / mega)
                                           : QStringLiteral("%1 byte").arg(massimo);
    return QStringLiteral("Il file %1 supera i %2: non viene letto.").arg(percorso, misura);
}

// Why a file of this kind and size is not read; empty when it may be.
QString rifiuto(const QString &percorso, const struct stat &s, qint64 massimo)
{
    if (!S_ISREG(s.st_mode))
        return QStringLiteral("Il percorso %1 non è un file ma %2: non viene letto.").arg(percorso, tipoDiFile(s.st_mode));
    if (s.st_size > massimo) return troppoGrande(percorso, massimo);
    return {};
}

} // namespace

QByteArray codificaWindows1252(const QString &testo)
{
    QByteArray byte;
    byte.reserve(testo.size());
    for (const QChar c : testo)
        byte.append(codifica(c.unicode()));
    return byte;
}

QString decodificaWindows1252(const QByteArray &byte)
{
    QString testo;
    testo.reserve(byte.size());
    for (const char b : byte) {
        const auto u = static_cast<unsigned char>(b);
        testo.append(u >= 0x80 && u < 0xA0 ? QChar(tabella80[u - 0x80]) : QChar(u));
    }
    return testo;
}

EsitoScrittura scriviFileTesto(const QString &percorso, const QStringList &righe)
{
    QByteArray byte;
    for (const QString &r : righe)
        byte += codificaWindows1252(r) + "\r\n";
    return scriviFile(percorso, byte);
}

std::optional<QStringList> leggiFileTesto(const QString &percorso, QString *errore)
{
    // The program's text files are small: a bound far above them keeps a device or a FIFO given
    // for one from being read for ever.
    const std::optional<QByteArray> letti = leggiFileLimitato(percorso, 64 * 1024 * 1024, errore);
    if (!letti) return std::nullopt;
    const QByteArray &byte = *letti;
    QStringList righe;
    qsizetype inizio = 0;
    const qsizetype n = byte.size();
    while (inizio < n) {
        qsizetype fine = inizio;
        while (fine < n && byte[fine] != '\n' && byte[fine] != '\r') ++fine;
        righe << decodificaWindows1252(byte.mid(inizio, fine - inizio));
        inizio = fine + 1;
        if (fine + 1 < n && byte[fine] == '\r' && byte[fine + 1] == '\n') ++inizio;
    }
    return righe;
}

std::optional<QByteArray> leggiFileLimitato(const QString &percorso, qint64 massimo, QString *errore)
{
    const auto fallito = [&](const QString &motivo) {
        if (errore) *errore = motivo;
        return std::optional<QByteArray>();
    };
    const auto nonLeggibile = [&](int numero) {
        return fallito(QStringLiteral("Impossibile leggere il file %1: %2").arg(percorso, causaDiSistema(numero)));
    };
    // Looked at where the name leads first, without opening it: opening a FIFO waits for a writer,
    // opening a device may do what the device does on an open.
    const PostoFile posto(percorso);
    if (!posto.raggiunto()) return nonLeggibile(posto.errore());
    if (!posto.esiste()) return nonLeggibile(ENOENT);
    struct stat s = posto.stato();
    if (const QString motivo = rifiuto(percorso, s, massimo); !motivo.isEmpty()) return fallito(motivo);
    // Opened at that place, not waiting, taking no terminal, following no link put there since;
    // what is opened is looked at again, should the name have been given to another file.
    const int fd = posto.apriInLettura();
    if (fd < 0) return nonLeggibile(errno);
    struct Chiudi { int fd; ~Chiudi() { ::close(fd); } } chiudi{fd};
    if (::fstat(fd, &s) != 0) return nonLeggibile(errno);
    if (const QString motivo = rifiuto(percorso, s, massimo); !motivo.isEmpty()) return fallito(motivo);
    // An ordinary file after all: its reads may wait as usual.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);

    // Room for the size the file gives and one byte more, which shows the end; a file whose size
    // says nothing gets room as it comes.
    const qint64 limite = massimo + 1;
    QByteArray byte(qsizetype(std::min<qint64>(s.st_size + 1, limite)), Qt::Uninitialized);
    qint64 letti = 0;
    while (letti < limite) {
        if (letti == byte.size())
            byte.resize(qsizetype(std::min<qint64>(std::max<qint64>(2 * letti, 64 * 1024), limite)));
        const ssize_t n = ::read(fd, byte.data() + letti, size_t(byte.size() - letti));
        if (n < 0) {
            if (errno == EINTR) continue;
            return nonLeggibile(errno);
        }
        if (n == 0) break;
        letti += n;
    }
    if (letti > massimo) return fallito(troppoGrande(percorso, massimo));
    byte.truncate(qsizetype(letti));
    return byte;
}

} // namespace piattaforma
