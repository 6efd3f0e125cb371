#include "platform/Recordset.h"
#include "platform/CauseDiSistema.h"
#include "platform/DatabaseInterno.h"
#include "platform/DateIso.h"
#include "platform/Giornale.h"
#include "platform/Istruzione.h"
#include "platform/MotiviSqlite.h"

#include <QDate>
#include <QDateTime>
#include <QSqlDatabase>
#include <QStringList>
#include <QTime>
#include <algorithm>
#include <functional>
#include <map>
#include <sqlite3.h>

namespace piattaforma {

using namespace interno;

namespace {

// The stored form of a value of a DATE or TIME column; `ok` false for a text that is neither.
QVariant formaSalvata(TipoColonna tipo, const QVariant &v, bool *ok)
{
    *ok = true;
    if (tipo == TipoColonna::Altro || v.isNull())
        return v;
    const int id = v.metaType().id();
    if (tipo == TipoColonna::Data) {
        if (id == QMetaType::QDate)
            return v.toDate().isValid() ? QVariant(testoIso(v.toDate())) : QVariant();
        if (id == QMetaType::QDateTime)
            return testoIso(v.toDateTime().date());
        const QString s = v.toString().trimmed();
        if (s.isEmpty())
            return QVariant();
        QString iso = isoFromDateText(s);
        if (iso.isEmpty() && !dateTextFromIso(s).isEmpty())
            iso = s.left(10);
        *ok = !iso.isEmpty();
        return iso;
    }
    if (id == QMetaType::QTime)
        return v.toTime().isValid() ? QVariant(testoOra(v.toTime())) : QVariant();
    if (id == QMetaType::QDateTime)
        return testoOra(v.toDateTime().time());
    const QString s = v.toString().trimmed();
    if (s.isEmpty())
        return QVariant();
    const QTime t = QTime::fromString(s, QStringLiteral("HH:mm:ss"));
    *ok = t.isValid();
    return testoOra(t);
}

} // namespace

struct Recordset::Impl
{
    enum class Modo { Nessuno, Nuovo, Modifica };

    QString connessione;
    QString tabella;
    std::vector<Colonna> colonne;
    int chiave = -1;          // the primary-key column, -1 when the table has none
    bool indice = false;      // "PrimaryKey" chosen
    bool noMatch = false;
    bool corrente = false;
    qint64 rowid = 0;
    std::vector<QVariant> valori;   // stored form of the current record, once read
    // The current record is read when a field of it is first wanted: a seek that only asks
    // whether a key is stored, or a write followed by the next one, reads nothing back.
    bool letto = false;
    Modo modo = Modo::Nessuno;
    std::vector<QVariant> pendenti;
    std::vector<bool> toccati;
    QString erroreCampo;      // a value refused by setField, reported by update()
    QString nonConfermato;    // the last update's write, in the file but not confirmed on disk

    // The statements, each prepared at its first use; the writes kept by the set of columns
    // they touch.
    std::unique_ptr<Istruzione> cerca, leggiRiga, elimina;
    std::vector<int> posizioni;     // column i of the table at this place of "SELECT *"
    std::map<std::vector<bool>, std::unique_ptr<Istruzione>> inserimenti, modifiche;
    // The statements of the recordsets of a connection go before the connection closes.
    std::shared_ptr<Recordset::Elenco> elenco;
    std::shared_ptr<Giornale> giornale;

    ~Impl();

    void liberaIstruzioni()
    {
        cerca.reset();
        leggiRiga.reset();
        elimina.reset();
        inserimenti.clear();
        modifiche.clear();
        posizioni.clear();
    }

    int colonna(const QString &nome) const
    {
        // The program writes the names as the table has them; any letter case is found too.
        for (size_t i = 0; i < colonne.size(); ++i)
            if (colonne[i].nome == nome)
                return int(i);
        for (size_t i = 0; i < colonne.size(); ++i)
            if (colonne[i].nome.compare(nome, Qt::CaseInsensitive) == 0)
                return int(i);
        return -1;
    }

