/*
 * Reads, checks and fetches the archive site's published text file. perOgniRecord splits a text
 * into comma-separated records, line by line; leggiTestoPubblicato and primoRecord are built on
 * it. rigaDaRecord cuts a record into a date and wheel fields at fixed offsets, and validaRiga
 * checks the result with dataValida, dataNelPeriodo, campoRuotaValido and numeroRipetuto.
 * hostArchivio and indirizzoFilePubblicato build the download address from a setting;
 * scaricaFilePubblicato downloads the file into a local copy, and leggiTestoFile reads a copy
 * back.
 */
#include "archive/FilePubblicato.h"
#include "core/Programma.h"
#include "platform/Download.h"
#include "platform/FileTesto.h"
#include "platform/ScritturaFile.h"
#include <QDate>
#include <QRegularExpression>

using namespace piattaforma;

const std::array<QString, NumeroRuote> NomiRuote = {
    QStringLiteral("Bari"),   QStringLiteral("Cagliari"), QStringLiteral("Firenze"),
    QStringLiteral("Genova"), QStringLiteral("Milano"),   QStringLiteral("Napoli"),
    QStringLiteral("Palermo"), QStringLiteral("Roma"),    QStringLiteral("Torino"),
    QStringLiteral("Venezia"), QStringLiteral("Nazionale")};

RigaPubblicata rigaDaRecord(const QString &record)
{
    RigaPubblicata r;
    r.data = record.left(10);
    for (int k = 0; k < NumeroRuote; ++k)
        r.ruote[k] = record.mid(11 + 15 * k, LunghezzaCampoRuota);
    // Any record shorter than 178 characters is marked not whole, whatever its fields hold.
    r.intera = record.size() >= LunghezzaRigaPubblicata;
    return r;
}

namespace {
// Calls `f` with each record of the text: the pieces between commas of each line. A line ends at
// CR LF, at LF alone or at CR alone, whichever system wrote the file.
template <typename F>
void perOgniRecord(const QString &testo, F &&f)
{
    qsizetype inizio = 0;
    const qsizetype n = testo.size();
    while (inizio < n) {
        qsizetype fine = inizio;
        while (fine < n && testo[fine] != QLatin1Char('\n') && testo[fine] != QLatin1Char('\r')) ++fine;
        const QStringView riga = QStringView(testo).mid(inizio, fine - inizio);
        for (QStringView pezzo : riga.split(QLatin1Char(',')))
            if (!f(pezzo)) return;
        // The scan steps past the line end, and a CR directly followed by LF counts as one end. An
        // LF followed by CR counts as two ends, so it yields an empty record.
        inizio = fine + 1;
        if (fine + 1 < n && testo[fine] == QLatin1Char('\r') && testo[fine + 1] == QLatin1Char('\n')) ++inizio;
    }
}
}

std::vector<RigaPubblicata> leggiTestoPubblicato(const QString &testo, bool ultimaRigaTroncata)
{
    std::vector<RigaPubblicata> righe;
    // The capacity is estimated at one record per full-length line, plus one.
    righe.reserve(size_t(testo.size() / LunghezzaRigaPubblicata + 1));
    perOgniRecord(testo, [&](QStringView record) {
        // Empty pieces, from blank lines or from two commas in a row, are dropped.
        if (!record.isEmpty()) righe.push_back(rigaDaRecord(record.toString()));
        return true;
    });
    // The download's flag wins over length: a cut last record that still reaches 178 characters is
    // marked incomplete.
    if (ultimaRigaTroncata && !righe.empty()) righe.back().intera = false;
    return righe;
}

QString primoRecord(const QString &testo)
{
    QString primo;
    perOgniRecord(testo, [&](QStringView record) {
        primo = record.toString();
        // The scan stops after the first record, so for an empty text primo stays empty.
        return false;
    });
    return primo;
}

bool primaRigaValida(const QString &testo)
{
    const QString primo = primoRecord(testo);
    // The check is case-sensitive: a 178-character first line ending in "PR" fails.
    return primo.size() == LunghezzaRigaPubblicata && primo.endsWith(QLatin1String("pr"));
}

