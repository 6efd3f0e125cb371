#pragma once
// Applying an update: the draws that the check marked as missing are added to the archive table
// and, on request, the draws marked as wrong are rewritten. Each draw is saved by itself, so a
// failure keeps every draw saved before it.
#include "archive/FilePubblicato.h"
#include <QDateTime>
#include <QStringList>
#include <functional>
#include <vector>

namespace piattaforma { class Database; class Recordset; }

// One row of the import grid with the marks the check left on it.
struct RigaDaAggiornare
{
    RigaPubblicata riga;
    bool daAggiungere = false;    // date cell painted as missing
    bool daCorreggere = false;    // date text in red: at least one wheel differs
};

struct RisultatoAggiornamento
{
    QStringList messaggi;         // lines of the message list, in grid order
    int aggiunte = 0;
    int corrette = 0;
    bool fallito = false;         // a seek or a save failed: the rows after it were not written
    QString errore;               // its reason, a line for each message of the database
};

// Walks the rows in grid order. A row to add is added only when its date is still missing; a row
// to correct is rewritten (with `correggi`) only when its date is still stored. A row that is no
// valid draw is listed as refused and never written. Every record written gets the moment of
// writing (`adesso`) in datareg and orareg. When at least one draw was added, the line
// "aggiunti N° n record" ends the list (also after a failure: those draws are saved).
// The writes go through `estrazioni`, a recordset on the archive table of `db`, in batches of a
// few hundred draws, each batch one transaction that is committed also when a later draw fails:
// what was written before a failure stays, as with one commit per draw, without paying a commit
// per draw. No draw is added beyond `massimo` stored draws (the most the program can load): the
// update stops there with a failure.
RisultatoAggiornamento applicaAggiornamento(const std::vector<RigaDaAggiornare> &righe, bool correggi,
                                            piattaforma::Database &db, piattaforma::Recordset &estrazioni,
                                            const std::function<QDateTime()> &adesso,
                                            int massimo = MassimoEstrazioni);
