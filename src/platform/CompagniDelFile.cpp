/*
 * Decides whether a file lying beside a database file may be taken in with it, and builds the
 * Italian messages that refuse such a file or a write-ahead log that does not fit.
 * compagnoDaRifiutare looks at each name built from CodeAccanto and hands what it finds to
 * esaminaCompagno. esaminaCompagno weighs the companion's owner against the database file's owner
 * and mode, and against the folder's mode, through potrebbeScrivere and nelGruppo, which ask the
 * user database. The text builders only format; testoCompagnoAltrui reads the fields that
 * esaminaCompagno fills for Altrui.
 */
#include "platform/CompagniDelFile.h"
#include "platform/FileAccanto.h"
#include "platform/Sguardo.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <grp.h>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace piattaforma {

namespace {

// The user's name and primary group as the system knows them; nothing for a number it has no name for.
bool utente(uid_t uid, QByteArray *nome, gid_t *gruppo)
{
    // A fixed buffer: an entry that needs more makes getpwuid_r fail, and the uid then counts as
    // unknown.
    std::vector<char> spazio(16384);
    passwd p{}, *trovato = nullptr;
    if (::getpwuid_r(uid, &p, spazio.data(), spazio.size(), &trovato) != 0 || !trovato) return false;
    if (nome) *nome = p.pw_name;
    if (gruppo) *gruppo = p.pw_gid;
    return true;
}

// Whether uid belongs to gruppo, as its primary or a supplementary group; an unknown uid belongs
// to none.
bool nelGruppo(uid_t uid, gid_t gruppo)
{
    QByteArray nome;
    gid_t primario = 0;
    if (!utente(uid, &nome, &primario)) return false;
    if (primario == gruppo) return true;
    int quanti = 64;
    std::vector<gid_t> gruppi(static_cast<size_t>(quanti));
    // When 64 slots are too few, getgrouplist returns -1 and sets quanti to the count needed, so
    // one resize and a second call suffice; a second failure counts as not a member.
    if (::getgrouplist(nome.constData(), primario, gruppi.data(), &quanti) < 0) {
        gruppi.resize(size_t(quanti));
        if (::getgrouplist(nome.constData(), primario, gruppi.data(), &quanti) < 0) return false;
    }
    // Trims to the groups actually written, so unfilled slots are never searched.
    gruppi.resize(size_t(quanti));
    return std::find(gruppi.begin(), gruppi.end(), gruppo) != gruppi.end();
}

// Whether the user `uid` could write the file by its owner and mode, as the system decides it: the
// owner by the owner's bits alone, a member of the file's group by the group's, anyone else by the
// others'.
bool potrebbeScrivere(uid_t uid, const struct stat &file)
{
    if (uid == 0) return true;
    // The owner is judged by S_IWUSR alone: an owner of a file with mode 0066 could not write it,
    // though its group and others could.
    if (uid == file.st_uid) return file.st_mode & S_IWUSR;
    if ((file.st_mode & S_IWGRP) && nelGruppo(uid, file.st_gid)) return true;
    return file.st_mode & S_IWOTH;
}

QString nomeUtente(uid_t uid)
{
    QByteArray nome;
    // A uid with a name gives "name (n. 1001)", one without gives "n. 1001".
    return utente(uid, &nome, nullptr) ? QStringLiteral("%1 (n. %2)").arg(QString::fromLocal8Bit(nome)).arg(uid)
                                       : QStringLiteral("n. %1").arg(uid);
}

} // namespace

