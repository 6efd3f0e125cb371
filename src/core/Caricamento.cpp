#include "core/Caricamento.h"
#include "core/Container.h"
#include "core/Formato.h"
#include "core/Programma.h"
#include "platform/Database.h"
#include <QFileInfo>

const char *const QueryCaricamentoArchivio =
    "SELECT EstrazioniLotto.DataEstrazione, EstrazioniLotto.Ba, EstrazioniLotto.Ca, "
    "EstrazioniLotto.Fi, EstrazioniLotto.Ge, EstrazioniLotto.Mi, EstrazioniLotto.Na, "
    "EstrazioniLotto.Pa, EstrazioniLotto.Ro, EstrazioniLotto.To, EstrazioniLotto.Ve, "
    "EstrazioniLotto.Nz From EstrazioniLotto ORDER BY EstrazioniLotto.DataEstrazione";

namespace {
void imposta(QString *errore, const QString &testo)
{
    if (errore) *errore = testo;
}

// The date column reaches us as the ISO text it is stored in; the windows speak DD/MM/YYYY.
QString testoData(const QVariant &valore)
{
    const QString s = valore.toString();
    if (s.size() >= 10 && s[4] == '-') return Database::dateTextFromIso(s.left(10));
    return s;
}
}

NumeriRuota numeriCampoRuota(const QString &campo)
{
    NumeriRuota n{};
    for (int p = 0; p < 5; ++p) n[p] = interoPari(numeroIniziale(campo.mid(3 * p, 2)));
    return n;
}

bool leggiTabellaArchivio(const QString &percorso, Archivio &destinazione, QString *errore,
                          const std::function<void(int)> &totale,
                          const std::function<void(int)> &avanzamento)
{
    destinazione.svuota();
    if (percorso.isEmpty() || !QFileInfo::exists(percorso)) {
        imposta(errore, QStringLiteral("Archivio non trovato: %1").arg(percorso));
        return false;
    }
    QString err;
    std::unique_ptr<Database> db = Database::open(percorso, {}, &err);
    if (!db) {
        imposta(errore, err);
        return false;
    }
    int record = 0;
    if (!db->query("SELECT COUNT(*) FROM EstrazioniLotto", {},
                   [&](const QSqlQuery &q) { record = q.value(0).toInt(); return false; }, &err)) {
        imposta(errore, err);
        return false;
    }
    if (record > MassimoEstrazioni) {
        imposta(errore, QStringLiteral("L'archivio contiene più di %1 estrazioni").arg(MassimoEstrazioni));
        return false;
    }
    if (totale) totale(record);

    int i = 0;
    bool troppi = false;
    const bool ok = db->query(QString::fromLatin1(QueryCaricamentoArchivio), {}, [&](const QSqlQuery &q) {
        ++i;
        if (i > MassimoEstrazioni) {
            troppi = true;
            return false;
        }
        NumeriEstrazione numeri{};
        for (int r = 0; r < NumeroRuote; ++r) numeri[r] = numeriCampoRuota(q.value(r + 1).toString());
        destinazione.aggiungi(testoData(q.value(0)), numeri);
        if (avanzamento) avanzamento(i);
        return true;
    }, &err);
    if (troppi) {
        imposta(errore, QStringLiteral("L'archivio contiene più di %1 estrazioni").arg(MassimoEstrazioni));
        return false;
    }
    if (!ok) {
        imposta(errore, err);
        return false;
    }
    return true;
}

bool caricaArchivioAvvio(QString *errore, const std::function<void(int)> &massimo,
                         const std::function<void(int)> &avanzamento)
{
    DatiProgramma &d = programma();
    Archivio nuovo;
    if (!leggiTabellaArchivio(d.PercorsoArchivio, nuovo, errore,
                              [&](int n) { if (massimo) massimo(n + 1); }, avanzamento))
        return false;
    // The progressive numbers start from the date of draw 1: an empty table cannot be worked.
    if (nuovo.numeroEstrazioni() == 0) {
        imposta(errore, QStringLiteral("L'archivio non contiene estrazioni"));
        return false;
    }
    if (d.EstrazioneIniziale < 1) {
        imposta(errore, QStringLiteral("Estrazione iniziale non valida"));
        return false;
    }
    nuovo.calcolaProgressivi();
    d.archivio = std::move(nuovo);
    const int n = d.archivio.numeroEstrazioni();
    d.IndiciArchivioModello.assign(1, 0);
    for (int i = d.EstrazioneIniziale; i <= n; ++i) d.IndiciArchivioModello.push_back(i);
    d.NumeroArchivioModello = int(d.IndiciArchivioModello.size()) - 1;
    return true;
}

bool CaricaArchivioExNovo(QString *errore)
{
    DatiProgramma &d = programma();
    Container *c = containerPrincipale();
    Archivio nuovo;
    if (!leggiTabellaArchivio(d.PercorsoArchivio, nuovo, errore,
                              [&](int n) { if (c) c->pb1()->setMaximum(n + 1); },
                              [&](int i) { if (c && i % 50 == 0) c->pb1()->setValue(i); }))
        return false;
    nuovo.calcolaProgressivi();
    d.archivio = std::move(nuovo);
    archivioModelloTutto();
    if (c) c->ImpostazioniArchivioModello();
    return true;
}

bool CaricaTabellaArchivio(QString *errore)
{
    Archivio nuovo;
    if (!leggiTabellaArchivio(programma().PercorsoArchivio, nuovo, errore)) return false;
    // Same table as the last full load: the progressive numbers come out the same.
    nuovo.calcolaProgressivi();
    programma().archivio = std::move(nuovo);
    return true;
}
