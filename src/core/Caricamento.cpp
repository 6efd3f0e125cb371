#include "core/Caricamento.h"
#include "core/Container.h"
#include "core/Formato.h"
#include "core/Programma.h"
#include "platform/BarraProgresso.h"
#include "platform/Database.h"
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

// Each wheel field is read as a value of its own, so its characters reach the reader as they are
// stored: no text (a letter of two bytes, a NUL) can move the numbers of the fields after it.
const char *const QueryCaricamentoArchivio =
    "SELECT EstrazioniLotto.DataEstrazione, EstrazioniLotto.Ba, EstrazioniLotto.Ca, "
    "EstrazioniLotto.Fi, EstrazioniLotto.Ge, EstrazioniLotto.Mi, EstrazioniLotto.Na, "
    "EstrazioniLotto.Pa, EstrazioniLotto.Ro, EstrazioniLotto.\"To\", EstrazioniLotto.Ve, "
    "EstrazioniLotto.Nz From EstrazioniLotto ORDER BY EstrazioniLotto.DataEstrazione";

namespace {
struct ConnessioneLettura
{
    QString nome = QStringLiteral("lettura-archivio-%1").arg(quintptr(this));
    QSqlDatabase db;
    explicit ConnessioneLettura(const QString &percorso)
    {
        db = QSqlDatabase::addDatabase("QSQLITE", nome);
        db.setDatabaseName(percorso);
        db.setConnectOptions("QSQLITE_OPEN_READONLY");
        db.open();
    }
    ~ConnessioneLettura()
    {
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(nome);
    }
};

void imposta(QString *errore, const QString &testo)
{
    if (errore) *errore = testo;
}

// The date column reaches us as the ISO text it is stored in; the windows speak DD/MM/YYYY.
QString testoData(const QVariant &valore)
{
    const QString s = valore.toString();
    if (s.size() >= 10 && s[4] == '-')   // YYYY-MM-DD
        return s.mid(8, 2) + '/' + s.mid(5, 2) + '/' + s.left(4);
    return s;
}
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

bool leggiTabellaArchivio(const QString &percorso, Archivio &destinazione, QString *errore,
                          const std::function<void(int)> &totale,
                          const std::function<void(int)> &avanzamento)
{
    destinazione.svuota();
    if (percorso.isEmpty() || !QFileInfo::exists(percorso)) {
        imposta(errore, QStringLiteral("Archivio non trovato: %1").arg(percorso));
        return false;
    }
    // A read-only connection of the loader's own, as a bound list opens one on each refresh: it
    // leaves the journal of the open archive connection alone and costs no disk writes.
    ConnessioneLettura lettura(percorso);
    QSqlDatabase db = lettura.db;
    if (!db.isOpen()) {
        imposta(errore, db.lastError().text());
        return false;
    }
    QString err;
    int record = 0;
    {
        QSqlQuery conta(db);
        if (!conta.exec("SELECT COUNT(*) FROM EstrazioniLotto") || !conta.next()) {
            imposta(errore, conta.lastError().text());
            return false;
        }
        record = conta.value(0).toInt();
    }
    if (record > MassimoEstrazioni) {
        imposta(errore, QStringLiteral("L'archivio contiene più di %1 estrazioni").arg(MassimoEstrazioni));
        return false;
    }
    if (totale) totale(record);
    destinazione.riserva(record);

    // Read straight off the connection: the layer's per-value date conversion would cost more
    // than the whole load, and the loader needs only the stored ISO date turned around once.
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec(QString::fromLatin1(QueryCaricamentoArchivio))) {
        imposta(errore, q.lastError().text());
        return false;
    }
    int i = 0;
    bool troppi = false;
    while (q.next()) {
        ++i;
        if (i > MassimoEstrazioni) {
            troppi = true;
            break;
        }
        NumeriEstrazione numeri{};
        for (int r = 0; r < NumeroRuote; ++r) numeri[r] = numeriCampoRuota(q.value(r + 1).toString());
        destinazione.aggiungi(testoData(q.value(0)), numeri);
        if (avanzamento) avanzamento(i);
    }
    const bool ok = !q.lastError().isValid();
    err = q.lastError().text();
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
