#include "archive/ControlloAggiornamenti.h"
#include "platform/Database.h"
#include <QSet>

const std::array<QString, NumeroRuote> CampiRuote = {
    QStringLiteral("Ba"), QStringLiteral("Ca"), QStringLiteral("Fi"), QStringLiteral("Ge"),
    QStringLiteral("Mi"), QStringLiteral("Na"), QStringLiteral("Pa"), QStringLiteral("Ro"),
    QStringLiteral("To"), QStringLiteral("Ve"), QStringLiteral("Nz")};

TabellaEstrazioni::TabellaEstrazioni(Database &db) : m_db(db) {}

bool TabellaEstrazioni::cerca(const QString &data, std::optional<CampiArchivio> &campi,
                              QString *errore)
{
    campi.reset();
    if (!m_letta) {
        // "To" is a word of SQL: every column name goes in quotes.
        QString sql = QStringLiteral("SELECT \"DataEstrazione\"");
        for (const QString &c : CampiRuote) sql += QStringLiteral(", \"") + c + QLatin1Char('"');
        sql += QStringLiteral(" FROM \"EstrazioniLotto\"");
        const bool ok = m_db.query(sql, {}, [&](const QSqlQuery &q) {
            CampiArchivio c;
            for (int k = 0; k < NumeroRuote; ++k) {
                const QVariant v = q.value(k + 1);
                if (!v.isNull()) c[k] = v.toString();
            }
            m_estrazioni.insert(q.value(0).toString(), std::move(c));
            return true;
        }, errore);
        if (!ok) return false;
        m_letta = true;
    }
    const auto trovata = m_estrazioni.constFind(data);
    if (trovata != m_estrazioni.constEnd()) campi = *trovata;
    return true;
}

QString messaggioScartata(const RigaPubblicata &riga, const ValidazioneRiga &v)
{
    const QString estrazione = QStringLiteral("Scartata estrazione del: ") + riga.data;
    switch (v.motivo) {
    case ValidazioneRiga::DataErrata:
        return QStringLiteral("Scartata riga con data non valida: ") + riga.data;
    case ValidazioneRiga::DataFuoriPeriodo:
        return estrazione + QStringLiteral(" data fuori dal periodo delle estrazioni (dal 1871 a un "
                                           "anno da oggi)");
    case ValidazioneRiga::DataRipetuta:
        return estrazione + QStringLiteral(" data già presente in una riga precedente del file");
    case ValidazioneRiga::RuotaErrata:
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
    if (n == 0) return r;
    if (massimo) massimo(n);
    const QDate oggi = Orologio::oggi();
    // A date the file gives twice is taken from its first line: the later ones are refused.
    const std::vector<bool> ripetute = dateRipetute(righe);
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
        std::optional<CampiArchivio> campi;
        if (!archivio.cerca(rp.data, campi, &r.errore)) {
            r.fallito = true;
            return r;
        }
        if (!campi) {
            esito.stato = StatoRiga::Mancante;
            r.messaggi << QStringLiteral("Manca estrazione del: ") + rp.data;
            ++r.mancanti;
            continue;
        }
        int uguali = 0;
        for (int k = 0; k < NumeroRuote; ++k) {
            // Compared as texts: the same numbers with other separators differ.
            esito.ruotaUguale[k] = (*campi)[k].has_value() && *(*campi)[k] == rp.ruote[k];
            if (esito.ruotaUguale[k]) ++uguali;
        }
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