EsameCompagno esaminaCompagno(const QString &file, const QString &compagno, const struct stat &stato)
{
    EsameCompagno e;
    const uid_t io = ::geteuid();
    // A companion this user owns is admitted without looking at anything else.
    if (stato.st_uid == io) return e;
    const auto nonVisto = [&](const Sguardo &s) {
        e.esito = EsameCompagno::NonVisto;
        // A look that failed without a number counts as a missing file, so errore is never 0 for
        // NonVisto.
        e.errore = s.errore ? s.errore : ENOENT;
        return e;
    };
    const Sguardo database = guarda(file);
    if (!database.presente()) return nonVisto(database);
    // Asks whether the companion's owner, not this user, could write the database file: then the
    // companion carries nothing that owner could not have written into the file directly.
    if (potrebbeScrivere(stato.st_uid, database.stato)) return e;
    const QString cartella = QFileInfo(compagno).absolutePath();
    const Sguardo suaCartella = guarda(cartella);
    if (!suaCartella.presente()) return nonVisto(suaCartella);
    const struct stat &c = suaCartella.stato;
    // Only a folder of this user's that neither its group nor others may write admits the
    // companion here; a folder owned by anyone else counts as shared.
    if (!(c.st_mode & (S_IWGRP | S_IWOTH)) && c.st_uid == io) return e;
    e.esito = EsameCompagno::Altrui;
    e.proprietario = stato.st_uid;
    e.proprietarioCartella = c.st_uid;
    // With the sticky bit only the companion's owner, the folder's owner or root may remove the
    // companion, so the message names them, unless this user owns the folder or is root.
    e.cartellaProtetta = (c.st_mode & S_ISVTX) && c.st_uid != io && io != 0;
    e.cartella = cartella;
    return e;
}

QString compagnoDaRifiutare(const QString &percorso, const QString &file)
{
    for (const QLatin1String coda : CodeAccanto) {
        const Sguardo compagno = guarda(file + coda);
        // A missing companion is skipped; a NonVisto result is passed over as well, since only
        // Altrui refuses.
        if (!compagno.presente()) continue;
        const EsameCompagno esame = esaminaCompagno(file, file + coda, compagno.stato);
        // Stops at the first refusal, in CodeAccanto's order.
        if (esame.altrui()) return testoCompagnoAltrui(percorso, file + coda, esame);
    }
    return {};
}

QString testoRegistroNonCorrisponde(const QString &file, const QString &registro, const QString &clausola,
                                    const QString &poi)
{
    // When poi is given it joins the advice after " e ", giving "Spostare il registro in un'altra
    // cartella e riavviare il programma;".
    return QStringLiteral("Il registro %1 non corrisponde al file %2: %3. Il file e il registro sono rimasti come "
                          "erano. Spostare il registro in un'altra cartella%4; se un altro programma sta usando il "
                          "file, chiudere prima quel programma.")
        .arg(registro, file, clausola, poi.isEmpty() ? QString() : QStringLiteral(" e ") + poi);
}

QString clausolaRegistroNonDelFile()
{
    return QStringLiteral("il file non tiene un registro ma il giornale delle scritture, e quel registro viene da un "
                          "altro file o da un'altra copia di questo");
}

QString testoRegistroNonProvato(const QString &file, const QString &registro)
{
    return QStringLiteral("Il registro %1, lasciato da un altro programma, va provato su una copia prima di essere "
                          "riportato nel file %2: il file e il registro sono rimasti come erano. Chiudere il programma "
                          "e avviarlo di nuovo: all'avvio il registro viene provato e, se corrisponde al file, "
                          "riportato nel file")
        .arg(registro, file);
}

QString soggettoCompagno(const QString &compagno)
{
    // The suffix alone decides; any other name, the rollback journal's, is "Il giornale".
    if (compagno.endsWith(QLatin1String("-wal"))) return QStringLiteral("Il registro");
    if (compagno.endsWith(QLatin1String("-shm"))) return QStringLiteral("L'indice del registro");
    return QStringLiteral("Il giornale");
}

QString testoCompagnoAltrui(const QString &file, const QString &compagno, const EsameCompagno &e)
{
    QString testo = QStringLiteral("%1 %2 accanto al file %3 è dell'utente %4, che non può scrivere il file: non viene "
                                   "usato con il file, e i due sono rimasti come erano. ")
                        .arg(soggettoCompagno(compagno), compagno, file, nomeUtente(e.proprietario));
    // In a sticky folder moving it away is not this user's to do, so the text names who can.
    if (e.cartellaProtetta)
        return testo + QStringLiteral("Nella cartella condivisa %1 solo quell'utente o il proprietario della cartella, "
                                      "l'utente %2, possono toglierlo: chiedere a uno di loro di spostarlo, oppure "
                                      "tenere il file in una cartella propria.")
                           .arg(e.cartella, nomeUtente(e.proprietarioCartella));
    return testo + QStringLiteral("Spostarlo in un'altra cartella, oppure tenere il file in una cartella propria.");
}

} // namespace piattaforma
