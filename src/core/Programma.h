#pragma once
// Program-wide data: the archive in memory, the model archive, the paths and the two database
// connections that the start window opens and that stay open until the program ends.
#include "core/ArchivioEstrazioni.h"
#include "platform/Database.h"
#include <QString>
#include <memory>
#include <optional>
#include <vector>

struct DatiProgramma
{
    ArchivioEstrazioni estrazioni;                            // draws 1..NumeroEstrazioni
    std::vector<int> IndiciArchivioModello{0};      // [p] = draw index at model position p; [0] = 0
    int NumeroArchivioModello = 0;
    int EstrazioneIniziale = 0;

    QString CartellaProgramma;
    QString PercorsoImpostazioni;                   // <program folder>/DbRotondario.mdb
    QString PercorsoArchivio;
    QString IndirizzoInternet;

    std::unique_ptr<piattaforma::Database> impostazioni;
    std::unique_ptr<piattaforma::Recordset> ParametriProgramma;
    std::unique_ptr<piattaforma::Recordset> Ambatadinamica;
    std::unique_ptr<piattaforma::Database> archivioDb;          // absent when the archive did not open
    std::unique_ptr<piattaforma::Recordset> EstrazioniLotto;
};

DatiProgramma &programma();
inline const ArchivioEstrazioni &archivioInMemoria() { return programma().estrazioni; }
inline int NumeroEstrazioni() { return programma().estrazioni.numeroEstrazioni(); }

// The draw index at model position p (0 outside 1..NumeroArchivioModello) and its date
// (empty outside): what every draw bar shows beside its value.
int indiceArchivioModello(int posizione);
QString dataArchivioModello(int posizione);

// The model archive as every draw 1..NumeroEstrazioni.
void archivioModelloTutto();

// Settings rows of ParametriProgramma: read by a seek on the primary key (any letter case);
// writing a parameter whose row is missing does nothing and returns false. A seek or a write that
// the settings file refuses (a file that cannot be written or cannot be read, say) returns false
// (nothing, for a read) with the reason in `errore` and its kind in `tipo`; a missing row leaves
// `errore` empty.
std::optional<QString> leggiParametro(const QString &nome, QString *errore = nullptr,
                                      piattaforma::TipoMotivo *tipo = nullptr);
bool scriviParametro(const QString &nome, const QString &valore, QString *errore = nullptr);
