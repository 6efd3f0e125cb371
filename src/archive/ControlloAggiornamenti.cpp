/*
 * Holds the check's side of an update: the wheel field names, a one-time read of the archive table
 * into a compact in-memory index, and the row-by-row comparison of a published file against it.
 * TabellaEstrazioni::cerca and confronta both call leggi first, which reads the table only once
 * and answers later lookups from memory through trova. controllaAggiornamenti validates each row,
 * refuses repeated dates found by dateRipetute, then asks the archive for that date and records
 * the row as refused, missing, wrong or equal. messaggioScartata and dateRipetute are shared with
 * the update step, so both steps refuse the same lines with the same words.
 */
#include "archive/ControlloAggiornamenti.h"
#include "platform/ConnessioneSolaLettura.h"
#include "platform/Database.h"
#include <QSet>

using namespace piattaforma;

// Index k is the same wheel in every array of this code, and leggi selects these columns in this
// order after the date, so wheel k is column k + 1 of each row read.
const std::array<QString, NumeroRuote> CampiRuote = {
    QStringLiteral("Ba"), QStringLiteral("Ca"), QStringLiteral("Fi"), QStringLiteral("Ge"),
    QStringLiteral("Mi"), QStringLiteral("Na"), QStringLiteral("Pa"), QStringLiteral("Ro"),
    QStringLiteral("To"), QStringLiteral("Ve"), QStringLiteral("Nz")};

TabellaEstrazioni::TabellaEstrazioni(Database &db) : m_db(db) {}

// The base comparison goes through cerca, building a text for each field; a field with no value
// makes that wheel unequal.
bool ArchivioDaConfrontare::confronta(const QString &data, const std::array<QString, NumeroRuote> &ruote,
                                      std::optional<std::array<bool, NumeroRuote>> &uguali, QString *errore)
{
    uguali.reset();
    std::optional<CampiArchivio> campi;
    if (!cerca(data, campi, errore)) return false;
    if (!campi) return true;
    uguali.emplace();
    for (int k = 0; k < NumeroRuote; ++k) (*uguali)[k] = (*campi)[k].has_value() && *(*campi)[k] == ruote[k];
    return true;
}

namespace {
// YYYYMMDD for a text DD/MM/YYYY, -1 for any other.
int numeroGiorno(QStringView data)
{
    // Only fixed-width digit fields are accepted and no calendar check is done: "12/34/5678" gives
    // 56783412, while "1/2/345" gives -1. Each accepted text maps to its own number.
    if (data.size() != 10 || data[2] != u'/' || data[5] != u'/') return -1;
    int v[3] = {0, 0, 0};
    // Year from position 6 (four digits), month from 3, day from 0 (two each), so v holds year,
    // month, day.
    const int inizio[3] = {6, 3, 0}, cifre[3] = {4, 2, 2};
    for (int p = 0; p < 3; ++p)
        for (int i = inizio[p]; i < inizio[p] + cifre[p]; ++i) {
            const char16_t c = data[i].unicode();
            if (c < u'0' || c > u'9') return -1;
            v[p] = v[p] * 10 + (c - u'0');
        }
    return v[0] * 10000 + v[1] * 100 + v[2];
}
}

