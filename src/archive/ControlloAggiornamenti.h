#pragma once
// The update check: every draw of the published file is compared, by its date, with the draw
// stored in the archive table. A draw not stored is missing (to be added); a stored draw whose
// wheel texts differ is wrong (to be corrected); a line that is not a valid draw is refused and
// never written.
#include "archive/FilePubblicato.h"
#include <QHash>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

namespace piattaforma { class Database; }

// The wheel fields Ba .. Nz of a stored draw; nullopt for a field with no value (never equal).
using CampiArchivio = std::array<std::optional<QString>, NumeroRuote>;

// The stored draws, looked up by their date text.
class ArchivioDaConfrontare
{
public:
    virtual ~ArchivioDaConfrontare() = default;
    // Sets `campi` to the stored fields, or to nullopt when no draw has that date.
    // False when the lookup itself fails (errore says why).
    virtual bool cerca(const QString &data, std::optional<CampiArchivio> &campi, QString *errore) = 0;
    // Compares the stored draw of that date with these wheel texts, character for character:
    // `uguali` gets, wheel by wheel, whether the stored field equals the text (a field with no
    // value never does), or nullopt when no draw has that date. False when the lookup fails.
    virtual bool confronta(const QString &data, const std::array<QString, NumeroRuote> &ruote,
                           std::optional<std::array<bool, NumeroRuote>> &uguali, QString *errore);
};

// The archive table EstrazioniLotto, read whole at the first lookup: the check writes nothing,
// so one ordered read answers every date as a seek per draw would, in a fraction of the time.
class TabellaEstrazioni : public ArchivioDaConfrontare
{
public:
    explicit TabellaEstrazioni(piattaforma::Database &db);
    bool cerca(const QString &data, std::optional<CampiArchivio> &campi, QString *errore) override;
    bool confronta(const QString &data, const std::array<QString, NumeroRuote> &ruote,
                   std::optional<std::array<bool, NumeroRuote>> &uguali, QString *errore) override;

private:
    // One stored draw: its eleven fields one after the other in one text, each at its place
    // (a field with no value has length -1). One text a draw, not eleven, is most of the speed
    // of the check of a whole archive.
    struct Memorizzata
    {
        QString testi;
        std::array<int, NumeroRuote> inizio{}, lunghezza{};
        QStringView campo(int k) const { return QStringView(testi).mid(inizio[k], lunghezza[k]); }
    };
    bool leggi(QString *errore);
    const Memorizzata *trova(const QString &data) const;

    piattaforma::Database &m_db;
    bool m_letta = false;
    // Where each date's draw is in m_estrazioni: a date written DD/MM/YYYY by its number
    // YYYYMMDD, any other text by itself.
    std::unordered_map<int, int> m_giorni;
    QHash<QString, int> m_altreDate;
    std::vector<Memorizzata> m_estrazioni;
};

// The field names of the wheels in the archive table, Bari .. Nazionale.
extern const std::array<QString, NumeroRuote> CampiRuote;

enum class StatoRiga { NonControllata, Uguale, Diversa, Mancante, Scartata };

struct EsitoRiga
{
    StatoRiga stato = StatoRiga::NonControllata;
    std::array<bool, NumeroRuote> ruotaUguale{};   // wheel equal to the stored one (found draws)
};

struct RisultatoControllo
{
    std::vector<EsitoRiga> esiti;    // one per row, in file order; rows not reached stay NonControllata
    QStringList messaggi;            // the lines of the message list, from the last row upward
    int diverse = 0;                 // draws with at least one differing wheel
    int mancanti = 0;
    int scartate = 0;
    bool fallito = false;            // a lookup failed: the rows above it were not compared
    QString errore;
};

// Walks the rows from the last to the first; `valore` receives N - r before row r (1-based), after
// `massimo` received N. With no rows nothing is reported and no line is written.
RisultatoControllo controllaAggiornamenti(const std::vector<RigaPubblicata> &righe,
                                          ArchivioDaConfrontare &archivio,
                                          const std::function<void(int)> &massimo = {},
                                          const std::function<void(int)> &valore = {});

// For each row, whether an earlier row of the file has the same date text.
std::vector<bool> dateRipetute(const std::vector<RigaPubblicata> &righe);

// The message-list line of a refused row.
QString messaggioScartata(const RigaPubblicata &riga, const ValidazioneRiga &v);
