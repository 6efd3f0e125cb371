/*
 * Turns the typed boxes of a draw, eleven wheel rows of five, into archive fields and writes them
 * through a Recordset. The box helpers filter, format and move between boxes, and caselleDaTesto
 * fills them from free text. controllaCaselle and the date checks decide whether a draw may be
 * stored and give the user's message. cerca seeks a date, and leggiRecord, aggiungiRecord,
 * modificaRecord, eliminaRecord and ripristinaRecord each seek the record before reading or
 * writing it.
 */
#include "archive/InserimentoEstrazione.h"
#include "archive/ControlloAggiornamenti.h"   // CampiRuote: the field names Ba .. Nz
#include "archive/FilePubblicato.h"          // NomiRuote
#include "core/Formato.h"
#include "platform/Database.h"
#include <algorithm>

using namespace piattaforma;

static bool cifra(QChar c) { return c >= u'0' && c <= u'9'; }

QString filtraCasella(const QString &testo)
{
    // "99" passes unchanged, even though it is above 90.
    if (testo == QLatin1String("99")) return testo;
    // When numeroIniziale gives more than 90, the box is emptied.
    if (numeroIniziale(testo) > 90) return QString();
    // A single non-digit, or a two-character text whose second character is not a digit, is
    // emptied; a non-digit first character of two is not rejected here.
    if (testo.size() == 1 && !cifra(testo[0])) return QString();
    if (testo.size() == 2 && !cifra(testo[1])) return QString();
    return testo;
}

QString casellaInUscita(const QString &testo)
{
    bool ok = false;
    const double n = testo.toDouble(&ok);
    // Text that reads as a number is formatted with "00", so "7" gives "07"; any other text is
    // returned as typed.
    return ok ? formatta(n, QStringLiteral("00")) : testo;
}

int casellaVicina(int i, Tasto tasto)
{
    // Boxes are numbered from 1, row by row: box 12 is riga 2, posizione 1.
    const int riga = (i - 1) / 5, posizione = (i - 1) % 5;   // wheel 0..10, position 0..4
    switch (tasto) {
    // Enter moves to the next box, and from the last box it wraps to box 1.
    case Tasto::Invio: return i % NumeroCaselle + 1;
    // Right and left wrap within the same wheel: Right from box 5 gives box 1.
    case Tasto::Destra: return riga * 5 + (posizione + 1) % 5 + 1;
    case Tasto::Sinistra: return riga * 5 + (posizione + 4) % 5 + 1;
    // (riga + 10) % 11 is the row above without going negative, so Up from box 3 (riga 0) gives
    // box 53; Down wraps the same way.
    case Tasto::Su: return (riga + 10) % 11 * 5 + posizione + 1;
    case Tasto::Giu: return (riga + 1) % 11 * 5 + posizione + 1;
    }
    return i;
}

Caselle caselleDaTesto(const QString &testo)
{
    Caselle caselle;
    // Boxes the text does not reach stay "00".
    caselle.fill(QStringLiteral("00"));
    int trovati = 0;
    QString cifre;
    const QString conFine = testo + ' ';   // a run that reaches the end of the text ends too
    for (QChar c : conFine) {
        if (cifra(c)) {
            cifre += c;
            continue;
        }
        if (cifre.isEmpty()) continue;
        // Runs beyond the last box are counted but dropped.
        if (trovati < NumeroCaselle) {
            // A run keeps its value whatever its leading zeros ("00012" is 12); a long run (a phone
            // number, say) is no lotto number: its box stays empty.
            qsizetype zeri = 0;
            while (zeri < cifre.size() && cifre[zeri] == u'0') ++zeri;
            const QStringView significative = QStringView(cifre).mid(zeri);
            // More than four significant digits become 9999, which filtraCasella then judges like
            // any number over 90. A run of zeros leaves nothing, so toInt gives 0 and the box
            // reads "00".
            const int n = significative.size() > 4 ? 9999 : significative.toInt();
            caselle[trovati] = filtraCasella(formatta(n, QStringLiteral("00")));
        }
        ++trovati;
        cifre.clear();
    }
    return caselle;
}