bool TabellaEstrazioni::leggi(QString *errore)
{
    // The table is read once; later lookups never see changes made to the archive afterward.
    if (m_letta) return true;
    // "To" is a word of SQL: every column name goes in quotes. The table is read on a connection
    // of its own, as the loads read it: the check writes nothing.
    QString sql = QStringLiteral("SELECT \"DataEstrazione\"");
    for (const QString &c : CampiRuote) sql += QStringLiteral(", \"") + c + QLatin1Char('"');
    sql += QStringLiteral(" FROM \"EstrazioniLotto\"");
    m_giorni.reserve(MassimoEstrazioni);
    m_estrazioni.reserve(MassimoEstrazioni);
    // The kind of column 0 is taken from the first row and used to show the date text of every
    // row.
    bool data = false, primaRiga = true;
    const bool ok = ConnessioneSolaLettura::leggiFile(m_db.path(), sql, [&](const RigaLetta &r) {
        if (primaRiga) data = r.colonnaData(0), primaRiga = false;
        Memorizzata m;
        std::array<QUtf8StringView, NumeroRuote> campi;
        qsizetype totale = 0;
        bool ascii = true;
        for (int k = 0; k < NumeroRuote; ++k) {
            campi[k] = r.testo(k + 1);
            // A null field gets -1, which campo(), cerca and confronta all treat as no value.
            m.lunghezza[k] = r.nullo(k + 1) ? -1 : int(campi[k].size());
            totale += campi[k].size();
            // ascii stays true only while every byte tested is non-negative.
            for (char c : campi[k]) ascii = ascii && c >= 0;
        }
        if (ascii) {
            // Fast path: each byte becomes one QChar, so a field's length in bytes is also its
            // length in the joined text.
            m.testi = QString(totale, Qt::Uninitialized);
            QChar *d = m.testi.data();
            int posto = 0;
            for (int k = 0; k < NumeroRuote; ++k) {
                m.inizio[k] = posto;
                for (char c : campi[k]) d[posto++] = QLatin1Char(c);
            }
        } else {
            // Characters of more than one byte: each field goes over by itself.
            for (int k = 0; k < NumeroRuote; ++k) {
                const QString campo = QString::fromUtf8(campi[k].data(), campi[k].size());
                m.inizio[k] = int(m.testi.size());
                // UTF-8 bytes and UTF-16 units differ here, so a non-null length is taken again
                // from the decoded field; a null one keeps -1.
                if (m.lunghezza[k] >= 0) m.lunghezza[k] = int(campo.size());
                m.testi += campo;
            }
        }
        const QString giorno = r.testoMostrato(0, data);
        const int numero = numeroGiorno(giorno);
        const int posto = int(m_estrazioni.size());
        // With the same date stored twice, emplace keeps the first row's position in m_giorni,
        // while QHash::insert keeps the last for other date texts.
        if (numero >= 0)
            m_giorni.emplace(numero, posto);
        else
            m_altreDate.insert(giorno, posto);
        m_estrazioni.push_back(std::move(m));
        return true;
    }, errore);
    // Partial data is dropped and m_letta stays false, so the next lookup reads the table again.
    if (!ok) {
        m_giorni.clear();
        m_altreDate.clear();
        m_estrazioni.clear();
        return false;
    }
    m_letta = true;
    return true;
}

const TabellaEstrazioni::Memorizzata *TabellaEstrazioni::trova(const QString &data) const
{
    // The same key as leggi: a DD/MM/YYYY text is found by its number, any other only by identical
    // text.
    const int numero = numeroGiorno(data);
    if (numero >= 0) {
        const auto i = m_giorni.find(numero);
        return i == m_giorni.end() ? nullptr : &m_estrazioni[size_t(i->second)];
    }
    const auto i = m_altreDate.constFind(data);
    return i == m_altreDate.constEnd() ? nullptr : &m_estrazioni[size_t(*i)];
}

bool TabellaEstrazioni::cerca(const QString &data, std::optional<CampiArchivio> &campi, QString *errore)
{
    campi.reset();
    if (!leggi(errore)) return false;
    if (const Memorizzata *m = trova(data)) {
        campi.emplace();
        for (int k = 0; k < NumeroRuote; ++k)
            if (m->lunghezza[k] >= 0) (*campi)[k] = m->campo(k).toString();
    }
    return true;
}

bool TabellaEstrazioni::confronta(const QString &data, const std::array<QString, NumeroRuote> &ruote,
                                  std::optional<std::array<bool, NumeroRuote>> &uguali, QString *errore)
{
    uguali.reset();
    if (!leggi(errore)) return false;
    if (const Memorizzata *m = trova(data)) {
        uguali.emplace();
        // Compares views of the joined text, so no string is built per wheel.
        for (int k = 0; k < NumeroRuote; ++k) (*uguali)[k] = m->lunghezza[k] >= 0 && m->campo(k) == ruote[k];
    }
    return true;
}

