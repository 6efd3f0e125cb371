#pragma once
// Entry of one draw in the archive window: the rules of the 55 entry boxes, the paste of a draw from
// text, the check of a draw before it is stored, and the writes of one record of EstrazioniLotto.
// Box i (1..55) holds wheel (i - 1) / 5 at position (i - 1) % 5 + 1.
#include <QDate>
#include <QString>
#include <QTime>
#include <QVariant>
#include <array>
#include <optional>

namespace piattaforma { class Recordset; }

constexpr int NumeroCaselle = 55;
using Caselle = std::array<QString, NumeroCaselle>;          // [0] is box 1
using CampiEstrazione = std::array<QString, 11>;              // the texts of Ba .. Nz

// ---- The boxes ----

// What a box holds after its text changed: "99" stands; a number above 90, a first character that
// is not a digit or a second one that is not a digit empties the box.
QString filtraCasella(const QString &testo);
// What a box holds when it loses the focus: a number written with at least two digits ("5" gives
// "05"); an empty box stays empty and any other text is left as it is.
QString casellaInUscita(const QString &testo);

enum class Tasto { Invio, Destra, Sinistra, Su, Giu };
// The box the focus moves to from box i: Enter and Right go on (Enter from 55 to 1, Right within
// the wheel's row), Left back within the row, Up and Down to the wheel above or below, wrapping
// between Bari and Nazionale.
int casellaVicina(int i, Tasto tasto);

// The boxes after a paste: the runs of digits of the text, in order, one per box from box 1, each
// written with at least two digits and then filtered as a typed text is (a year leaves its box
// empty); "00" in every box beyond the last number found. Numbers beyond the 55th are ignored.
Caselle caselleDaTesto(const QString &testo);

// ---- Check before a write ----

// The wheel fields a draw is stored with, or the message that says why it cannot be.
struct ControlloEstrazione
{
    bool valida = false;
    QString messaggio;    // the "Avviso" text when not valida
    CampiEstrazione campi;     // "05-12-33-47-90", or empty for a wheel that was not drawn
};
// A wheel is stored when its five boxes hold five different numbers 1 to 90, and as an empty field
// when all five are empty or "00" (a wheel not drawn that day, as Nazionale before it existed). A
// wheel with some numbers missing, out of range or twice, or a draw with no wheel at all, is refused.
ControlloEstrazione controllaCaselle(const Caselle &caselle);
// Empty when every wheel holds different numbers; else a warning naming the first wheel that holds
// a number twice and that number (a pasted text may well hold one).
QString numeroRipetutoCaselle(const Caselle &caselle);
// Dates as the archive and its window show them.
inline const QString FormatoData = QStringLiteral("dd/MM/yyyy");
// Empty when a new draw may carry that date (from 1871, the first draws, to today); else the
// "Avviso" text, which names the date.
QString controllaDataNuovaEstrazione(const QDate &data, const QDate &oggi);
// Empty unless the date is after today; else the "Avviso" text that refuses to store a draw of that
// date, which has not been held yet.
QString controllaDataFutura(const QDate &data, const QDate &oggi);

// ---- One record of EstrazioniLotto ----

struct RecordEstrazione
{
    QString data;         // "DD/MM/YYYY"
    CampiEstrazione campi;
    QVariant datareg, orareg;
};

enum class Esito { Fatto, DataEsistente, NonTrovata, Errore };

// The record of that date, read through the table recordset (nullopt when missing or on error,
// which `esito` tells apart).
std::optional<RecordEstrazione> leggiRecord(piattaforma::Recordset &rs, const QString &data, Esito *esito,
                                            QString *errore = nullptr);
// A new record; refused with DataEsistente when the date is already stored (nothing is written).
Esito aggiungiRecord(piattaforma::Recordset &rs, const QString &data, const CampiEstrazione &campi,
                     const QDate &oggi, const QTime &ora, QString *errore = nullptr);
// Rewrites the wheel fields of the record of that date (the date itself stays).
Esito modificaRecord(piattaforma::Recordset &rs, const QString &data, const CampiEstrazione &campi,
                     const QDate &oggi, const QTime &ora, QString *errore = nullptr);
// Deletes the record of that date.
Esito eliminaRecord(piattaforma::Recordset &rs, const QString &data, QString *errore = nullptr);
// Puts a record back exactly as it was read (after a write that had to be undone).
bool ripristinaRecord(piattaforma::Recordset &rs, const RecordEstrazione &r, QString *errore = nullptr);
