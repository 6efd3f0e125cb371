#pragma once
// The archive text file that the archive site publishes: one draw per line, the date in
// characters 1-10 and wheel k (0 Bari .. 10 Nazionale) in the 14 characters from 12 + 15k,
// laid out like a wheel field of the archive table. A full line is 178 characters.
#include "core/Archivio.h"
#include <QString>
#include <QUrl>
#include <array>
#include <optional>
#include <vector>

// Where the archive site publishes its file; the host is a setting ("HostArchivio").
inline constexpr const char *PercorsoFilePubblicato = "/archiviomorgalti/archiviomorgalti2023.txt";
inline constexpr const char *HostArchivioPredefinito = "www.archiviomorgalti.it";
inline constexpr const char *ParametroHostArchivio = "HostArchivio";
// The host[:port] of the setting "HostArchivio", or the default one when the row is missing or empty.
QString hostArchivio();
// The plain HTTP address of the published file on `host` ("name" or "name:port"); an invalid URL
// when the text is anything else (a scheme, a path, a user), so a setting cannot send the
// download elsewhere than to that path.
QUrl indirizzoFilePubblicato(const QString &host);
// The local copy of the downloaded file, in the program folder.
inline constexpr const char *NomeCopiaLocale = "Estr_Agg.txt";

// Fetches the published file over HTTP and keeps it in `copiaLocale` as received, followed by one
// line end. False with the reason when the download fails (no answer, a status other than 2xx,
// an empty file) or the copy cannot be written; an old copy is then left as it was.
bool scaricaFilePubblicato(const QUrl &indirizzo, const QString &copiaLocale, QString *errore);
// A text file read whole (Windows-1252); nullopt with the reason when it cannot be read.
std::optional<QString> leggiTestoFile(const QString &percorso, QString *errore);

constexpr int LunghezzaRigaPubblicata = 178;
// Column headers of the import grid, and the wheel names the messages give.
extern const std::array<QString, NumeroRuote> NomiRuote;
constexpr int LunghezzaCampoRuota = 14;

// One draw of the file as its line holds it: texts as they stand, shorter (or empty) when the
// line is short.
struct RigaPubblicata
{
    QString data;                               // characters 1-10
    std::array<QString, NumeroRuote> ruote;     // 14 characters each
};

// One record of the file (a line, or a piece of it between commas) cut into its fields.
RigaPubblicata rigaDaRecord(const QString &record);

// The records of a published text in file order. The file is read as comma-delimited text, so a
// line holding a comma gives two records; records with an empty date part (blank lines) are left
// out, as the import grid drops them.
std::vector<RigaPubblicata> leggiTestoPubblicato(const QString &testo);

// The text of the first record, up to the first comma or line end.
QString primoRecord(const QString &testo);

// A file chosen by the user must begin with a full line: exactly 178 characters whose last two
// are "pr" (in lower case).
bool primaRigaValida(const QString &testo);

// Why a line cannot be written to the archive.
struct ValidazioneRiga
{
    enum Motivo { Valida, DataErrata, RuotaErrata, NessunaRuota };
    Motivo motivo = Valida;
    int ruota = -1;            // with RuotaErrata: the first wheel that is not five numbers 1-90
    bool valida() const { return motivo == Valida; }
};

// A real calendar date written "DD/MM/YYYY".
bool dataValida(const QString &testo);
// A wheel field is either blank (the wheel was not drawn that day) or 14 characters holding five
// two-digit numbers 1 to 90 at characters 1, 4, 7, 10 and 13; the separators are not read.
bool campoRuotaValido(const QString &campo);
// A line is written to the archive only when its date and every wheel field are valid, and at
// least one wheel was drawn.
ValidazioneRiga validaRiga(const RigaPubblicata &riga);
