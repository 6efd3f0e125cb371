#include "core/Caricamento.h"
#include "core/Formato.h"
#include "core/Programma.h"
#include "platform/ConnessioneSolaLettura.h"
#include "platform/Database.h"
#include "platform/Sguardo.h"
#include <QFileInfo>
#include <algorithm>

using namespace piattaforma;

// Each wheel field is read as a value of its own, so its characters reach the reader as they are
// stored: no text (a letter of two bytes, a NUL) can move the numbers of the fields after it.
const char *const QueryCaricamentoArchivio =
    "SELECT EstrazioniLotto.DataEstrazione, EstrazioniLotto.Ba, EstrazioniLotto.Ca, "
    "EstrazioniLotto.Fi, EstrazioniLotto.Ge, EstrazioniLotto.Mi, EstrazioniLotto.Na, "
    "EstrazioniLotto.Pa, EstrazioniLotto.Ro, EstrazioniLotto.\"To\", EstrazioniLotto.Ve, "
    "EstrazioniLotto.Nz From EstrazioniLotto ORDER BY EstrazioniLotto.DataEstrazione";

namespace {
void imposta(QString *errore, const QString &testo)
{
    if (errore) *errore = testo;
}

// A database that reads whole and is no archive of draws, as `testo` says.
bool nonArchivio(QString *errore, TipoMotivo *tipo, const QString &testo)
{
    imposta(errore, testo);
    if (tipo) *tipo = {TipoMotivo::Contenuto};
    return false;
}

QString senzaTabellaEstrazioni(const QString &percorso)
{
    return QStringLiteral("Il file %1 non contiene la tabella delle estrazioni (EstrazioniLotto)").arg(percorso);
}

// The date column reaches us as the ISO text it is stored in; the windows speak DD/MM/YYYY.
QString testoData(QUtf8StringView valore)
{
    const char *s = valore.data();
    const bool ascii = valore.size() >= 10 && std::all_of(s, s + 10, [](char c) { return c >= 0; });
    if (ascii && s[4] == '-') {   // YYYY-MM-DD
        const char giorno[10] = {s[8], s[9], '/', s[5], s[6], '/', s[0], s[1], s[2], s[3]};
        return QString::fromLatin1(giorno, 10);
    }
    const QString t = QString::fromUtf8(valore.data(), valore.size());
    if (t.size() >= 10 && t[4] == '-') return t.mid(8, 2) + '/' + t.mid(5, 2) + '/' + t.left(4);
    return t;
}

// The numbers of a wheel field as the file holds it: a field of plain ASCII characters is read in
// place, any other through its text.
NumeriRuota numeriCampo(QUtf8StringView campo)
{
    const char *c = campo.data();
    const qsizetype n = campo.size();
    for (qsizetype i = 0; i < n; ++i)
        if (static_cast<unsigned char>(c[i]) >= 128) return numeriCampoRuota(QString::fromUtf8(c, n));
    NumeriRuota numeri{};
    for (int p = 0; p < 5; ++p) {
        const int i = 3 * p;
        const auto cifra = [&](qsizetype k) { return k < n && c[k] >= '0' && c[k] <= '9'; };
        if (cifra(i) && cifra(i + 1))
            numeri[p] = (c[i] - '0') * 10 + (c[i + 1] - '0');
        else if (cifra(i) || cifra(i + 1))   // anything else is read as its leading number
            numeri[p] = interoPari(numeroIniziale(QString::fromLatin1(c + i, std::min<qsizetype>(2, n - i))));
    }
    return numeri;
}
}

