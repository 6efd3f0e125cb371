#include "platform/Giornale.h"
#include "platform/ConnessioniAperte.h"
#include "platform/FileAccanto.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>
#include <sqlite3.h>

namespace piattaforma {

namespace {

// The journal mode of the connection's file, as SQLite names it ("delete", "wal").
QByteArray modoGiornale(sqlite3 *h)
{
    QByteArray modo;
    sqlite3_stmt *s = nullptr;
    if (sqlite3_prepare_v2(h, "PRAGMA journal_mode", -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
        modo = QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(s, 0))).toLower();
    sqlite3_finalize(s);
    return modo;
}

// Takes the file of `h` from the write-ahead log back to the rollback journal: SQLite writes the log
// into the file and removes it, and does so only when no other connection holds the file open, so
// the journal never changes under a connection at work. It asks for that once, without waiting:
// SQLITE_OK when the file keeps the rollback journal now, SQLITE_BUSY when another connection holds
// it, another code when the switch failed for another reason.
int tornaAlGiornale(sqlite3 *h)
{
    sqlite3_stmt *s = nullptr;
    int esito = sqlite3_prepare_v2(h, "PRAGMA journal_mode=DELETE", -1, &s, nullptr);
    if (esito == SQLITE_OK) {
        esito = sqlite3_step(s);
        if (esito == SQLITE_ROW)
            esito = qstricmp(reinterpret_cast<const char *>(sqlite3_column_text(s, 0)), "delete") == 0 ? SQLITE_OK
                                                                                                     : SQLITE_BUSY;
    }
    sqlite3_finalize(s);
    return esito;
}

std::function<void(const QString &)> &avvisoRegistro()
{
    static std::function<void(const QString &)> avviso;
    return avviso;
}

// The files already told to be kept in another program's log in this run.
QStringList &registriDetti()
{
    static QStringList detti;
    return detti;
}

} // namespace

void Giornale::impostaAvviso(std::function<void(const QString &)> avviso) { avvisoRegistro() = std::move(avviso); }

void Giornale::prepara(sqlite3 *h)
{
    sqlite3_exec(h, "PRAGMA synchronous=EXTRA", nullptr, nullptr, nullptr);
    if (sqlite3_db_readonly(h, "main") == 1)
        return;
    // Another program may turn the file to write-ahead-log mode while the program runs.
    sqlite3_wal_hook(h, &Giornale::dopoCommit, this);
    if (modoGiornale(h) == "wal" && tornaAlGiornale(h) == SQLITE_BUSY)
        avvisaSeDiUnAltro(h);
}

int Giornale::dopoCommit(void *giornale, sqlite3 *h, const char *nome, int)
{
    auto *g = static_cast<Giornale *>(giornale);
    int nelLog = 0, scritte = 0;
    const int esito = sqlite3_wal_checkpoint_v2(h, nome, SQLITE_CHECKPOINT_PASSIVE, &nelLog, &scritte);
    g->m_commitNelLog = true;
    g->m_logTrattenuto = esito != SQLITE_OK || scritte < nelLog;
    return SQLITE_OK;
}

void Giornale::dopoScrittura(sqlite3 *h)
{
    if (!m_commitNelLog || !h)
        return;
    m_commitNelLog = false;
    // A log that a reader still needs cannot leave the file: the switch would be refused.
    const int esito = m_logTrattenuto ? SQLITE_BUSY : tornaAlGiornale(h);
    if (esito == SQLITE_BUSY)
        avvisaSeDiUnAltro(h);
}

void Giornale::avvisaSeDiUnAltro(sqlite3 *h) const
{
    if (ConnessioniAperte::altraSulloStessoFile(h))
        return;
    const QString assoluto = QFileInfo(m_percorso).absoluteFilePath();
    if (registriDetti().contains(assoluto))
        return;
    registriDetti() << assoluto;
    const QString testo = QStringLiteral("Attenzione: il file %1 è aperto da un altro programma, che lo tiene nel "
                                         "modo WAL. Finché quel programma non lo chiude, le modifiche salvate "
                                         "restano anche nel registro %2 accanto al file, e il file copiato da solo "
                                         "può non contenerle.")
                              .arg(m_percorso, m_percorso + CodaRegistro);
    // Told once the open or the commit that found the log has returned: a dialog shown from here
    // would run the event loop inside the commit, between the batches of an update, or inside the
    // opens at start. Whoever is set to tell it by then tells it.
    const auto avvisa = [testo] {
        if (avvisoRegistro())
            avvisoRegistro()(testo);
    };
    if (QCoreApplication *applicazione = QCoreApplication::instance())
        QMetaObject::invokeMethod(applicazione, avvisa, Qt::QueuedConnection);
    else
        avvisa();   // no event loop to wait for, none to run inside a write
}

} // namespace piattaforma