// The date of a text of the form "DD/MM/YYYY" (digits checked), read digit by digit: every line of
// an update passes here, and parsing a date text costs more than the rest of the line's check.
static QDate dataDelTesto(const QString &testo)
{
    const auto numero = [&](int da, int cifre) {
        int n = 0;
        // No digit is checked here. Callers check the digit positions first, as dataValida does,
        // and validaRiga calls this only after dataValida.
        for (int i = da; i < da + cifre; ++i) n = n * 10 + (testo[i].unicode() - '0');
        return n;
    };
    // An impossible day such as 31/02 gives an invalid QDate, and dataValida relies on that.
    return QDate(numero(6, 4), numero(3, 2), numero(0, 2));
}

bool dataValida(const QString &testo)
{
    if (testo.size() != 10 || testo[2] != QLatin1Char('/') || testo[5] != QLatin1Char('/'))
        return false;
    for (int i : {0, 1, 3, 4, 6, 7, 8, 9})
        if (testo[i] < QLatin1Char('0') || testo[i] > QLatin1Char('9')) return false;
    // Shape and digits are checked first, then the calendar: "31/02/2020" passes the shape but
    // fails here.
    return dataDelTesto(testo).isValid();
}

bool dataNelPeriodo(const QDate &data, const QDate &oggi)
{
    // Both bounds are inclusive, so a draw dated oggi is in the period.
    return data.isValid() && data >= PrimaDataEstrazioni && data <= oggi;
}

int numeroRipetuto(const std::array<int, 5> &numeri)
{
    // Each position is compared with all earlier ones, and the first repeat found is returned: {5,
    // 7, 5, 7, 1} gives 5, found at p = 2. Zeros never match.
    for (int p = 1; p < 5; ++p)
        for (int q = 0; q < p; ++q)
            if (numeri[p] != 0 && numeri[p] == numeri[q]) return numeri[p];
    return 0;
}

// A wheel not drawn: its whole field blank.
static bool vuoto(const QString &campo)
{
    if (campo.size() != LunghezzaCampoRuota) return false;
    for (QChar c : campo)
        if (c != QLatin1Char(' ')) return false;
    return true;
}

