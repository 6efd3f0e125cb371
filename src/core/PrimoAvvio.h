#pragma once
// What a first start on an empty program folder needs: the settings database with its parameter
// rows, and an archive database filled with the draws that travel inside the program.
#include <QString>

namespace piattaforma { class Database; }

inline const QString NomeDatabaseImpostazioni = QStringLiteral("DbRotondario.mdb");
inline const QString NomeArchivioDemo = QStringLiteral("ArchivioLotto.mdb");

// The archive table and its date query, in an empty database.
bool creaTabellaArchivio(piattaforma::Database &db, QString *errore = nullptr);

// Each database of the first start is built in a file beside its place and renamed into place only
// once complete, so an interrupted start (the program killed, the disk full) leaves nothing that a
// later start would take for a good file. False with the reason (a failed commit says why).

// Creates the settings database at `percorso` with ParametriProgramma (its rows, PercorsoArchivio
// pointing at `percorsoArchivio`) and Ambatadinamica.
bool creaDatabaseImpostazioni(const QString &percorso, const QString &percorsoArchivio,
                              QString *errore = nullptr);

// Creates an archive database at `percorso` holding the bundled real draws.
bool creaArchivioDemo(const QString &percorso, QString *errore = nullptr);

// In `cartella`: when the settings database is missing, creates it and the demo archive beside it.
// Where the system could not look whether one is there, nothing is made: false with the reason, and
// `nonVisto`, when given, set.
bool preparaPrimoAvvio(const QString &cartella, QString *errore = nullptr, bool *nonVisto = nullptr);
