#include "platform/ControlloSuCopia.h"
#include "platform/CartellaDiControllo.h"
#include "platform/CauseDiSistema.h"
#include "platform/CompagniDelFile.h"
#include "platform/CopiaDatabase.h"
#include "platform/Database.h"
#include "platform/FileSemplice.h"
#include "platform/FormatoSqlite.h"
#include "platform/GiornaleDelFile.h"
#include "platform/GuastiDelDisco.h"
#include "platform/PostoFile.h"
#include "platform/Sguardo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cerrno>
#include <sys/resource.h>

namespace piattaforma {

namespace {

// What the user can do about a folder that failed the check, by its cause: room on a full disk; a
// limit of the program's own (on how large a file may grow, on how many files it may hold open),
// which is the user's to raise; another folder for the temporary one, which is the user's to choose;
// fewer programs where the system as a whole ran short.
enum class Rimedio { Spazio, LimiteDimensione, AltroDisco, Scrittura, Disco, Blocchi, LimiteFile, Risorse, Altro };

Rimedio rimedioPer(int errore)
{
    switch (errore) {
    case ENOSPC:
    case EDQUOT: return Rimedio::Spazio;
    case EFBIG: {
        // A limit set on the program, or the largest file that the disk itself takes.
        rlimit limite{};
        return ::getrlimit(RLIMIT_FSIZE, &limite) == 0 && limite.rlim_cur != RLIM_INFINITY ? Rimedio::LimiteDimensione
                                                                                           : Rimedio::AltroDisco;
    }
    case ENOTDIR:
    case ENOENT:
    case EROFS:
    case EACCES:
    case EPERM:
    case ELOOP:
    case ENAMETOOLONG: return Rimedio::Scrittura;
    case EIO: return Rimedio::Disco;
    case ENOLCK: return Rimedio::Blocchi;
    case EMFILE: return Rimedio::LimiteFile;
    case ENFILE:
    case ENOMEM: return Rimedio::Risorse;
    }
    return Rimedio::Altro;
}

// Whether the cause is a write that found no room for what it wrote.
bool scritturaSenzaPosto(int errore)
{
    const Rimedio r = rimedioPer(errore);
    return r == Rimedio::Spazio || r == Rimedio::LimiteDimensione || r == Rimedio::AltroDisco;
}

// How a check went in one folder: its result, or the failure of the folder itself, which could not
// take the copy or give it back (`errore`, the errno, and `causa`, in words).
struct Tentativo
{
    ControlloSuCopia risultato;
    bool cartellaFallita = false;
    int errore = 0;
    QString causa;

