#include "platform/ConnessioneSolaLettura.h"
#include "platform/AperturaDatabase.h"
#include "platform/ConnessioniAperte.h"
#include "platform/DatabaseInterno.h"
#include "platform/Istruzione.h"
#include "platform/MotiviSqlite.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <sqlite3.h>

namespace piattaforma {

using namespace interno;

ConnessioneSolaLettura::ConnessioneSolaLettura(const QString &nome)
    : m_percorso(ConnessioniAperte::raggiungibile(nome))
{
    const QString &percorso = m_percorso;
    if (!fileDaAprire(percorso, &m_errore, &m_tipo))
        return;
    // The connection lives with this object, on this thread: the engine's locks on every value
    // read would be wasted. The schema is read at once: that is where a file that is no database,
    // or that cannot be read, shows. -1 when the file does not open at all, -2 for a file to read as
    // it stands.
    const auto apri = [&](const QByteArray &nome, int opzioni) {
        sqlite3_close_v2(m_h);
        m_h = nullptr;
        if (sqlite3_open_v2(nome.constData(), &m_h, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX | opzioni,
                            nullptr) != SQLITE_OK) {
            m_errore = m_h ? motivoNoto(sqlite3_extended_errcode(m_h), percorso, sqlite3_system_errno(m_h))
                           : QString();
            m_tipo = m_h ? tipoErrore(m_h) : TipoMotivo{TipoMotivo::Sistema, ENOMEM};
            if (m_errore.isEmpty())
                m_errore = QStringLiteral("Impossibile aprire %1: %2")
                               .arg(percorso, QString::fromUtf8(m_h ? sqlite3_errmsg(m_h) : ""));
            return -1;
        }
        ConnessioniAperte::registra(this, m_h, percorso);
        if (!(opzioni & SQLITE_OPEN_URI) && modoLogSenzaLog(m_h, percorso))
            return -2;
        // A write in progress on the program's own connection holds the file for a moment.
        sqlite3_busy_timeout(m_h, 5000);
        const int esito = sqlite3_exec(m_h, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
        if (esito != SQLITE_OK)
            m_errore = erroreLettura(m_h, esito, percorso, &m_tipo);
        return esito;
    };
    int esito = apri(QFile::encodeName(percorso), 0);
    if (esito == -2)
        esito = apri(nomeComeSta(percorso).toUtf8(), SQLITE_OPEN_URI);
    if (esito != SQLITE_OK) {
        ConnessioniAperte::dimentica(this);
        sqlite3_close_v2(m_h);
        m_h = nullptr;
        return;
    }
    m_errore.clear();
}

ConnessioneSolaLettura::~ConnessioneSolaLettura()
{
    if (m_lettura)
        sqlite3_exec(m_h, "COMMIT", nullptr, nullptr, nullptr);
    ConnessioniAperte::dimentica(this);
    sqlite3_close_v2(m_h);
}

EsitoControllo ConnessioneSolaLettura::controllaPagine(QString *motivo, TipoMotivo *tipo)
{
    // A file that the system failed to reach or read is not known to be whole: its pages were not read.
    if (!m_h && m_tipo.sistema()) {
        imposta(motivo, m_errore);
        if (tipo) *tipo = m_tipo;
        return EsitoControllo::NonLetto;
    }
    return controlloRapido(m_h, m_percorso, motivo, tipo);
}

bool ConnessioneSolaLettura::aperta(QString *error, TipoMotivo *tipo) const
{
    if (!m_h) {
        imposta(error, m_errore);
        if (tipo) *tipo = m_tipo;
    }
    return m_h != nullptr;
}

bool ConnessioneSolaLettura::leggi(const QString &sql, const std::function<bool(const RigaLetta &)> &riga,
                        QString *error, QStringList *nomiColonne, TipoMotivo *tipo)
{
    if (!aperta(error, tipo))
        return false;
    if (!m_lettura)
        m_lettura = sqlite3_exec(m_h, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
    Istruzione q;
    bool presente = false;
    if (!q.prepara(m_h, sql, error, tipo) || !q.esegui({}, &presente, error, tipo))
        return false;
    if (nomiColonne) {
        nomiColonne->clear();
        for (int i = 0; i < q.colonne(); ++i)
            *nomiColonne << q.nomeColonna(i);
    }
    const RigaLetta vista(q.stmt());
    bool ok = true;
    while (presente && riga(vista)) {
        const int esito = sqlite3_step(q.stmt());
        presente = esito == SQLITE_ROW;
        if (esito != SQLITE_ROW && esito != SQLITE_DONE) {
            q.fallito(error, tipo);
            ok = false;
            break;
        }
    }
    q.fine();
    return ok;
}

bool ConnessioneSolaLettura::leggiFile(const QString &percorso, const QString &sql,
                                       const std::function<bool(const RigaLetta &)> &riga, QString *error,
                                       QStringList *nomiColonne)
{
    ConnessioneSolaLettura lettura(percorso);
    return lettura.leggi(sql, riga, error, nomiColonne);
}

} // namespace piattaforma
