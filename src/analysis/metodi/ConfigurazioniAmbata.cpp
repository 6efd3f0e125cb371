/*
 * Saves, deletes and lists the named configurations of the dynamic ambata in the table
 * Ambatadinamica through a piattaforma Recordset, and turns picker choices into texts of "0" and
 * "1" and back. salvaConfigurazione first checks the name, then looks it up on the PrimaryKey
 * index, and only after that adds the record and writes it. eliminaConfigurazione looks the name
 * up on the same index and deletes only the record it lands on.
 */
#include "analysis/metodi/ConfigurazioniAmbata.h"
#include "platform/Database.h"

using namespace piattaforma;

namespace metodi {

const QString QueryConfigurazioni = QStringLiteral(
    "SELECT Ambatadinamica.Denominazione, Ambatadinamica.Estrazione, Ambatadinamica.Ruotericavo, "
    "Ambatadinamica.Ruotegioco, "
    "Ambatadinamica.Posizioni, Ambatadinamica.Numerospia, Ambatadinamica.Presenze, "
    "Ambatadinamica.Colpi, Ambatadinamica.Matrice, "
    "Ambatadinamica.Utilizzasomme, Ambatadinamica.Riga1, Ambatadinamica.Riga2, Ambatadinamica.Riga3, "
    "Ambatadinamica.Riga4, Ambatadinamica.Riga5 "
    "FROM Ambatadinamica "
    "ORDER BY Ambatadinamica.Denominazione");

QString codificaScelte(const std::vector<bool> &scelte)
{
    // The text starts as one '0' per cell, and each chosen cell becomes '1': {true, false, true}
    // gives "101", and an empty choice gives an empty text.
    QString testo(qsizetype(scelte.size()), QLatin1Char('0'));
    for (size_t i = 0; i < scelte.size(); ++i)
        if (scelte[i]) testo[qsizetype(i)] = QLatin1Char('1');
    return testo;
}

std::vector<bool> decodificaScelte(const QString &testo)
{
    std::vector<bool> scelte;
    scelte.reserve(size_t(testo.size()));
    // Any character but '0' counts as chosen, so "1x0" gives true, true, false.
    for (const QChar ch : testo) scelte.push_back(ch != QLatin1Char('0'));
    return scelte;
}

EsitoSalvataggio salvaConfigurazione(Recordset &tabella, const ConfigurazioneAmbata &c, QString *errore)
{
    // An empty name would be a configuration nobody can tell apart or find again.
    if (c.denominazione.trimmed().isEmpty()) {
        if (errore) *errore = QStringLiteral("Nome della configurazione vuoto");
        return EsitoSalvataggio::NomeNonValido;
    }
    // A name already saved is the user's to change, not the file's fault: asked of the key before
    // the write, whose own failure then always lies with the file. The key ignores letter case.
    if (tabella.setIndex(QStringLiteral("PrimaryKey")) && tabella.seek(QStringLiteral("="), c.denominazione) &&
        !tabella.noMatch()) {
        if (errore) *errore = QStringLiteral("Esiste già una configurazione di nome %1").arg(c.denominazione);
        return EsitoSalvataggio::NomeNonValido;
    }
    // The new record is filled only after both refusals above, so a refused name leaves the table
    // untouched.
    tabella.addNew();
    tabella.setField(QStringLiteral("Denominazione"), c.denominazione);
    tabella.setField(QStringLiteral("Estrazione"), c.estrazione);
    tabella.setField(QStringLiteral("Ruotericavo"), c.ruotericavo);
    tabella.setField(QStringLiteral("Ruotegioco"), c.ruotegioco);
    tabella.setField(QStringLiteral("Posizioni"), c.posizioni);
    tabella.setField(QStringLiteral("Numerospia"), c.numerospia);
    tabella.setField(QStringLiteral("Presenze"), c.presenze);
    tabella.setField(QStringLiteral("Colpi"), c.colpi);
    tabella.setField(QStringLiteral("Matrice"), c.matrice);
    tabella.setField(QStringLiteral("Utilizzasomme"), c.utilizzasomme);
    // Rows left empty are not written at all.
    for (int k = 0; k < 5; ++k)
        if (!c.righe[size_t(k)].isEmpty())
            tabella.setField(QStringLiteral("Riga%1").arg(k + 1), c.righe[size_t(k)]);
    return tabella.update(errore) ? EsitoSalvataggio::Salvata : EsitoSalvataggio::NonScritta;
}

bool eliminaConfigurazione(Recordset &tabella, const QString &nome, QString *errore)
{
    if (!tabella.setIndex(QStringLiteral("PrimaryKey"))) {
        if (errore) *errore = QStringLiteral("Indice PrimaryKey mancante");
        return false;
    }
    // A failed seek passes its own message through `errore`.
    if (!tabella.seek(QStringLiteral("="), nome, errore)) return false;
    // No match means the name is already gone, which counts as success.
    if (tabella.noMatch()) return true;
    return tabella.deleteRecord(errore);
}

} // namespace metodi