    static Tentativo finito(ControlloSuCopia::Esito esito, const QString &motivo, TipoMotivo tipo = {})
    {
        Tentativo t;
        t.risultato.esito = esito;
        t.risultato.motivo = motivo;
        t.risultato.tipo = tipo;
        return t;
    }
    // The write-ahead log beside the file does not fit it: `motivo`, a clause whose subject is the log.
    static Tentativo registroEstraneo(const QString &motivo)
    {
        Tentativo t = finito(ControlloSuCopia::Estraneo, motivo);
        t.risultato.delRegistro = true;
        return t;
    }
    static Tentativo fallito(int errore, const QString &causa = {})
    {
        Tentativo t;
        t.cartellaFallita = true;
        t.errore = errore ? errore : EIO;
        t.causa = causa.isEmpty() ? causaDiSistema(t.errore) : causa;
        return t;
    }
    // Taking the journal back writes into the copy as well: a disk that fills meanwhile is the
    // folder's want of room, as for the copy itself.
    static Tentativo nonRiletto(int errore)
    {
        if (scritturaSenzaPosto(errore)) return fallito(errore);
        return fallito(errore, QStringLiteral("la copia non si rilegge: %1").arg(causaDiSistema(errore ? errore : EIO)));
    }
};

// Whether the database file `file` as it stands, without the journal beside it, passes `leggi`: a
// journal that takes from the file what the caller needs, where the file alone has it, was written on
// another file. Checked on a copy of the file alone, made at `copia` in place of the check's own.
bool fileDaSoloServe(const QString &percorso, const QString &file, const QString &copia, const LetturaCopia &leggi)
{
    QFile::remove(copia);
    for (const QLatin1String coda : CodeAccanto) QFile::remove(copia + coda);
    QString motivo;
    TipoMotivo tipo;
    return copiaFileDaSolo(percorso, file, copia, &motivo) == EsitoCopia::Fatta && leggi(copia, &motivo, &tipo);
}

Tentativo tenta(const QString &cartella, const QString &percorso, const QString &file, const LetturaCopia &leggi)
{
    const CartellaDiControllo controllo(cartella);
    if (!controllo.fatta()) return Tentativo::fallito(controllo.errore(), controllo.causa());
    const QString copia = controllo.copia();
    QString motivo;
    int nonScritta = 0;
    ImprontaGiornale giornaleCopiato, registroCopiato;
    switch (copiaDatabase(percorso, file, copia, &motivo, &nonScritta, &giornaleCopiato, &registroCopiato)) {
    case EsitoCopia::Fatta: break;
    case EsitoCopia::NonDatabase:
        return Tentativo::finito(ControlloSuCopia::Rifiutato, motivo, {TipoMotivo::NonDatabase});
    case EsitoCopia::NonScritta: return Tentativo::fallito(nonScritta);
    case EsitoCopia::NonLetta: return Tentativo::finito(ControlloSuCopia::NonLetto, motivo);
    }
    // A journal taken back into another state of the file, or into another file, may come out whole
    // and still make a state that never was: what the journal says of its file comes first.
    const GiornaleDelFile giornale = giornaleDelFile(copia);
    if (giornale.appartenenza == Appartenenza::Estranea)
        return Tentativo::finito(ControlloSuCopia::Estraneo, giornale.motivo);
    if (giornale.appartenenza == Appartenenza::DiPiuFile)
        return Tentativo::finito(ControlloSuCopia::DiPiuFile, giornale.motivo);
    if (giornale.appartenenza == Appartenenza::NonLetta) return Tentativo::nonRiletto(giornale.errore);
    // The journal goes back into the copy on a connection that may write, which the caller's check
    // need not be: the copy's own journal, which the check made, may go back.
    const Sguardo copiaDelGiornale = guarda(copia + CodaGiornale);
    if (copiaDelGiornale.nonVisto()) return Tentativo::nonRiletto(copiaDelGiornale.errore);
    // A log goes in only beside a file whose header says it keeps one; the copy's own log is then read
    // with the copy.
    const Sguardo copiaDelRegistro = guarda(copia + CodaRegistro);
    if (copiaDelRegistro.nonVisto()) return Tentativo::nonRiletto(copiaDelRegistro.errore);
    const bool conRegistro = copiaDelRegistro.presente() && copiaDelRegistro.stato.st_size > 0;
    if (conRegistro) {
        const FileSemplice copiato{PostoFile(copia)};
        if (!copiato.aperto()) return Tentativo::nonRiletto(copiato.errore());
        unsigned char testa[20];
        const Letto letto = leggiTratto(copiato.fd(), testa, sizeof testa, 0);
        if (letto == Letto::Errore) return Tentativo::nonRiletto(errno);
        if (letto != Letto::Intero || !testaConRegistro(testa))
            return Tentativo::registroEstraneo(clausolaRegistroNonDelFile());
        const std::optional<ImprontaGiornale> proprio = improntaGiornale(copia + CodaRegistro);
        if (!proprio) return Tentativo::nonRiletto(errno);
        approvaGiornale(*proprio);
    }
    TipoMotivo tipo;
    bool accettato = true;
    if (copiaDelGiornale.presente()) {
        const std::optional<ImprontaGiornale> proprio = improntaGiornale(copia + CodaGiornale);
        if (!proprio) return Tentativo::nonRiletto(errno);
        approvaGiornale(*proprio);
        accettato = Database::open(copia, {}, &motivo, {}, &tipo) != nullptr;
    }
    accettato = accettato && leggi(copia, &motivo, &tipo);
    if (!accettato && tipo.genere == TipoMotivo::Sistema) return Tentativo::nonRiletto(tipo.errore);
    motivo.replace(copia, percorso);
    if (!accettato && tipo.genere == TipoMotivo::Contenuto && copiaDelGiornale.presente() &&
        fileDaSoloServe(percorso, file, copia, leggi))
        return Tentativo::finito(ControlloSuCopia::Estraneo,
                                 QStringLiteral("riportato nel file lo renderebbe inutilizzabile (%1)").arg(motivo));
    // A log that leaves the file damaged, or without what the caller needs, where the file alone is whole
    // and has it, was written on another file.
    if (!accettato && (tipo.genere == TipoMotivo::Contenuto || tipo.genere == TipoMotivo::Danneggiato) &&
        conRegistro && !copiaDelGiornale.presente() && fileDaSoloServe(percorso, file, copia, leggi))
        return Tentativo::registroEstraneo(
            tipo.genere == TipoMotivo::Danneggiato
                ? QStringLiteral("letto con il file lo fa risultare danneggiato, mentre il file da solo è integro")
                : QStringLiteral("riportato nel file lo renderebbe inutilizzabile (%1)").arg(motivo));
    Tentativo t = Tentativo::finito(accettato ? ControlloSuCopia::Accettato : ControlloSuCopia::Rifiutato, motivo, tipo);
    t.risultato.giornale = giornaleCopiato;
    t.risultato.registro = registroCopiato;
    return t;
}

QString rimedioAccanto(Rimedio r)
{
    switch (r) {
    case Rimedio::Spazio: return QStringLiteral("liberare spazio nella cartella del file");
    case Rimedio::LimiteDimensione:
        return QStringLiteral("alzare il limite alla dimensione dei file del programma (ulimit -f)");
    case Rimedio::LimiteFile: return QStringLiteral("alzare il limite ai file aperti del programma (ulimit -n)");
    case Rimedio::Risorse: return QStringLiteral("chiudere altri programmi");
    default: return {};
    }
}

// The temporary folder is the user's to choose (TMPDIR); the file's folder is where the file is, and
// only room can be made there. A limit of the program's holds wherever the copy is made.
QString rimedioTemporanea(Rimedio r)
{
    switch (r) {
    case Rimedio::Spazio: return QStringLiteral("liberare spazio nella cartella temporanea");
    case Rimedio::Scrittura: return QStringLiteral("impostare TMPDIR su una cartella che si possa scrivere");
    case Rimedio::AltroDisco:
    case Rimedio::Disco: return QStringLiteral("impostare TMPDIR su una cartella di un altro disco");
    case Rimedio::Blocchi:
        return QStringLiteral("impostare TMPDIR su una cartella di un disco che consenta di bloccare i file");
    case Rimedio::LimiteDimensione:
    case Rimedio::LimiteFile:
    case Rimedio::Risorse: return rimedioAccanto(r);
    case Rimedio::Altro: break;
    }
    return QStringLiteral("impostare TMPDIR su un'altra cartella");
}

QString rimedio(const Tentativo &temporanea, const Tentativo &accanto)
{
    const Rimedio perTemporanea = rimedioPer(temporanea.errore), perAccanto = rimedioPer(accanto.errore);
    if (perTemporanea == Rimedio::Spazio && perAccanto == Rimedio::Spazio)
        return QStringLiteral("liberare spazio in una delle due cartelle");
    QStringList r{rimedioTemporanea(perTemporanea)};
    if (const QString a = rimedioAccanto(perAccanto); !a.isEmpty() && !r.contains(a)) r << a;
    return r.join(QStringLiteral(", oppure "));
}

} // namespace

QString cartellaTemporanea()
{
    // A TMPDIR that names nothing there leaves Qt no temporary folder: it is the one the user set
    // all the same, and the check says what became of it.
    const QString cartella = QDir::tempPath();
    return cartella.isEmpty() ? QDir::cleanPath(qEnvironmentVariable("TMPDIR")) : cartella;
}

ControlloSuCopia controllaSuCopia(const QString &percorso, const QString &file, const LetturaCopia &leggi)
{
    const QString temporanea = cartellaTemporanea();
    // The journal that went back into the copy, once the copy passed, may go back into the file.
    const auto fatto = [](const ControlloSuCopia &c) {
        if (c.accettato() && c.giornale.dimensione >= 0) approvaGiornale(c.giornale);
        if (c.accettato() && c.registro.dimensione >= 0) approvaGiornale(c.registro);
        return c;
    };
    const Tentativo nellaTemporanea = tenta(temporanea, percorso, file, leggi);
    if (!nellaTemporanea.cartellaFallita) return fatto(nellaTemporanea.risultato);
    const QString cartellaFile = QFileInfo(file).absolutePath();
    const Tentativo accanto = tenta(cartellaFile, percorso, file, leggi);
    if (!accanto.cartellaFallita) return fatto(accanto.risultato);
    ControlloSuCopia c;
    c.esito = ControlloSuCopia::SenzaCopia;
    c.motivo = QStringLiteral("la copia non si è potuta fare né nella cartella temporanea %1 (%2) né nella cartella "
                              "del file, %3 (%4)")
                   .arg(temporanea, nellaTemporanea.causa, cartellaFile, accanto.causa);
    c.rimedio = rimedio(nellaTemporanea, accanto);
    return c;
}

void rimuoviControlliInterrotti(const QStringList &cartelle)
{
    QStringList spazzate;
    for (const QString &cartella : cartelle) {
        if (cartella.isEmpty() || spazzate.contains(cartella)) continue;
        rimuoviCartelleDiControllo(cartella);
        spazzate << cartella;
    }
}

} // namespace piattaforma
