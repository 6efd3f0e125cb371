#pragma once
// The archive written in the formats of two other Lotto programs ("Dati.iii" and "DATI32.III",
// the ten classic wheels only) and as a text file of the Nazionale wheel. The writers read only
// the in-memory archive.
#include "core/ArchivioEstrazioni.h"
#include "platform/ScritturaFile.h"
#include <QByteArray>
#include <QString>
#include <functional>

constexpr int LunghezzaRecordDati = 110;

// Progress of an export: `massimo` once with the number of draws, then `valore` with i after
// each draw i that is a multiple of 10.
struct AvanzamentoEsportazione
{
    std::function<void(int)> massimo;
    std::function<void(int)> valore;
};

// Record i of "Dati.iii": day, month and two-digit year as 16-bit little-endian integers, the 100
// digits of Bari .. Venezia, then the month and year progressive numbers (16-bit little-endian).
QByteArray recordDati(const ArchivioEstrazioni &a, int estrazione);
// The text between the quotes of a "DATI32.III" line: the same 100 digits, the date as YYMMDD,
// then the two progressive numbers with at least two digits each (110 or 111 characters).
QString testoDati32(const ArchivioEstrazioni &a, int estrazione);
// A line of the Nazionale text file, "00001-0517346088"; empty when the draw's first Nazionale
// number is not 1 to 90 (the wheel was not drawn).
QString rigaNazionale(const ArchivioEstrazioni &a, int estrazione);

// Each writer creates or replaces the whole file (a "Dati.iii" file ends after the last record,
// even where an older file was longer) and never creates a folder. The file goes through the
// program's one writer (ScritturaFile), which is put at the name only when complete: on any failure
// (a full disk) an older file stays as it was; a name the writer refuses is not written. The result
// tells which, and why.
piattaforma::EsitoScrittura scriviDatiIII(const QString &percorso, const ArchivioEstrazioni &a,
                                          const AvanzamentoEsportazione &avanzamento = {});
piattaforma::EsitoScrittura scriviDati32(const QString &percorso, const ArchivioEstrazioni &a,
                                         const AvanzamentoEsportazione &avanzamento = {});
piattaforma::EsitoScrittura scriviNazionale(const QString &percorso, const ArchivioEstrazioni &a,
                                            const AvanzamentoEsportazione &avanzamento = {});

// Where "DATI32.III" goes: the setting "PercorsoDATI32", by default MRGT3/DATI32.III in the
// user's home folder.
inline constexpr const char *ParametroPercorsoDati32 = "PercorsoDATI32";
QString percorsoDati32Predefinito();
QString percorsoDati32();