    // The statement in `q`, prepared from `sql` when it is not yet; null with the error when the
    // connection is closed or the SQL does not prepare.
    Istruzione *istruzione(std::unique_ptr<Istruzione> &q, const std::function<QString()> &sql,
                           QString *errore, TipoMotivo *tipo = nullptr)
    {
        sqlite3 *h = manigliaSqlite(QSqlDatabase::database(connessione, false));
        if (!h) {
            imposta(errore, QStringLiteral("Il database di %1 è chiuso").arg(tabella));
            return nullptr;
        }
        if (!q) {
            auto nuova = std::make_unique<Istruzione>();
            if (!nuova->prepara(h, sql(), errore, tipo))
                return nullptr;
            q = std::move(nuova);
        }
        return q.get();
    }

    Istruzione *istruzione(std::map<std::vector<bool>, std::unique_ptr<Istruzione>> &cache,
                           const std::vector<bool> &chiave, const std::function<QString()> &sql,
                           QString *errore)
    {
        return istruzione(cache[chiave], sql, errore);
    }

    // Reads the record with this rowid into `valori`.
    bool leggi(qint64 id, QString *errore, TipoMotivo *tipo = nullptr)
    {
        Istruzione *q = istruzione(leggiRiga, [&] {
            return QStringLiteral("SELECT * FROM \"%1\" WHERE rowid = ?").arg(tabella);
        }, errore, tipo);
        bool riga = false;
        if (!q || !q->esegui({id}, &riga, errore, tipo))
            return false;
        if (posizioni.empty())
            for (const Colonna &c : colonne) {
                int trovata = -1;
                for (int i = 0; i < q->colonne() && trovata < 0; ++i)
                    if (q->nomeColonna(i).compare(c.nome, Qt::CaseInsensitive) == 0)
                        trovata = i;
                posizioni.push_back(trovata);
            }
        corrente = riga;
        letto = corrente;
        if (corrente) {
            rowid = id;
            valori.assign(colonne.size(), QVariant());
            for (size_t i = 0; i < colonne.size(); ++i)
                if (posizioni[i] >= 0)
                    valori[i] = q->valore(posizioni[i]);
        }
        q->fine();
        return true;
    }

    // The current record with its fields read; false when there is none (any more), or when the
    // read failed, with the reason and its kind.
    bool assicuraLettura(QString *errore, TipoMotivo *tipo = nullptr)
    {
        if (corrente && !letto && !leggi(rowid, errore, tipo))
            return false;
        return corrente;
    }

    // A write outside a transaction is a commit of its own.
    void dopoScrittura()
    {
        if (giornale->commitNelLog())
            giornale->dopoScrittura(manigliaSqlite(QSqlDatabase::database(connessione, false)));
    }