bool verificaArchivio(Database &db, QString *errore, TipoMotivo *tipo)
{
    const std::optional<bool> tabella = db.hasTable(QStringLiteral("EstrazioniLotto"), errore, tipo);
    if (!tabella) return false;
    if (!*tabella) return nonArchivio(errore, tipo, senzaTabellaEstrazioni(db.path()));
    bool vuota = true;
    if (!db.query(QStringLiteral("SELECT 1 FROM EstrazioniLotto LIMIT 1"), {},
                  [&](const QSqlQuery &) { return vuota = false; }, errore, tipo))
        return false;
    if (vuota) return nonArchivio(errore, tipo, QStringLiteral("L'archivio %1 non contiene estrazioni").arg(db.path()));
    // A file whose pages do not all read whole is refused here, by its name, rather than when the
    // load meets the damage; the check reads the file once, a few milliseconds for 9,999 draws. A
    // check that could not run refuses nothing.
    const EsitoControllo controllo = db.controllaPagine(errore, tipo);
    return controllo == EsitoControllo::Integro || controllo == EsitoControllo::NonFatto;
}

EsitoControllo controllaArchivio(const QString &percorso, QString *motivo, TipoMotivo *tipo)
{
    ConnessioneSolaLettura lettura(percorso);
    return lettura.controllaPagine(motivo, tipo);
}

void controllaDopoIlCaricamento(const QString &percorso, QString *motivo, TipoMotivo *tipo)
{
    if (tipo->genere != TipoMotivo::Contenuto) return;
    QString controllo;
    TipoMotivo tipoControllo;
    const EsitoControllo esito = controllaArchivio(percorso, &controllo, &tipoControllo);
    if (esito != EsitoControllo::Danneggiato && esito != EsitoControllo::NonLetto) return;
    *motivo = controllo;
    *tipo = tipoControllo;
}

NumeriRuota numeriCampoRuota(QStringView campo)
{
    NumeriRuota n{};
    const int lunghezza = int(campo.size());
    for (int p = 0; p < 5; ++p) {
        const int i = 3 * p;
        // Two digits is the usual case; anything else is read as its leading number.
        if (i + 1 < lunghezza && campo[i].isDigit() && campo[i + 1].isDigit() &&
            campo[i].unicode() < 128 && campo[i + 1].unicode() < 128)
            n[p] = (campo[i].unicode() - '0') * 10 + (campo[i + 1].unicode() - '0');
        else
            n[p] = interoPari(numeroIniziale(campo.mid(i, 2).toString()));
    }
    return n;
}

bool leggiTabellaArchivio(const QString &percorso, ArchivioEstrazioni &destinazione, QString *errore,
                          const std::function<void(int)> &totale,
                          const std::function<void(int)> &avanzamento,
                          const std::function<void(const RigaLetta &)> &riga, TipoMotivo *tipo)
{
    destinazione.svuota();
    // A read-only connection of the loader's own, as a bound list opens one on each refresh: it
    // leaves the journal of the open archive connection alone and costs no disk writes. The values
    // are read as the file holds them, without a copy for each: the load is the wait of every write.
    // The archive open on the program's connection is found where it stands now, its folder
    // renamed since included.
    ConnessioneSolaLettura lettura(percorso);
    const Sguardo archivio = guarda(lettura.percorso());
    if (percorso.isEmpty() || archivio.assente()) {
        imposta(errore, QStringLiteral("Archivio non trovato: %1").arg(percorso));
        if (tipo) *tipo = {TipoMotivo::Mancante};
        return false;
    }
    if (archivio.nonVisto()) {
        imposta(errore, archivio.testo());
        if (tipo) *tipo = archivio.tipo();
        return false;
    }
    if (!lettura.aperta(errore, tipo)) return false;
    // A database of another program has no table of draws: said in words, not by the engine.
    bool tabella = false;
    if (!lettura.leggi(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type IN ('table', 'view') "
                                      "AND name = 'EstrazioniLotto' COLLATE NOCASE"),
                       [&](const RigaLetta &) { tabella = true; return false; }, errore, nullptr, tipo))
        return false;
    if (!tabella) return nonArchivio(errore, tipo, senzaTabellaEstrazioni(percorso));
    int record = 0;
    if (!lettura.leggi(QStringLiteral("SELECT COUNT(*) FROM EstrazioniLotto"),
                       [&](const RigaLetta &r) { record = int(r.intero(0)); return false; }, errore, nullptr, tipo))
        return false;
    const QString troppe = QStringLiteral("L'archivio contiene più di %1 estrazioni").arg(MassimoEstrazioni);
    if (record > MassimoEstrazioni) return nonArchivio(errore, tipo, troppe);
    if (totale) totale(record);
    destinazione.riserva(record);

    int i = 0;
    bool troppi = false;
    const bool ok = lettura.leggi(QString::fromLatin1(QueryCaricamentoArchivio), [&](const RigaLetta &r) {
        if (++i > MassimoEstrazioni) {
            troppi = true;
            return false;
        }
        NumeriEstrazione numeri{};
        for (int w = 0; w < NumeroRuote; ++w) numeri[w] = numeriCampo(r.testo(w + 1));
        destinazione.aggiungi(testoData(r.testo(0)), numeri);
        for (int w = 0; w < NumeroRuote; ++w) destinazione.campoMemorizzato(w, r.testo(w + 1));
        if (riga) riga(r);
        if (avanzamento) avanzamento(i);
        return true;
    }, errore, nullptr, tipo);
    if (troppi) return nonArchivio(errore, tipo, troppe);
    return ok;
}