// The number a box holds: 0 for an empty box or "00", -1 for anything that is not a number.
static int numeroCasella(const QString &t)
{
    if (t.isEmpty()) return 0;
    // Three or more characters, or any non-digit, give -1; "7" gives 7.
    if (t.size() > 2 || !cifra(t[0]) || (t.size() == 2 && !cifra(t[1]))) return -1;
    return t.toInt();
}

static QString messaggioRipetuto(int ruota, int numero)
{
    return QStringLiteral("Attenzione: la ruota di %1 contiene due volte il numero %2. "
                          "L'estrazione non è stata memorizzata.")
        .arg(NomiRuote[ruota], formatta(numero, QStringLiteral("00")));
}

QString numeroRipetutoCaselle(const Caselle &caselle)
{
    for (int r = 0; r < 11; ++r) {
        std::array<int, 5> numeri{};
        // Non-numbers (-1) count as 0 here, so numeroRipetuto skips them and only true repeats are
        // reported.
        for (int p = 0; p < 5; ++p) numeri[p] = std::max(0, numeroCasella(caselle[r * 5 + p]));
        if (const int doppio = numeroRipetuto(numeri))
            return QStringLiteral("Attenzione: la ruota di %1 contiene due volte il numero %2.")
                .arg(NomiRuote[r], formatta(doppio, QStringLiteral("00")));
    }
    return {};
}

QString controllaDataFutura(const QDate &data, const QDate &oggi)
{
    // A date equal to oggi passes.
    if (!(data > oggi)) return {};
    return QStringLiteral("Attenzione: la data %1 è successiva a oggi (%2): l'estrazione di quel giorno "
                          "non si è ancora svolta e non può essere memorizzata.")
        .arg(data.toString(FormatoData), oggi.toString(FormatoData));
}

QString controllaDataNuovaEstrazione(const QDate &data, const QDate &oggi)
{
    if (dataNelPeriodo(data, oggi)) return {};
    // A future date gets its own message; only a date before the period gets the out-of-period
    // one.
    if (const QString futura = controllaDataFutura(data, oggi); !futura.isEmpty()) return futura;
    return QStringLiteral("Attenzione: la data %1 è fuori dal periodo delle estrazioni (dal %2 al %3). "
                          "L'estrazione non è stata memorizzata.")
        .arg(data.toString(FormatoData), PrimaDataEstrazioni.toString(FormatoData), oggi.toString(FormatoData));
}

ControlloEstrazione controllaCaselle(const Caselle &caselle)
{
    ControlloEstrazione c;
    bool qualcheRuota = false;
    for (int r = 0; r < 11; ++r) {
        int numeri[5], zeri = 0, validi = 0;
        for (int p = 0; p < 5; ++p) {
            numeri[p] = numeroCasella(caselle[r * 5 + p]);
            zeri += numeri[p] == 0;
            validi += numeri[p] >= 1 && numeri[p] <= 90;
        }
        // All five boxes empty or "00" means the wheel was not drawn, and it is stored as an empty
        // field.
        if (zeri == 5) {
            c.campi[r] = QLatin1String("");   // not drawn that day
            continue;
        }
        // A wheel with any box filled needs all five in 1 to 90: 12, 00, 34, 56, 78 fails. The
        // first such wheel stops the check, leaving the later fields null.
        if (validi != 5) {
            c.messaggio = QStringLiteral("Attenzione: la ruota di %1 è incompleta o contiene "
                                         "numeri non validi (ogni numero va da 01 a 90). "
                                         "L'estrazione non è stata memorizzata.")
                              .arg(NomiRuote[r]);
            return c;
        }
        if (const int doppio = numeroRipetuto({numeri[0], numeri[1], numeri[2], numeri[3], numeri[4]})) {
            c.messaggio = messaggioRipetuto(r, doppio);
            return c;
        }
        QStringList testi;
        for (int n : numeri) testi << formatta(n, QStringLiteral("00"));
        // The stored field joins the numbers with hyphens: "01-02-03-04-05".
        c.campi[r] = testi.join('-');
        qualcheRuota = true;
    }
    // A draw with all eleven wheels blank is refused.
    if (!qualcheRuota) {
        c.messaggio = QStringLiteral("Attenzione: non è stato inserito alcun numero. "
                                     "L'estrazione non è stata memorizzata.");
        return c;
    }
    c.valida = true;
    return c;
}

