#pragma once
// The archive text file that the archive site publishes: one draw per line, the date in
// characters 1-10 and wheel k (0 Bari .. 10 Nazionale) in the 14 characters from 12 + 15k,
// laid out like a wheel field of the archive table. A full line is 178 characters.
#include "core/ArchivioEstrazioni.h"
#include "platform/Download.h"
#include "platform/ScritturaFile.h"
#include "platform/Servizi.h"
#include <QDate>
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
// line end. False with the reason when the download fails (no answer, a status other than 2xx, a
// transfer cut short or over 20 MB, an empty file) or the copy cannot be written; an old copy is
// then left as it was. `ultimaRigaTroncata` is set when the site declared no end of the file and
// what came stops without a line end: the connection may have closed in the middle of that line.
// `copia`, when given, gets how the copy's write went (left as it was, InCorso when new, when the
// download failed), which tells a failed copy from a failed download; `errore` then tells the copy's
// failure whole.
bool scaricaFilePubblicato(const QUrl &indirizzo, const QString &copiaLocale, QString *errore,
                           bool *ultimaRigaTroncata = nullptr, piattaforma::EsitoScrittura *copia = nullptr);
// What was not kept when the copy cannot be written, as a user is told it (EsitoScrittura::testo).
inline constexpr const char *CopiaNonSalvata = "la copia del file scaricato dal sito non è stata salvata";
// The largest file read as a published archive. A line of the file is 178 characters and its
// CR LF, so the most draws the program holds, 9999, make 9999 x 180 = 1,799,820 bytes, under 2 MB.
// The bound is the download's own (20 MB, more than ten times that: room for blank lines and
// trailing blanks of a file that went through an editor) and the line end the local copy gets
// after what came, so every copy the download keeps is read. A larger file is no archive.
inline constexpr qint64 MassimoByteFilePubblicato = piattaforma::Download::MassimoByte + 2;
// A text file read whole (Windows-1252), when it is an ordinary file of at most
// MassimoByteFilePubblicato bytes: anything else (a device, a FIFO, a folder, a larger file) is
// refused before a byte of it is read. nullopt with the reason when it is refused or cannot be read.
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
    // The record holds the whole line layout, its last two characters included: a line cut short
    // (by a transfer that stopped, by an editor) is no draw, whatever its first fields hold.
    bool intera = true;
};

// One record of the file (a line, or a piece of it between commas) cut into its fields.
RigaPubblicata rigaDaRecord(const QString &record);

// The records of a published text in file order. The file is read as comma-delimited text, so a
// line holding a comma gives two records; records with an empty date part (blank lines) are left
// out, as the import grid drops them. `ultimaRigaTroncata`: the last record is known to be cut
// (a download that stopped without a line end), however long it is.
std::vector<RigaPubblicata> leggiTestoPubblicato(const QString &testo, bool ultimaRigaTroncata = false);

// The text of the first record, up to the first comma or line end.
QString primoRecord(const QString &testo);

// A file chosen by the user must begin with a full line: exactly 178 characters whose last two
// are "pr" (in lower case).
bool primaRigaValida(const QString &testo);

// Why a line cannot be written to the archive.
struct ValidazioneRiga
{
    enum Motivo { Valida, DataErrata, RigaIncompleta, DataFuoriPeriodo, DataFutura, DataRipetuta,
                  RuotaErrata, NumeroRipetuto, NessunaRuota };
    Motivo motivo = Valida;
    int ruota = -1;            // with RuotaErrata and NumeroRipetuto: the first wrong wheel
    int numero = 0;            // with NumeroRipetuto: the number the wheel holds twice
    bool valida() const { return motivo == Valida; }
};

// A real calendar date written "DD/MM/YYYY".
bool dataValida(const QString &testo);
// The national game's first draws were in 1871. The draws are held in the Italian evening, so no
// draw dated after the user's own date (`oggi`, the program's clock) has been held yet, in any
// time zone: such a date is a slip of the keyboard or of the file.
inline const QDate PrimaDataEstrazioni = QDate(1871, 1, 1);
bool dataNelPeriodo(const QDate &data, const QDate &oggi);
// The first number that appears twice among five, 0 when they are all different (0s not counted).
int numeroRipetuto(const std::array<int, 5> &numeri);
// The separator of the published file between the numbers of a wheel.
inline constexpr char SeparatorePubblicato = '.';
// A wheel field is either 14 blanks (the wheel was not drawn that day) or exactly the published
// layout: 14 characters, five two-digit numbers 1 to 90 with "." between them. A shorter field,
// an empty one included, is a field that is missing, not a wheel left blank.
bool campoRuotaValido(const QString &campo);
// The five numbers of a valid field that is not blank.
std::array<int, 5> numeriCampo(const QString &campo);
// A line is written to the archive only when it is whole, its date is a real one within the period
// of the draws (DataFuoriPeriodo before it, DataFutura after today), every wheel field is valid and
// holds five different numbers, and at least one wheel was drawn.
ValidazioneRiga validaRiga(const RigaPubblicata &riga, const QDate &oggi = piattaforma::Orologio::oggi());