bool caricaArchivioAvvio(QString *errore, const std::function<void(int)> &massimo,
                         const std::function<void(int)> &avanzamento, TipoMotivo *tipo)
{
    DatiProgramma &d = programma();
    ArchivioEstrazioni nuovo;
    if (!leggiTabellaArchivio(d.PercorsoArchivio, nuovo, errore,
                              [&](int n) { if (massimo) massimo(n + 1); }, avanzamento, {}, tipo))
        return false;
    // The progressive numbers start from the date of draw 1: an empty table cannot be worked.
    if (nuovo.numeroEstrazioni() == 0) return nonArchivio(errore, tipo, QStringLiteral("L'archivio non contiene estrazioni"));
    if (d.EstrazioneIniziale < 1)
        return nonArchivio(errore, tipo, QStringLiteral("Estrazione iniziale non valida (%1): il valore di EstrazioneIniziale "
                                        "nelle impostazioni deve essere almeno 1")
                             .arg(d.EstrazioneIniziale));
    nuovo.calcolaProgressivi();
    d.estrazioni = std::move(nuovo);
    const int n = d.estrazioni.numeroEstrazioni();
    d.IndiciArchivioModello.assign(1, 0);
    for (int i = d.EstrazioneIniziale; i <= n; ++i) d.IndiciArchivioModello.push_back(i);
    d.NumeroArchivioModello = int(d.IndiciArchivioModello.size()) - 1;
    return true;
}

bool CaricaArchivioExNovo(QString *errore, const std::function<void(int)> &massimo,
                          const std::function<void(int)> &avanzamento, const std::function<void()> &caricato,
                          const std::function<void(const RigaLetta &)> &riga)
{
    DatiProgramma &d = programma();
    ArchivioEstrazioni nuovo;
    if (!leggiTabellaArchivio(d.PercorsoArchivio, nuovo, errore,
                              [&](int n) { if (massimo) massimo(n + 1); },
                              [&](int i) { if (avanzamento && i % 50 == 0) avanzamento(i); }, riga))
        return false;
    nuovo.calcolaProgressivi();
    d.estrazioni = std::move(nuovo);
    archivioModelloTutto();
    if (caricato) caricato();
    return true;
}

bool CaricaTabellaArchivio(QString *errore, const std::function<void(const RigaLetta &)> &riga)
{
    ArchivioEstrazioni nuovo;
    if (!leggiTabellaArchivio(programma().PercorsoArchivio, nuovo, errore, {}, {}, riga)) return false;
    // Same table as the last full load: the progressive numbers come out the same.
    nuovo.calcolaProgressivi();
    programma().estrazioni = std::move(nuovo);
    return true;
}
