#pragma once
// Loading the archive table EstrazioniLotto into the in-memory archive. Every load reads into a
// fresh archive and replaces the program's one only when the whole read succeeded, so a failed load
// (a broken file, the 10,000th record) leaves what the windows read exactly as it was.
#include "core/ArchivioEstrazioni.h"
#include "platform/AperturaDatabase.h"
#include <QString>
#include <functional>

namespace piattaforma { class Database; class RigaLetta; }

// The loaders' query, in date order: the k-th record becomes draw k.
extern const char *const QueryCaricamentoArchivio;

// Reads the table of the archive database at `percorso` into `destinazione` (emptied first).
// `totale` is called once with the number of records before the first one is read, `avanzamento`
// with the number of each record read. Fails on a file that is missing or holds no archive table,
// a failing query, and a table of more than MassimoEstrazioni records. `riga`, when given, sees
// every record of the query as read (the archive window's list is made of them). `tipo`, when
// given, receives the kind of a failure: Mancante, the kind of the file that did not open (no
// database, held by another program's write, a disk error), the kind of a read that failed once it
// was open (Sistema for one the system failed, Danneggiato for a page SQLite found wrong), and
// Contenuto for a database without the table or with too many records.
bool leggiTabellaArchivio(const QString &percorso, ArchivioEstrazioni &destinazione, QString *errore,
                          const std::function<void(int)> &totale = {},
                          const std::function<void(int)> &avanzamento = {},
                          const std::function<void(const piattaforma::RigaLetta &)> &riga = {},
                          piattaforma::TipoMotivo *tipo = nullptr);

// Whether the database `db` is an archive of draws: it holds the table EstrazioniLotto with at least
// one draw, and SQLite's quick check finds the file whole. False with the reason, naming the file,
// and its kind otherwise. Given to Database::open, so that a file refused as an archive is left as
// it was found.
bool verificaArchivio(piattaforma::Database &db, QString *errore, piattaforma::TipoMotivo *tipo = nullptr);

// SQLite's quick check of every page of the archive database at `percorso` (a read of the whole
// file, as long as a load), on a connection of its own: as ConnessioneSolaLettura::controllaPagine.
// A file that is missing, is no database or does not open is not checked (NonFatto).
piattaforma::EsitoControllo controllaArchivio(const QString &percorso, QString *motivo,
                                              piattaforma::TipoMotivo *tipo = nullptr);

// Where a load of the archive at `percorso` failed for what the file holds (`tipo` Contenuto: no table
// of draws, none or too many), SQLite's check of every page tells whether the file is rather damaged,
// or whether the system failed a read of it: `motivo` and `tipo` then say that instead. Any other
// failure, and a file found whole, are left as they were told.
void controllaDopoIlCaricamento(const QString &percorso, QString *motivo, piattaforma::TipoMotivo *tipo);

// The five numbers of a 14-character wheel field: the two characters at 1, 4, 7, 10 and 13 each read
// as a leading number (0 when there is none, so an empty field gives five zeros).
NumeriRuota numeriCampoRuota(QStringView campo);

// Start load ("PROCEDI"): everything, progressive numbers, model archive from EstrazioneIniziale
// (below 1 fails). Drives the start window's bar through `avanzamento` (value after every draw).
// `tipo`, when given, receives the kind of a failure, as leggiTabellaArchivio gives it; an archive
// that holds no draw, or a first draw out of range, is Contenuto.
bool caricaArchivioAvvio(QString *errore, const std::function<void(int)> &massimo = {},
                         const std::function<void(int)> &avanzamento = {}, piattaforma::TipoMotivo *tipo = nullptr);

// Full reload after every write to the archive table: everything, model archive = all draws. Reports
// its failure to the caller. `massimo` gets the number of records plus one before the read,
// `avanzamento` every 50th record as it is read (the main window's bar), and `caricato` is called
// once the new archive is in place (the main window's summary); none of them on a failure.
bool CaricaArchivioExNovo(QString *errore = nullptr, const std::function<void(int)> &massimo = {},
                          const std::function<void(int)> &avanzamento = {},
                          const std::function<void()> &caricato = {},
                          const std::function<void(const piattaforma::RigaLetta &)> &riga = {});

// The archive window's own load: numbers, dates and count; the model archive is left as it is.
bool CaricaTabellaArchivio(QString *errore = nullptr, const std::function<void(const piattaforma::RigaLetta &)> &riga = {});
