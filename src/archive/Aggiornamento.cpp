#include "archive/Aggiornamento.h"
#include "archive/ControlloAggiornamenti.h"
#include "platform/Database.h"
#include <QSet>
#include <algorithm>

using namespace piattaforma;

namespace {
void scriviCampi(Recordset &rs, const RigaPubblicata &riga, const QDateTime &momento)
{
    rs.setField(QStringLiteral("DataEstrazione"), riga.data);
    for (int k = 0; k < NumeroRuote; ++k) rs.setField(CampiRuote[k], riga.ruote[k]);
    rs.setField(QStringLiteral("datareg"), momento.date());
    rs.setField(QStringLiteral("orareg"), momento.time());
}
}

RisultatoAggiornamento applicaAggiornamento(const std::vector<RigaDaAggiornare> &righe,
                                            bool correggi, Database &db, Recordset &rs,
                                            const std::function<QDateTime()> &adesso,
                                            int massimo)
{
    RisultatoAggiornamento r;
    rs.setIndex(QStringLiteral("PrimaryKey"));
    // The dates stored, read once: a draw to add is looked up here instead of by a seek each,
    // and every draw added joins them.
    QSet<QString> memorizzate;
    const bool daAggiungere = std::any_of(righe.begin(), righe.end(),
                                          [](const RigaDaAggiornare &d) { return d.daAggiungere; });
    if (daAggiungere &&
        !db.query(QStringLiteral("SELECT \"DataEstrazione\" FROM \"EstrazioniLotto\""), {},
                  [&](const QSqlQuery &q) {
                      memorizzate.insert(q.value(0).toString());
                      return true;
                  },
                  &r.errore)) {
        r.fallito = true;
        return r;
    }
    // A date the file gives twice is taken from its first line only, whatever the marks say.
    std::vector<RigaPubblicata> soloRighe;
    soloRighe.reserve(righe.size());
    for (const RigaDaAggiornare &d : righe) soloRighe.push_back(d.riga);
    const std::vector<bool> ripetute = dateRipetute(soloRighe);
    const QDate oggi = adesso().date();
    // Writes one row; false when a seek or a save fails.
    auto scrivi = [&](const RigaDaAggiornare &d, size_t i) {
        const bool aggiungere = d.daAggiungere;
        const bool correggere = d.daCorreggere && correggi;
        if (!aggiungere && !correggere) return true;
        ValidazioneRiga v = validaRiga(d.riga, oggi);
        if (v.valida() && ripetute[i]) v.motivo = ValidazioneRiga::DataRipetuta;
        if (!v.valida()) {
            r.messaggi << messaggioScartata(d.riga, v);
            return true;
        }
        // A draw stored since the check is left as it is.
        if (aggiungere && !memorizzate.contains(d.riga.data)) {
            // One draw more than the program can load would leave an archive it cannot open.
            if (memorizzate.size() >= massimo) {
                r.errore = QStringLiteral("l'archivio contiene già %1 estrazioni, il massimo che il "
                                          "programma può gestire")
                               .arg(massimo);
                return false;
            }
            rs.addNew();
            scriviCampi(rs, d.riga, adesso());
            if (!rs.update(&r.errore)) return false;
            memorizzate.insert(d.riga.data);
            ++r.aggiunte;
            r.messaggi << QStringLiteral("Aggiunta estrazione del") + d.riga.data;
        }
        if (correggere) {
            if (!rs.seek(QStringLiteral("="), d.riga.data, &r.errore)) return false;
            // A draw deleted since the check is not brought back.
            if (!rs.noMatch()) {
                rs.edit();
                scriviCampi(rs, d.riga, adesso());
                if (!rs.update(&r.errore)) return false;
                ++r.corrette;
                r.messaggi << QStringLiteral("Modificata estrazione del") + d.riga.data;
            }
        }
        return true;
    };
    constexpr int Lotto = 250;
    bool inTransazione = false;
    RisultatoAggiornamento primaDelLotto;   // what stands saved when the batch began
    for (size_t i = 0; i < righe.size(); ++i) {
        if (!inTransazione && i % Lotto == 0) {
            inTransazione = db.transaction();
            primaDelLotto = r;
        }
        const bool ok = scrivi(righe[i], i);
        // A failed write leaves the table as it was: commit what came before it.
        if (inTransazione && (!ok || i % Lotto == Lotto - 1 || i + 1 == righe.size())) {
            inTransazione = false;
            QString erroreCommit;
            if (!db.commit(&erroreCommit)) {
                // The batch is lost as a whole: report only what earlier batches saved. A write that
                // failed on a full disk may have taken its transaction with it already, and the
                // commit then only says that none is open: the write's own reason is the one to tell.
                const QString errore = ok ? erroreCommit : r.errore;
                db.rollback();
                r = primaDelLotto;
                r.fallito = true;
                r.errore = errore;
                break;
            }
        }
        if (!ok) {
            r.fallito = true;
            break;
        }
    }
    // The count stands also after a failure: those draws are saved.
    if (r.aggiunte > 0)
        r.messaggi << QStringLiteral("aggiunti N° ") + QString::number(r.aggiunte) +
                          QStringLiteral(" record");
    return r;
}
