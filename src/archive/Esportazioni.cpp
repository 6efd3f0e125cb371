/*
 * Writes the in-memory archive in three file layouts. recordDati, testoDati32 and rigaNazionale
 * each build the bytes of one draw. Each writer hands one of them, through a lambda, to
 * scriviEstrazioni, which walks every draw, reports progress and gives the whole buffer to
 * scriviFile in a single call.
 */
#include "archive/Esportazioni.h"
#include "core/Programma.h"
#include <QDir>
#include <QFile>

using namespace piattaforma;

namespace {
void aggiungiIntero16(QByteArray &b, int valore)
{
    // The int is cut to 16 bits in two's complement, so -1 gives 0xFFFF. Putting the low byte
    // first makes the value little-endian.
    const auto v = quint16(qint16(valore));
    b.append(char(v & 0xFF));
    b.append(char(v >> 8));
}

// A number with at least two digits: 7 "07", 0 "00", 100 "100".
void aggiungiDueCifre(QByteArray &b, int n)
{
    // Only 0 to 9 are padded: a negative number such as -3 stays "-3".
    if (n >= 0 && n < 10) b.append('0');
    b.append(QByteArray::number(n));
}

// The 100 digits of the ten classic wheels, Bari .. Venezia, positions 1 to 5.
void aggiungiCifreClassiche(QByteArray &b, const ArchivioEstrazioni &a, int e)
{
    for (int r = BA; r <= VE; ++r)
        for (int p = 1; p <= 5; ++p) aggiungiDueCifre(b, a.numero(e, r, p));
}

// Writes the bytes of every draw, 1 to the last, through the program's one writer, which puts them
// at the name only once complete, so a failure (a full disk) leaves the old file as it was.
EsitoScrittura scriviEstrazioni(const QString &percorso, const ArchivioEstrazioni &a,
                                const AvanzamentoEsportazione &avanzamento,
                                const std::function<void(QByteArray &, int)> &contenuto)
{
    const int n = a.numeroEstrazioni();
    if (avanzamento.massimo) avanzamento.massimo(n);
    QByteArray byte;   // a full archive is about a megabyte
    byte.reserve(qsizetype(n) * 116);
    for (int i = 1; i <= n; ++i) {
        // Progress is reported on every tenth draw only: with 25 draws, valore gets 10 and 20,
        // never 25.
        if (i % 10 == 0 && avanzamento.valore) avanzamento.valore(i);
        contenuto(byte, i);
    }
    // Nothing reaches the disk until every draw is in the buffer; scriviFile's result is returned
    // as it stands.
    return scriviFile(percorso, byte);
}
}

QByteArray recordDati(const ArchivioEstrazioni &a, int e)
{
    QByteArray b;
    b.reserve(LunghezzaRecordDati);
    const QString data = a.data(e);
    // The date is read by fixed positions of "DD/MM/YYYY", and characters 8-9 give a two-digit
    // year: "05/03/2021" writes 5, 3 and 21.
    aggiungiIntero16(b, data.mid(0, 2).toInt());
    aggiungiIntero16(b, data.mid(3, 2).toInt());
    aggiungiIntero16(b, data.mid(8, 2).toInt());
    aggiungiCifreClassiche(b, a, e);
    aggiungiIntero16(b, a.progressivoMese(e));
    aggiungiIntero16(b, a.progressivoAnno(e));
    return b;
}

QString testoDati32(const ArchivioEstrazioni &a, int e)
{
    QByteArray b;
    b.reserve(112);
    aggiungiCifreClassiche(b, a, e);
    const QString data = a.data(e);
    // The date is reordered to YYMMDD: "05/03/2021" gives "210305".
    b.append((data.mid(8, 2) + data.mid(3, 2) + data.mid(0, 2)).toLatin1());
    aggiungiDueCifre(b, a.progressivoMese(e));
    aggiungiDueCifre(b, a.progressivoAnno(e));
    return QString::fromLatin1(b);
}

QString rigaNazionale(const ArchivioEstrazioni &a, int e)
{
    const int primo = a.numero(e, NZ, 1);
    // A draw whose first Nazionale number is outside 1 to 90 gives an empty line, which
    // scriviNazionale leaves out, so the indexes in the file can skip.
    if (primo < 1 || primo > 90) return {};
    // The draw index is padded to five digits (1 gives "00001"); a longer index keeps all its
    // digits.
    QByteArray b = QByteArray::number(e).rightJustified(5, '0');
    b.append('-');
    for (int p = 1; p <= 5; ++p) aggiungiDueCifre(b, a.numero(e, NZ, p));
    return QString::fromLatin1(b);
}

EsitoScrittura scriviDatiIII(const QString &percorso, const ArchivioEstrazioni &a,
                             const AvanzamentoEsportazione &avanzamento)
{
    return scriviEstrazioni(percorso, a, avanzamento,
                            [&](QByteArray &b, int i) { b.append(recordDati(a, i)); });
}

EsitoScrittura scriviDati32(const QString &percorso, const ArchivioEstrazioni &a,
                            const AvanzamentoEsportazione &avanzamento)
{
    return scriviEstrazioni(percorso, a, avanzamento, [&](QByteArray &b, int i) {
        b.append('"');
        b.append(testoDati32(a, i).toLatin1());
        // Each line is quoted and ends with CR LF.
        b.append("\"\r\n");
    });
}

EsitoScrittura scriviNazionale(const QString &percorso, const ArchivioEstrazioni &a,
                               const AvanzamentoEsportazione &avanzamento)
{
    return scriviEstrazioni(percorso, a, avanzamento, [&](QByteArray &b, int i) {
        const QString riga = rigaNazionale(a, i);
        if (!riga.isEmpty()) b.append(riga.toLatin1()).append("\r\n");
    });
}

QString percorsoDati32Predefinito()
{
    return QDir::home().filePath(QStringLiteral("MRGT3/DATI32.III"));
}

QString percorsoDati32()
{
    const std::optional<QString> p = leggiParametro(QLatin1String(ParametroPercorsoDati32));
    // A missing, empty or blank setting falls back to the default; a set path is returned
    // untrimmed.
    return (p && !p->trimmed().isEmpty()) ? *p : percorsoDati32Predefinito();
}
