#include "platform/MotiviSqlite.h"
#include "platform/CompagniDelFile.h"
#include "platform/AperturaDatabase.h"
#include "platform/CauseDiSistema.h"
#include "platform/ConnessioniAperte.h"
#include "platform/FileAccanto.h"
#include "platform/GuastiDelDisco.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cerrno>
#include <sqlite3.h>
#include <sys/stat.h>

namespace piattaforma {

QString testoSolaLettura(const QString &percorso, bool cartella)
{
    // Asked of the file where it stands now: an open database's folder may have been renamed.
    const QFileInfo file(ConnessioniAperte::raggiungibile(percorso));
    if (cartella || (file.isWritable() && !QFileInfo(file.absolutePath()).isWritable()))
        return QStringLiteral("Il file %1 non può essere scritto: la sua cartella è in sola lettura").arg(percorso);
    return QStringLiteral("Il file %1 non può essere scritto: è in sola lettura").arg(percorso);
}

namespace {

// Why SQLite could not open the file at `percorso`, by the errno of the system call that failed: the
// one given, or else the one kept of the file's opening to write (a driver that closes the connection
// that failed to open leaves no errno to ask), or else by SQLite's own code.
QString causaApertura(int codice, const QString &percorso, int sistema)
{
    if (!sistema) sistema = aperturaPerScrivereFallita(percorso);
    if (sistema) return causaDiSistema(sistema);
    switch (codice) {
    case SQLITE_CANTOPEN_ISDIR: return causaDiSistema(EISDIR);
    case SQLITE_CANTOPEN_NOTEMPDIR: return QStringLiteral("non c'è una cartella temporanea in cui scrivere");
    case SQLITE_CANTOPEN_SYMLINK: return QStringLiteral("il nome è un collegamento, che non viene seguito");
    case SQLITE_CANTOPEN_FULLPATH:
    case SQLITE_CANTOPEN_CONVPATH: return QStringLiteral("il suo percorso non può essere risolto");
    case SQLITE_CANTOPEN_DIRTYWAL: return QStringLiteral("il suo registro non può essere letto");
    }
    return QStringLiteral("il sistema non ha detto perché");
}

// The words for a journal, log or log's index of the file `percorso` that the layer below SQLite
// refused as not the file's own (another user's, a log beside a file that keeps none, a log that no check
// approved); empty for any other failure.
QString compagnoRifiutato(const QString &percorso)
{
    const std::optional<GiornaleNonAperto> g = giornaleNonAperto();
    if (!g || g->errore) return {};
    for (const QLatin1String coda : CodeAccanto) {
        const QString compagno = percorso + coda;
        if (QFileInfo(g->nome).fileName() != QFileInfo(compagno).fileName()) continue;
        if (g->altrui.altrui()) return testoCompagnoAltrui(percorso, compagno, g->altrui);
        if (g->nonDelFile) return testoRegistroNonCorrisponde(percorso, compagno, clausolaRegistroNonDelFile());
        if (g->nonProvato && coda == CodaRegistro) return testoRegistroNonProvato(percorso, compagno);
    }
    return {};
}

// Why the journal `g` could not be opened or made. SQLite follows no link at a journal's name (the
// system then says ELOOP, as for a loop of links): a link there is told as what it is, with what to do.
QString causaGiornale(const GiornaleNonAperto &g)
{
    struct stat s{};
    if (g.errore == ELOOP && ::lstat(QFile::encodeName(g.nome).constData(), &s) == 0 && S_ISLNK(s.st_mode))
        return QStringLiteral("il suo nome è un collegamento, che il programma non segue per il giornale di un "
                              "database: togliere il collegamento o spostarlo in un'altra cartella");
    return causaDiSistema(g.errore);
}

// Why the file of `h`, which SQLite opened only to read after its opening to write failed, cannot be
// written, where the system said more than that it may not be written (a disk that failed): empty
// otherwise, the file or its disk being read-only.
QString aperturaNegata(sqlite3 *h)
{
    const int numero = aperturaPerScrivereNegata(h);
    if (numero == 0 || numero == EACCES || numero == EPERM || numero == EROFS) return {};
    return QStringLiteral("Il file %1 non può essere scritto: non si è potuto aprire per scrivere (%2)")
        .arg(ConnessioniAperte::percorsoDi(h), causaDiSistema(numero));
}

} // namespace

QString motivoNoto(int codice, const QString &percorso, int sistema)
{
    const QString causa = causaDiSistema(sistema);
    const bool discoPieno = (codice & 0xff) == SQLITE_FULL ||
                            ((codice & 0xff) == SQLITE_IOERR && (sistema == ENOSPC || sistema == EDQUOT));
    if (discoPieno)
        return QStringLiteral("Il file %1 non può essere scritto: il disco è pieno").arg(percorso);
    switch (codice & 0xff) {
    case SQLITE_IOERR:
        if (sistema == EFBIG)
            return QStringLiteral("Il file %1 non può essere scritto: non può crescere oltre la dimensione che il "
                                  "sistema gli consente")
                .arg(percorso);
        return QStringLiteral("Errore del disco leggendo o scrivendo il file %1%2")
            .arg(percorso, causa.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(causa));
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return QStringLiteral("Il file %1 è occupato da un'altra scrittura, di questo o di un altro programma: "
                              "riprovare quando sarà terminata")
            .arg(percorso);
    case SQLITE_CANTOPEN: {
        if (const QString rifiutato = compagnoRifiutato(percorso); !rifiutato.isEmpty()) return rifiutato;
        const QString giornale = percorso + CodaGiornale;
        if (const std::optional<GiornaleNonAperto> g = giornaleNonAperto();
            g && QFileInfo(g->nome).fileName() == QFileInfo(giornale).fileName()) {
            // The journal of the write under way, which could not be made: nothing was written.
            if (g->nuovo)
                return QStringLiteral("Il file %1 non può essere scritto: il giornale della scrittura (%2) non può "
                                      "essere creato: %3")
                    .arg(percorso, giornale, causaGiornale(*g));
            if (g->nonProvato)
                return QStringLiteral("Il giornale %1, lasciato da una scrittura interrotta, va provato su una copia "
                                      "prima di essere riportato nel file %2: il file e il giornale sono rimasti come "
                                      "erano. Chiudere il programma e avviarlo di nuovo: all'avvio il giornale viene "
                                      "provato e, se corrisponde al file, riportato nel file")
                    .arg(giornale, percorso);
            return QStringLiteral("Il giornale %1, lasciato da una scrittura interrotta, non può essere aperto per "
                                  "essere riportato nel file %2: %3")
                .arg(giornale, percorso, causaGiornale(*g));
        }
        return QStringLiteral("Il file %1 non può essere aperto: %2").arg(percorso, causaApertura(codice, percorso, sistema));
    }
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return QStringLiteral("Il file %1 non può essere usato: accesso negato").arg(percorso);
    case SQLITE_NOMEM:
        return QStringLiteral("Memoria insufficiente per leggere o scrivere il file %1").arg(percorso);
    }
    switch (codice) {
    case SQLITE_READONLY:
        return testoSolaLettura(percorso);
    case SQLITE_READONLY_DIRECTORY:
        return testoSolaLettura(percorso, true);
    case SQLITE_READONLY_DBMOVED:
        // Nothing was written: the program started again where the files are now writes them there.
        return QStringLiteral("Il file %1 è stato spostato, rinominato o cancellato mentre il programma lo usava: "
                              "chiudere il programma e avviarlo di nuovo da dove si trovano ora i file")
            .arg(percorso);
    case SQLITE_READONLY_ROLLBACK:
        // Met by a connection that only reads: the file is read-only only when it or its folder is. A
        // journal goes back into the file only once the check at the start has tried it on a copy.
        if (databaseScrivibile(ConnessioniAperte::raggiungibile(percorso)).value_or(true))
            return QStringLiteral("Il file %1 ha accanto il giornale di una scrittura interrotta (%2), che va "
                                  "provato su una copia e riportato nel file prima di leggerlo: chiudere il "
                                  "programma e avviarlo di nuovo, che lo fa all'avvio")
                .arg(percorso, percorso + CodaGiornale);
        return QStringLiteral("Il file %1 ha accanto il giornale di una scrittura interrotta (%2), che va "
                              "riportato nel file prima di leggerlo, ma il file è in sola lettura: aprirlo "
                              "dove può essere scritto")
            .arg(percorso, percorso + CodaGiornale);
    case SQLITE_READONLY_RECOVERY:
        return QStringLiteral("Il registro del file %1 (%2) va ripristinato, ma il file è aperto in sola lettura")
            .arg(percorso, percorso + CodaRegistro);
    case SQLITE_READONLY_CANTLOCK:
    case SQLITE_READONLY_CANTINIT:
        return QStringLiteral("Il file %1 non può essere usato: l'indice del suo registro (%2) non può essere "
                              "preparato o bloccato in sola lettura")
            .arg(percorso, percorso + CodaIndiceRegistro);
    case SQLITE_NOTADB:
        return testoNonDatabase(percorso);
    }
    if ((codice & 0xff) == SQLITE_CORRUPT)
        return testoDanneggiato(percorso);
    return {};
}

TipoMotivo tipoNoto(int codice, int sistema)
{
    if (codice == SQLITE_NOTADB) return {TipoMotivo::NonDatabase};
    if (giornaleNonProvato(codice)) return {};
    switch (codice & 0xff) {
    case SQLITE_CORRUPT: return {TipoMotivo::Danneggiato};
    case SQLITE_FULL: return {TipoMotivo::Sistema, sistema ? sistema : ENOSPC};
    case SQLITE_NOMEM: return {TipoMotivo::Sistema, ENOMEM};
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN: return {TipoMotivo::Sistema, sistema ? sistema : EIO};
    }
    return {};
}

TipoMotivo tipoErrore(sqlite3 *h)
{
    return h ? tipoNoto(sqlite3_extended_errcode(h), sqlite3_system_errno(h)) : TipoMotivo{};
}

QString motivoErrore(sqlite3 *h, const QString &testo)
{
    if (const QString negata = aperturaNegata(h); !negata.isEmpty() && sqlite3_extended_errcode(h) == SQLITE_READONLY)
        return negata;
    const QString noto =
        h ? motivoNoto(sqlite3_extended_errcode(h), ConnessioniAperte::percorsoDi(h), sqlite3_system_errno(h)) : QString();
    if (!noto.isEmpty())
        return noto;
    // A second record with the key of one stored: the key's columns as the engine names them
    // (table.column), without the engine's own words.
    if (testo.contains(QLatin1String("UNIQUE constraint failed"), Qt::CaseInsensitive)) {
        static const QRegularExpression chiave(QStringLiteral("failed: ([^ ,]+(, [^ ,]+)*)"),
                                               QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch m = chiave.match(testo);
        return m.hasMatch() ? QStringLiteral("Esiste già un record con la stessa chiave (%1)").arg(m.captured(1))
                            : QStringLiteral("Esiste già un record con la stessa chiave");
    }
    // A table or a column that the file lacks: a database of another shape than the program's.
    static const QRegularExpression manca(QStringLiteral("no such (table|column): (\\S+)"));
    if (const QRegularExpressionMatch m = manca.match(testo); m.hasMatch() && h)
        return QStringLiteral("Nel file %1 manca %2 %3")
            .arg(ConnessioniAperte::percorsoDi(h),
                 m.captured(1) == QLatin1String("table") ? QStringLiteral("la tabella") : QStringLiteral("la colonna"),
                 m.captured(2));
    return testo;
}

QString solaLettura(sqlite3 *h)
{
    if (!h || sqlite3_db_readonly(h, "main") != 1)
        return {};
    if (const QString negata = aperturaNegata(h); !negata.isEmpty()) return negata;
    return testoSolaLettura(QString::fromUtf8(sqlite3_db_filename(h, "main")));
}

// SQLite alone tells a database from anything else (SQLITE_NOTADB on reading the schema): no other
// descriptor is ever opened on a database file, since closing one would drop every lock that SQLite
// holds on the file, and another program's connection would then take the file for its own alone.
QString erroreLettura(sqlite3 *h, int esito, const QString &percorso, TipoMotivo *tipo)
{
    const int codice = (esito & 0xff) == SQLITE_NOTADB ? SQLITE_NOTADB : sqlite3_extended_errcode(h);
    if (tipo) *tipo = tipoNoto(codice, sqlite3_system_errno(h));
    const QString noto = motivoNoto(codice, percorso, sqlite3_system_errno(h));
    if (!noto.isEmpty())
        return noto;
    return QStringLiteral("Impossibile leggere %1: %2").arg(percorso, QString::fromUtf8(sqlite3_errmsg(h)));
}

} // namespace piattaforma