QString messaggioScartata(const RigaPubblicata &riga, const ValidazioneRiga &v)
{
    // The valid case falls through to an empty line.
    const QString estrazione = QStringLiteral("Scartata estrazione del: ") + riga.data;
    switch (v.motivo) {
    case ValidazioneRiga::DataErrata: {
        // A NUL of the file shows as nothing in the list, or cuts its line: a visible mark takes its place.
        QString data = riga.data;
        data.replace(QChar(u'\0'), QLatin1String("\\0"));
        return QStringLiteral("Scartata riga con data non valida: ") + data;
    }
    case ValidazioneRiga::RigaIncompleta:
        return estrazione + QStringLiteral(" riga incompleta");
    case ValidazioneRiga::DataFuoriPeriodo:
        return estrazione + QStringLiteral(" data fuori dal periodo delle estrazioni (dal 1871 a oggi)");
    case ValidazioneRiga::DataFutura:
        return estrazione + QStringLiteral(" data futura");
    case ValidazioneRiga::DataRipetuta:
        return estrazione + QStringLiteral(" data già presente in una riga precedente del file");
    case ValidazioneRiga::RuotaErrata:
        // v.ruota indexes NomiRuote, so it must be a wheel index whenever the reason names a
        // wheel.
        return estrazione + QStringLiteral(" ruota ") + NomiRuote[v.ruota] + QStringLiteral(" non valida");
    case ValidazioneRiga::NumeroRipetuto:
        return estrazione + QStringLiteral(" ruota ") + NomiRuote[v.ruota] +
               QStringLiteral(" con il numero %1 ripetuto").arg(v.numero, 2, 10, QLatin1Char('0'));
    case ValidazioneRiga::NessunaRuota:
        return estrazione + QStringLiteral(" senza numeri");
    case ValidazioneRiga::Valida:
        break;
    }
    return {};
}

std::vector<bool> dateRipetute(const std::vector<RigaPubblicata> &righe)
{
    // Exact text comparison: dates A, B, A give false, false, true; "1/2/2000"-style variants of
    // one day are not seen as repeats.
    std::vector<bool> ripetute(righe.size(), false);
    QSet<QString> viste;
    for (size_t i = 0; i < righe.size(); ++i) {
        if (viste.contains(righe[i].data)) ripetute[i] = true;
        else viste.insert(righe[i].data);
    }
    return ripetute;
}

RisultatoControllo controllaAggiornamenti(const std::vector<RigaPubblicata> &righe,
                                          ArchivioDaConfrontare &archivio,
                                          const std::function<void(int)> &massimo,
                                          const std::function<void(int)> &valore)
{
    RisultatoControllo r;
    const int n = int(righe.size());
    r.esiti.resize(righe.size());
    // With no rows the callbacks are never called and no message line is added.
    if (n == 0) return r;
    if (massimo) massimo(n);
    const QDate oggi = Orologio::oggi();
    // A date the file gives twice is taken from its first line: the later ones are refused.
    const std::vector<bool> ripetute = dateRipetute(righe);
    // Rows go from last to first: with n = 3, valore receives 0, 1 and 2 before rows 3, 2 and 1.
    for (int riga = n; riga >= 1; --riga) {
        if (valore) valore(n - riga);
        const RigaPubblicata &rp = righe[riga - 1];
        EsitoRiga &esito = r.esiti[riga - 1];
        // A line that is no valid draw is never compared, so it is neither added nor corrected.
        ValidazioneRiga v = validaRiga(rp, oggi);
        if (v.valida() && ripetute[riga - 1]) v.motivo = ValidazioneRiga::DataRipetuta;
        if (!v.valida()) {
            esito.stato = StatoRiga::Scartata;
            r.messaggi << messaggioScartata(rp, v);
            ++r.scartate;
            continue;
        }
        std::optional<std::array<bool, NumeroRuote>> uguaglianze;
        // On a failed lookup the rows not yet reached, the ones above this in the file, keep
        // NonControllata.
        if (!archivio.confronta(rp.data, rp.ruote, uguaglianze, &r.errore)) {
            r.fallito = true;
            return r;
        }
        if (!uguaglianze) {
            esito.stato = StatoRiga::Mancante;
            r.messaggi << QStringLiteral("Manca estrazione del: ") + rp.data;
            ++r.mancanti;
            continue;
        }
        int uguali = 0;
        for (int k = 0; k < NumeroRuote; ++k) {
            // Compared as texts: the same numbers with other separators differ.
            esito.ruotaUguale[k] = (*uguaglianze)[k];
            if (esito.ruotaUguale[k]) ++uguali;
        }
        // One differing wheel is enough to mark the draw wrong; ruotaUguale tells the update which
        // wheels differ.
        if (uguali < NumeroRuote) {
            esito.stato = StatoRiga::Diversa;
            r.messaggi << QStringLiteral("Errori Estrazione del ") + rp.data;
            ++r.diverse;
        } else {
            esito.stato = StatoRiga::Uguale;
        }
    }
    // A refused line is an anomaly of the file as much as a wrong draw.
    if (r.diverse == 0 && r.scartate == 0) r.messaggi << QStringLiteral("Nessuna anomalia rilevata");
    return r;
}
