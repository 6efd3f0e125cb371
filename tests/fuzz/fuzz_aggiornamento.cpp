// Fuzz target of the archive update: any text, read as the published file is, goes through the
// check, the update into a real archive file and the reload. Whatever the text, the archive then
// holds exactly the draws its valid lines bring, each with the numbers its line holds, and the
// check's verdict on each line agrees with that. Built with clang's libFuzzer (-DROT_FUZZ=ON).
#include "archive/Aggiornamento.h"
#include "archive/ControlloAggiornamenti.h"
#include "archive/FilePubblicato.h"
#include "core/Caricamento.h"
#include "core/PrimoAvvio.h"
#include "platform/Database.h"
#include "platform/FileTesto.h"
#include "platform/Servizi.h"
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QMap>
#include <QSet>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

using namespace piattaforma;

namespace {
const QDate Oggi(2023, 12, 5);
const QDateTime Momento(Oggi, QTime(21, 15, 0));

// Two draws stored before every update: one as the file writes it, one typed by hand with "-".
const QString DataUguale = QStringLiteral("02/01/2023"), DataAMano = QStringLiteral("05/01/2023");
const QString CampoUguale = QStringLiteral("01.02.03.04.05"), CampoAMano = QStringLiteral("01-02-03-04-05");

struct Banco
{
    QTemporaryDir cartella{QDir::tempPath() + QStringLiteral("/rotondario-fuzz-XXXXXX")};
    std::unique_ptr<Database> db;
    std::unique_ptr<Recordset> estrazioni;
    QString percorso;
};
Banco *banco = nullptr;

[[noreturn]] void fallisci(const char *cosa, const QString &dettaglio)
{
    std::fprintf(stderr, "FUZZ: %s: %s\n", cosa, dettaglio.toLocal8Bit().constData());
    std::abort();
}

bool cifra(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// The records of a text as the published file is read, told here on their own terms: the pieces
// between commas of each line (a line ends at CR LF, LF or CR), the empty ones left out.
QStringList recordDelTesto(const QString &testo)
{
    QString righe = testo;
    righe.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList record;
    for (const QString &riga : righe.split(QLatin1Char('\n')))
        for (const QString &pezzo : riga.split(QLatin1Char(',')))
            if (!pezzo.isEmpty()) record << pezzo;
    return record;
}

// What a line must be to become a draw, told here on its own terms: the whole line layout (178
// characters at least), a real date from 1871 to today, each wheel 14 blanks or
// "nn.nn.nn.nn.nn" with five different numbers 1 to 90, at least one wheel drawn. `numeri`
// receives the numbers (0 for a blank wheel).
bool estrazioneVera(const QString &record, const RigaPubblicata &r, NumeriEstrazione &numeri)
{
    if (record.size() < 178) return false;
    const QString &d = r.data;
    if (d.size() != 10 || d[2] != QLatin1Char('/') || d[5] != QLatin1Char('/')) return false;
    for (int i : {0, 1, 3, 4, 6, 7, 8, 9})
        if (!cifra(d[i])) return false;
    const QDate data(d.mid(6, 4).toInt(), d.mid(3, 2).toInt(), d.mid(0, 2).toInt());
    if (!data.isValid() || data < QDate(1871, 1, 1) || data > Oggi) return false;
    bool qualcuna = false;
    for (int k = 0; k < NumeroRuote; ++k) {
        const QString &c = r.ruote[k];
        numeri[k] = {};
        if (c.size() != 14) return false;
        if (c.count(QLatin1Char(' ')) == c.size()) continue;   // blank: the wheel was not drawn
        for (int p = 0; p < 5; ++p) {
            if (!cifra(c[3 * p]) || !cifra(c[3 * p + 1])) return false;
            if (p < 4 && c[3 * p + 2] != QLatin1Char('.')) return false;
            const int n = c.mid(3 * p, 2).toInt();
            if (n < 1 || n > 90) return false;
            for (int q = 0; q < p; ++q)
                if (numeri[k][q] == n) return false;
            numeri[k][p] = n;
        }
        qualcuna = true;
    }
    return qualcuna;
}

NumeriEstrazione numeriDi(const QString &campo)
{
    NumeriEstrazione n{};
    for (int k = 0; k < NumeroRuote; ++k)
        for (int p = 0; p < 5; ++p) n[k][p] = campo.mid(3 * p, 2).toInt();
    return n;
}

void preparaArchivio()
{
    QString errore;
    if (!banco->db->execute(QStringLiteral("DELETE FROM EstrazioniLotto"), {}, &errore))
        fallisci("svuotamento", errore);
    for (const auto &[data, campo] : {std::pair{DataUguale, CampoUguale}, std::pair{DataAMano, CampoAMano}}) {
        banco->estrazioni->addNew();
        banco->estrazioni->setField(QStringLiteral("DataEstrazione"), data);
        for (const QString &c : CampiRuote) banco->estrazioni->setField(c, campo);
        if (!banco->estrazioni->update(&errore)) fallisci("archivio iniziale", errore);
    }
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    Orologio::fissa(Oggi, QTime(21, 15, 0));
    banco = new Banco;
    banco->percorso = banco->cartella.filePath(QStringLiteral("archivio.mdb"));
    QString errore;
    banco->db = Database::create(banco->percorso, &errore);
    if (!banco->db || !creaTabellaArchivio(*banco->db, &errore)) fallisci("archivio", errore);
    // What is fuzzed is the reading and the writing of the lines, not the disk: each input's
    // commits need not wait for the disk, which would leave time for a handful of inputs only.
    banco->db->execute(QStringLiteral("PRAGMA synchronous=OFF"));
    banco->estrazioni = banco->db->openTable(QStringLiteral("EstrazioniLotto"), &errore);
    if (!banco->estrazioni) fallisci("tabella", errore);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dati, size_t dimensione)
{
    // The bytes as the program reads a downloaded or chosen file.
    const QString testo = decodificaWindows1252(QByteArray(reinterpret_cast<const char *>(dati), qsizetype(dimensione)));
    const std::vector<RigaPubblicata> righe = leggiTestoPubblicato(testo);
    const QStringList record = recordDelTesto(testo);
    if (size_t(record.size()) != righe.size()) fallisci("righe lette", QString::number(righe.size()));
    preparaArchivio();

    // What the archive must hold afterwards, worked out line by line in file order.
    QMap<QString, NumeriEstrazione> attese{{DataUguale, numeriDi(CampoUguale)}, {DataAMano, numeriDi(CampoAMano)}};
    QMap<QString, QString> campoMemorizzato{{DataUguale, CampoUguale}, {DataAMano, CampoAMano}};
    std::vector<StatoRiga> verdetto(righe.size(), StatoRiga::Scartata);
    QSet<QString> viste;
    for (size_t i = 0; i < righe.size(); ++i) {
        const RigaPubblicata &r = righe[i];
        const bool prima = !viste.contains(r.data);
        viste.insert(r.data);
        NumeriEstrazione numeri{};
        if (!prima || !estrazioneVera(record[qsizetype(i)], r, numeri)) continue;
        if (!attese.contains(r.data)) {
            verdetto[i] = StatoRiga::Mancante;
        } else {
            bool uguale = true;
            for (const QString &campo : r.ruote) uguale = uguale && campo == campoMemorizzato[r.data];
            verdetto[i] = uguale ? StatoRiga::Uguale : StatoRiga::Diversa;
        }
        attese[r.data] = numeri;
    }

    TabellaEstrazioni tabella(*banco->db);
    const RisultatoControllo controllo = controllaAggiornamenti(righe, tabella);
    if (controllo.fallito) fallisci("controllo", controllo.errore);
    for (size_t i = 0; i < righe.size(); ++i)
        if (controllo.esiti[i].stato != verdetto[i])
            fallisci("verdetto del controllo", righe[i].data + QStringLiteral(" riga ") + QString::number(i + 1));
    const bool anomalie = std::any_of(verdetto.begin(), verdetto.end(), [](StatoRiga s) {
        return s == StatoRiga::Diversa || s == StatoRiga::Scartata;
    });
    if (!righe.empty() && controllo.messaggi.contains(QStringLiteral("Nessuna anomalia rilevata")) == anomalie)
        fallisci("riga finale del controllo", controllo.messaggi.join(QLatin1Char('|')));

    std::vector<RigaDaAggiornare> marcate;
    marcate.reserve(righe.size());
    for (size_t i = 0; i < righe.size(); ++i)
        marcate.push_back({righe[i], controllo.esiti[i].stato == StatoRiga::Mancante,
                           controllo.esiti[i].stato == StatoRiga::Diversa});
    const RisultatoAggiornamento agg = applicaAggiornamento(marcate, true, *banco->db, *banco->estrazioni,
                                                            [] { return Momento; });
    if (agg.fallito) fallisci("aggiornamento", agg.errore);

    ArchivioEstrazioni caricato;
    QString errore;
    if (!leggiTabellaArchivio(banco->percorso, caricato, &errore)) fallisci("ricarica", errore);
    if (caricato.numeroEstrazioni() != attese.size())
        fallisci("estrazioni in archivio", QString::number(caricato.numeroEstrazioni()));
    QStringList date = attese.keys();
    std::sort(date.begin(), date.end(), [](const QString &a, const QString &b) {
        return QDate::fromString(a, QStringLiteral("dd/MM/yyyy")) < QDate::fromString(b, QStringLiteral("dd/MM/yyyy"));
    });
    for (int e = 1; e <= caricato.numeroEstrazioni(); ++e) {
        const QString &data = date[e - 1];
        if (caricato.data(e) != data) fallisci("data", caricato.data(e) + QStringLiteral(" invece di ") + data);
        for (int k = 0; k < NumeroRuote; ++k)
            for (int p = 1; p <= 5; ++p)
                if (caricato.numero(e, k, p) != attese[data][k][p - 1])
                    fallisci("numero", data + QStringLiteral(" ruota ") + NomiRuote[k] +
                                           QStringLiteral(" posizione ") + QString::number(p));
    }
    return 0;
}