    void chiudiModifica()
    {
        modo = Modo::Nessuno;
        pendenti.clear();
        toccati.clear();
        erroreCampo.clear();
    }
};

void Recordset::Elenco::chiudiTutti()
{
    for (Impl *r : m_aperti) r->liberaIstruzioni();
    m_aperti.clear();
}

Recordset::Impl::~Impl()
{
    if (elenco) {
        auto &a = elenco->m_aperti;
        a.erase(std::remove(a.begin(), a.end(), this), a.end());
    }
}

std::unique_ptr<Recordset> Recordset::apri(const QString &connessione, const QString &table,
                                           std::shared_ptr<Elenco> elenco, std::shared_ptr<Giornale> giornale,
                                           QString *error, TipoMotivo *tipo)
{
    std::unique_ptr<Recordset> rs(new Recordset);
    rs->d = std::make_unique<Recordset::Impl>();
    rs->d->connessione = connessione;
    rs->d->tabella = table;
    std::optional<std::vector<Colonna>> colonne =
        colonneTabella(QSqlDatabase::database(connessione, false), table, error, tipo);
    if (!colonne)
        return nullptr;
    rs->d->colonne = std::move(*colonne);
    if (rs->d->colonne.empty()) {
        imposta(error, QStringLiteral("Impossibile leggere la tabella %1").arg(table));
        if (tipo) *tipo = {TipoMotivo::Contenuto};
        return nullptr;
    }
    int chiavi = 0;
    for (size_t i = 0; i < rs->d->colonne.size(); ++i)
        if (rs->d->colonne[i].chiave) {
            rs->d->chiave = int(i);
            ++chiavi;
        }
    if (chiavi != 1)
        rs->d->chiave = -1;   // a key of several columns is no key we seek on
    rs->d->indice = rs->d->chiave >= 0;
    elenco->m_aperti.push_back(rs->d.get());
    rs->d->elenco = std::move(elenco);
    rs->d->giornale = std::move(giornale);
    return rs;
}

Recordset::~Recordset() = default;

QString Recordset::table() const { return d->tabella; }

bool Recordset::setIndex(const QString &name)
{
    d->indice = d->chiave >= 0 && name.compare(QLatin1String("PrimaryKey"), Qt::CaseInsensitive) == 0;
    return d->indice;
}

bool Recordset::seek(const QString &op, const QVariant &key, QString *error, TipoMotivo *tipo)
{
    d->noMatch = true;
    if (op.trimmed() != QLatin1String("=")) {
        imposta(error, QStringLiteral("Ricerca \"%1\" non prevista").arg(op));
        return false;
    }
    if (!d->indice) {
        imposta(error, QStringLiteral("La tabella %1 non ha un indice di ricerca").arg(d->tabella));
        return false;
    }
    const Colonna &c = d->colonne[size_t(d->chiave)];
    bool ok = true;
    const QVariant valore = formaSalvata(c.tipo, key, &ok);
    if (!ok || (c.tipo != TipoColonna::Altro && valore.isNull())) {
        imposta(error, QStringLiteral("Valore non valido per %1: %2").arg(c.nome, key.toString()));
        return false;
    }
    // The key column's own collation applies, so a NOCASE key matches without letter case.
    Istruzione *q = d->istruzione(d->cerca, [&] {
        return QStringLiteral("SELECT rowid FROM \"%1\" WHERE \"%2\" = ? LIMIT 1").arg(d->tabella, c.nome);
    }, error, tipo);
    bool riga = false;
    if (!q || !q->esegui({valore}, &riga, error, tipo))
        return false;
    d->corrente = riga;
    d->letto = false;
    d->noMatch = !riga;
    if (riga)
        d->rowid = q->valore(0).toLongLong();
    q->fine();
    return true;
}

bool Recordset::noMatch() const { return d->noMatch; }

QString Recordset::motivoSolaLettura() const
{
    return solaLettura(manigliaSqlite(QSqlDatabase::database(d->connessione, false)));
}

QVariant Recordset::field(const QString &name) const
{
    QVariant v;
    field(name, &v, nullptr, nullptr);
    return v;
}

bool Recordset::field(const QString &name, QVariant *value, QString *error, TipoMotivo *tipo) const
{
    *value = {};
    const int i = d->colonna(name);
    if (i < 0) {
        qWarning("Recordset %s: campo %s inesistente", qPrintable(d->tabella), qPrintable(name));
        imposta(error, QStringLiteral("Nella tabella %1 manca la colonna %2").arg(d->tabella, name));
        if (tipo) *tipo = {TipoMotivo::Contenuto};
        return false;
    }
    const TipoColonna tipoColonna = d->colonne[size_t(i)].tipo;
    if (d->modo != Impl::Modo::Nessuno) {
        *value = formaLetta(tipoColonna, d->pendenti[size_t(i)]);
        return true;
    }
    QString motivo;
    if (!d->assicuraLettura(&motivo, tipo)) {
        // No current record is no failure: its fields are empty.
        imposta(error, motivo);
        return motivo.isEmpty();
    }
    *value = formaLetta(tipoColonna, d->valori[size_t(i)]);
    return true;
}

void Recordset::setField(const QString &name, const QVariant &value)
{
    const int i = d->colonna(name);
    if (i < 0 || d->modo == Impl::Modo::Nessuno) {
        qWarning("Recordset %s: scrittura del campo %s fuori da addNew/edit o campo inesistente",
                 qPrintable(d->tabella), qPrintable(name));
        if (d->modo != Impl::Modo::Nessuno)
            d->erroreCampo = QStringLiteral("Il campo %1 non esiste").arg(name);
        return;
    }
    const Colonna &c = d->colonne[size_t(i)];
    bool ok = true;
    d->pendenti[size_t(i)] = formaSalvata(c.tipo, value, &ok);
    d->toccati[size_t(i)] = true;
    if (!ok)
        d->erroreCampo = QStringLiteral("Valore non valido per %1: %2").arg(c.nome, value.toString());
}

void Recordset::addNew()
{
    d->chiudiModifica();
    d->modo = Impl::Modo::Nuovo;
    d->pendenti.assign(d->colonne.size(), QVariant());
    d->toccati.assign(d->colonne.size(), false);
}

void Recordset::edit()
{
    d->chiudiModifica();
    if (!d->assicuraLettura(nullptr)) {
        qWarning("Recordset %s: edit senza record corrente", qPrintable(d->tabella));
        return;
    }
    d->modo = Impl::Modo::Modifica;
    d->pendenti = d->valori;
    d->toccati.assign(d->colonne.size(), false);
}

bool Recordset::update(QString *error)
{
    if (d->modo == Impl::Modo::Nessuno) {
        imposta(error, QStringLiteral("Nessun record in modifica su %1").arg(d->tabella));
        return false;
    }
    // The pending record is dropped whatever happens: a failed write leaves the table as it was.
    const Impl::Modo modo = d->modo;
    const std::vector<QVariant> valori = std::move(d->pendenti);
    const std::vector<bool> toccati = std::move(d->toccati);
    const QString erroreCampo = d->erroreCampo;
    d->chiudiModifica();
    d->nonConfermato.clear();
    if (!erroreCampo.isEmpty()) {
        imposta(error, erroreCampo);
        return false;
    }
    QStringList nomi;
    QVariantList parametri;
    for (size_t i = 0; i < d->colonne.size(); ++i)
        if (toccati[i]) {
            nomi << d->colonne[i].nome;
            parametri << valori[i];
        }
    Istruzione *q = nullptr;
    if (modo == Impl::Modo::Nuovo) {
        q = d->istruzione(d->inserimenti, toccati, [&] {
            if (nomi.isEmpty())
                return QStringLiteral("INSERT INTO \"%1\" DEFAULT VALUES").arg(d->tabella);
            return QStringLiteral("INSERT INTO \"%1\" (\"%2\") VALUES (%3)")
                .arg(d->tabella, nomi.join(QStringLiteral("\", \"")),
                     QStringList(nomi.size(), QStringLiteral("?")).join(QLatin1Char(',')));
        }, error);
    } else {
        if (nomi.isEmpty())
            return true;
        q = d->istruzione(d->modifiche, toccati, [&] {
            return QStringLiteral("UPDATE \"%1\" SET \"%2\" = ? WHERE rowid = ?")
                .arg(d->tabella, nomi.join(QStringLiteral("\" = ?, \"")));
        }, error);
        parametri << d->rowid;
    }
    if (!q)
        return false;
    if (!q->esegui(parametri, nullptr, error)) {
        // A write on its own commits as it ends: the journal's removal is the commit, and only the
        // sync of its folder after it failed. The record is in the file, unconfirmed on disk.
        sqlite3 *h = sqlite3_db_handle(q->stmt());
        if (sqlite3_extended_errcode(h) != SQLITE_IOERR_DIR_FSYNC || !sqlite3_get_autocommit(h))
            return false;
        const int numero = sqlite3_system_errno(h);
        d->nonConfermato = causaDiSistema(numero ? numero : EIO);
        imposta(error, QString());
    }
    // The written record becomes the current one, read back when a field of it is wanted.
    if (modo == Impl::Modo::Nuovo)
        d->rowid = q->ultimoInserito();
    q->fine();
    d->dopoScrittura();
    d->corrente = true;
    d->letto = false;
    return true;
}

const QString &Recordset::nonConfermato() const
{
    return d->nonConfermato;
}

bool Recordset::deleteRecord(QString *error)
{
    d->chiudiModifica();
    if (!d->corrente) {
        imposta(error, QStringLiteral("Nessun record corrente da eliminare in %1").arg(d->tabella));
        return false;
    }
    Istruzione *q = d->istruzione(d->elimina, [&] {
        return QStringLiteral("DELETE FROM \"%1\" WHERE rowid = ?").arg(d->tabella);
    }, error);
    if (!q || !q->esegui({d->rowid}, nullptr, error))
        return false;
    q->fine();
    d->dopoScrittura();
    d->corrente = false;
    d->letto = false;
    return true;
}

} // namespace piattaforma
