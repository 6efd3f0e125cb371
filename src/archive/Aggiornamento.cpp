#include "archive/Aggiornamento.h"
#include "archive/ControlloAggiornamenti.h"
#include "platform/Database.h"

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
                                            bool correggi, Recordset &rs,
                                            const std::function<QDateTime()> &adesso)
{
    RisultatoAggiornamento r;
    rs.setIndex(QStringLiteral("PrimaryKey"));
    // Writes one row; false when a seek or a save fails.
    auto scrivi = [&](const RigaDaAggiornare &d) {
        const bool aggiungere = d.daAggiungere;
        const bool correggere = d.daCorreggere && correggi;
        if (!aggiungere && !correggere) return true;
        const ValidazioneRiga v = validaRiga(d.riga);
        if (!v.valida()) {
            r.messaggi << messaggioScartata(d.riga, v);
            return true;
        }
        if (aggiungere) {
            if (!rs.seek(QStringLiteral("="), d.riga.data, &r.errore)) return false;
            // A draw stored since the check is left as it is.
            if (rs.noMatch()) {
                rs.addNew();
                scriviCampi(rs, d.riga, adesso());
                if (!rs.update(&r.errore)) return false;
                ++r.aggiunte;
                r.messaggi << QStringLiteral("Aggiunta estrazione del") + d.riga.data;
            }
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
    for (const RigaDaAggiornare &d : righe) {
        if (!scrivi(d)) {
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