// Seeks the record of `data`: Fatto when found, NonTrovata when missing, Errore when the seek failed.
static Esito cerca(Recordset &rs, const QString &data, QString *errore)
{
    // The date text is sought for an exact match; when the seek fails, Errore is returned with
    // errore as the Recordset set it.
    if (!rs.seek(QStringLiteral("="), data, errore)) return Esito::Errore;
    return rs.noMatch() ? Esito::NonTrovata : Esito::Fatto;
}

static void scriviCampi(Recordset &rs, const CampiEstrazione &campi)
{
    for (int r = 0; r < 11; ++r)
        rs.setField(CampiRuote[r], campi[r].isNull() ? QLatin1String("") : campi[r]);
}

std::optional<RecordEstrazione> leggiRecord(Recordset &rs, const QString &data, Esito *esito,
                                            QString *errore)
{
    const Esito e = cerca(rs, data, errore);
    if (esito) *esito = e;
    // For NonTrovata or Errore no record is returned; esito tells the two apart.
    if (e != Esito::Fatto) return std::nullopt;
    RecordEstrazione r;
    r.data = data;
    for (int i = 0; i < 11; ++i) r.campi[i] = rs.field(CampiRuote[i]).toString();
    r.datareg = rs.field(QStringLiteral("datareg"));
    r.orareg = rs.field(QStringLiteral("orareg"));
    return r;
}

Esito aggiungiRecord(Recordset &rs, const QString &data, const CampiEstrazione &campi, const QDate &oggi,
                     const QTime &ora, QString *errore)
{
    // An existing date is never overwritten here: DataEsistente is returned and nothing is
    // written.
    switch (cerca(rs, data, errore)) {
    case Esito::Fatto: return Esito::DataEsistente;
    case Esito::NonTrovata: break;
    default: return Esito::Errore;
    }
    rs.addNew();
    rs.setField(QStringLiteral("DataEstrazione"), data);
    scriviCampi(rs, campi);
    // A new record is stamped with the oggi and ora passed in, not read from a clock here.
    rs.setField(QStringLiteral("datareg"), oggi);
    rs.setField(QStringLiteral("orareg"), ora);
    return rs.update(errore) ? Esito::Fatto : Esito::Errore;
}

Esito modificaRecord(Recordset &rs, const QString &data, const CampiEstrazione &campi, const QDate &oggi,
                     const QTime &ora, QString *errore)
{
    const Esito e = cerca(rs, data, errore);
    // NonTrovata and Errore pass through unchanged; edit starts only once the seek has found the
    // record.
    if (e != Esito::Fatto) return e;
    rs.edit();
    scriviCampi(rs, campi);
    rs.setField(QStringLiteral("datareg"), oggi);
    rs.setField(QStringLiteral("orareg"), ora);
    return rs.update(errore) ? Esito::Fatto : Esito::Errore;
}

Esito eliminaRecord(Recordset &rs, const QString &data, QString *errore)
{
    const Esito e = cerca(rs, data, errore);
    if (e != Esito::Fatto) return e;
    // The record deleted is the one the seek found.
    return rs.deleteRecord(errore) ? Esito::Fatto : Esito::Errore;
}

bool ripristinaRecord(Recordset &rs, const RecordEstrazione &r, QString *errore)
{
    // The saved record is put back whether or not its date is still in the table: an edit when
    // found, a new record otherwise. Its own datareg and orareg are restored rather than new ones
    // stamped.
    const Esito e = cerca(rs, r.data, errore);
    // Only a failed seek stops the restore.
    if (e == Esito::Errore) return false;
    if (e == Esito::Fatto) {
        rs.edit();
    } else {
        rs.addNew();
        rs.setField(QStringLiteral("DataEstrazione"), r.data);
    }
    scriviCampi(rs, r.campi);
    rs.setField(QStringLiteral("datareg"), r.datareg);
    rs.setField(QStringLiteral("orareg"), r.orareg);
    return rs.update(errore);
}
