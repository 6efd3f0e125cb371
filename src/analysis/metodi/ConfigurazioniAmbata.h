#pragma once
// The saved configurations of the dynamic ambata: one record of the table Ambatadinamica of the
// settings database per name. Records are added and deleted through the table recordset that the
// start window keeps open; the list is read by the window's data control with the query below.
#include <QString>
#include <array>
#include <vector>

namespace piattaforma { class Recordset; }

namespace metodi {

struct ConfigurazioneAmbata
{
    QString denominazione;
    int estrazione = 0;              // the end draw
    QString ruotericavo;             // 11 characters "0"/"1", wheel w at character w + 1
    QString ruotegioco;              // the same for the play wheels
    QString posizioni;               // 5 characters, position p at character p
    QString numerospia;              // the spy number's text as typed
    double presenze = 0;
    double colpi = 0;
    QString matrice;                 // 5 characters, the matrix size chosen
    int utilizzasomme = 0;           // 0 or 1
    std::array<QString, 5> righe;    // "BA1": wheel code and position of matrix rows 1..5; empty: none
};

// The list of every saved configuration, in name order, one column per field.
extern const QString QueryConfigurazioni;

// A picker's choice as a text of "1" (chosen) and "0", cell i at character i + 1.
QString codificaScelte(const std::vector<bool> &scelte);
// Back from such a text: one entry per character, false for "0" and true for any other character;
// cells beyond the text are not named.
std::vector<bool> decodificaScelte(const QString &testo);

enum class EsitoSalvataggio
{
    Salvata,
    NomeNonValido,    // empty or blank, or a configuration of that name is already saved
    NonScritta,       // the settings file refused the write (a full disk, a file that cannot be written)
};

// Adds the configuration as a new record. Refused, with nothing written, when the name is empty or
// blank, when a configuration of that name (in any letter case) is already saved, or when the table
// refuses the write; `errore` then says why.
EsitoSalvataggio salvaConfigurazione(piattaforma::Recordset &tabella, const ConfigurazioneAmbata &c,
                                     QString *errore = nullptr);

// Deletes the configuration of that name; a name that is no longer saved is passed over. False only
// when the table fails.
bool eliminaConfigurazione(piattaforma::Recordset &tabella, const QString &nome, QString *errore = nullptr);

} // namespace metodi