static bool cifra(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

bool campoRuotaValido(const QString &campo)
{
    // A blank field is accepted before the digit checks, because an undrawn wheel holds no
    // numbers.
    if (vuoto(campo)) return true;
    if (campo.size() != LunghezzaCampoRuota) return false;
    for (int p = 0; p < 5; ++p) {
        const QChar a = campo[3 * p], b = campo[3 * p + 1];
        if (!cifra(a) || !cifra(b)) return false;
        const int n = (a.unicode() - '0') * 10 + (b.unicode() - '0');
        // "00" and "91" both fail here.
        if (n < 1 || n > 90) return false;
        // Any other character here is a file that is not the published one (another code page, a
        // stray byte): its numbers cannot be trusted.
        if (p < 4 && campo[3 * p + 2] != QLatin1Char(SeparatorePubblicato)) return false;
    }
    // Fourteen characters are exactly five pairs and four separators, so every position has been
    // checked.
    return true;
}

std::array<int, 5> numeriCampo(const QString &campo)
{
    std::array<int, 5> n{};
    // A pair that is not two digits stays 0, so a blank field gives five zeros, which
    // numeroRipetuto ignores. A short field stops at its last whole pair.
    for (int p = 0; p < 5 && 3 * p + 1 < campo.size(); ++p)
        if (cifra(campo[3 * p]) && cifra(campo[3 * p + 1]))
            n[p] = (campo[3 * p].unicode() - '0') * 10 + (campo[3 * p + 1].unicode() - '0');
    return n;
}

ValidazioneRiga validaRiga(const RigaPubblicata &riga, const QDate &oggi)
{
    ValidazioneRiga v;
    // The order of the checks decides which reason is reported: a bad date wins over a short line,
    // and a short line over a date out of period.
    if (!dataValida(riga.data)) {
        v.motivo = ValidazioneRiga::DataErrata;
        return v;
    }
    if (!riga.intera) {
        v.motivo = ValidazioneRiga::RigaIncompleta;
        return v;
    }
    if (const QDate data = dataDelTesto(riga.data); !dataNelPeriodo(data, oggi)) {
        // An invalid date cannot reach here, so an out-of-period date is either before 1871-01-01
        // or after oggi.
        v.motivo = data > oggi ? ValidazioneRiga::DataFutura : ValidazioneRiga::DataFuoriPeriodo;
        return v;
    }
    bool qualcunaEstratta = false;
    for (int k = 0; k < NumeroRuote; ++k) {
        if (!campoRuotaValido(riga.ruote[k])) {
            v.motivo = ValidazioneRiga::RuotaErrata;
            v.ruota = k;
            return v;
        }
        // Blank wheels pass but do not count as drawn; if all eleven are blank, the result is
        // NessunaRuota.
        if (vuoto(riga.ruote[k])) continue;
        if (const int doppio = numeroRipetuto(numeriCampo(riga.ruote[k]))) {
            v.motivo = ValidazioneRiga::NumeroRipetuto;
            v.ruota = k;
            v.numero = doppio;
            return v;
        }
        qualcunaEstratta = true;
    }
    if (!qualcunaEstratta) v.motivo = ValidazioneRiga::NessunaRuota;
    return v;
}

QString hostArchivio()
{
    const std::optional<QString> h = leggiParametro(QLatin1String(ParametroHostArchivio));
    // The setting is used trimmed; one holding only spaces falls back to the default host.
    return (h && !h->trimmed().isEmpty()) ? h->trimmed() : QString::fromLatin1(HostArchivioPredefinito);
}

QUrl indirizzoFilePubblicato(const QString &host)
{
    static const QRegularExpression nomeEPorta(
        QStringLiteral("^([A-Za-z0-9]([A-Za-z0-9.-]*[A-Za-z0-9])?|\\[[0-9A-Fa-f:.]+\\])(:([0-9]{1,5}))?$"));
    const QRegularExpressionMatch m = nomeEPorta.match(host.trimmed());
    if (!m.hasMatch()) return QUrl();
    QUrl u;
    u.setScheme(QStringLiteral("http"));
    u.setHost(m.captured(1));
    if (m.hasCaptured(4)) {
        const int porta = m.captured(4).toInt();
        // Five digits allow up to 99999, so the range is checked here: "host:0" and "host:70000"
        // both give an invalid URL.
        if (porta < 1 || porta > 65535) return QUrl();
        u.setPort(porta);
    }
    u.setPath(QLatin1String(PercorsoFilePubblicato));
    // If QUrl still rejects the result, an empty QUrl is returned rather than a half-valid one.
    return u.isValid() ? u : QUrl();
}

bool scaricaFilePubblicato(const QUrl &indirizzo, const QString &copiaLocale, QString *errore,
                           bool *ultimaRigaTroncata, EsitoScrittura *copia)
{
    if (!indirizzo.isValid()) {
        if (errore) *errore = QStringLiteral("Indirizzo del sito non valido");
        return false;
    }
    const EsitoDownload e = Download::scarica(indirizzo);
    if (!e.ok) {
        if (errore) *errore = e.errore;
        return false;
    }
    // The truncation is judged on the bytes as received, before the CR LF is added to the copy,
    // since that added line end would hide a cut last line.
    if (ultimaRigaTroncata)
        *ultimaRigaTroncata = e.fineIncerta && !e.dati.endsWith('\n') && !e.dati.endsWith('\r');
    // Written aside and then put in place, so a failed write never leaves half a copy.
    const EsitoScrittura scritta = scriviFile(copiaLocale, e.dati + "\r\n");
    if (copia) *copia = scritta;
    if (scritta) return true;
    // The message comes from the write result's own text, built around CopiaNonSalvata.
    if (errore) *errore = scritta.testo(QString::fromUtf8(CopiaNonSalvata));
    return false;
}

std::optional<QString> leggiTestoFile(const QString &percorso, QString *errore)
{
    const std::optional<QByteArray> byte = leggiFileLimitato(percorso, MassimoByteFilePubblicato, errore);
    if (!byte) return std::nullopt;
    // The size bound is applied while reading, and only then are the bytes decoded as
    // Windows-1252.
    return decodificaWindows1252(*byte);
}
