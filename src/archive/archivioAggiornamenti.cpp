// The page "Aggiornamenti" of the archive window: the check of the published archive file against
// the archive table (downloaded from the site or chosen by the user) and the update it prepares.
#include "archive/Aggiornamento.h"
#include "archive/ControlloAggiornamenti.h"
#include "archive/FilePubblicato.h"
#include "archive/archivio.h"
#include "core/Colori.h"
#include "core/Programma.h"
#include "platform/Dialoghi.h"
#include "platform/Download.h"
#include "platform/Grid.h"
#include "platform/Servizi.h"
#include "ui/Principale.h"
#include "ui/ScritturaFallita.h"
#include <QCheckBox>
#include <QDir>
#include <QListWidget>
#include <QTabWidget>

using namespace piattaforma;

namespace {
// The failure of a phase, with its reason (when there is one) on a line of its own.
void falliscePerFase(QWidget *finestra, const QString &fase, const QString &motivo = {})
{
    QString testo = QStringLiteral("Attenzione qualcosa è andato strorto nella procedura ") + fase;
    if (!motivo.isEmpty()) testo += QLatin1Char('\n') + motivo;
    dialoghi().messaggio(finestra, testo, QStringLiteral("Avviso"), IconaMessaggio::Critico);
}

// "2 estrazioni aggiunte e 1 estrazione corretta": what an update wrote, for the message that tells it.
QString estrazioniScritte(const RisultatoAggiornamento &esito)
{
    QStringList parti;
    if (esito.aggiunte > 0)
        parti << (esito.aggiunte == 1 ? QStringLiteral("1 estrazione aggiunta")
                                      : QStringLiteral("%1 estrazioni aggiunte").arg(esito.aggiunte));
    if (esito.corrette > 0)
        parti << (esito.corrette == 1 ? QStringLiteral("1 estrazione corretta")
                                      : QStringLiteral("%1 estrazioni corrette").arg(esito.corrette));
    return parti.join(QStringLiteral(" e "));
}
}

void archivio::Command18_Click()   // "CONTROLLO AGGIORNAMENTI"
{
    if (!tabellaEstrazioni() || !programma().archivioDb) return;
    QString fase = QStringLiteral("Collegamento al sito");
    const QString copia = QDir(programma().CartellaProgramma).filePath(QLatin1String(NomeCopiaLocale));
    QString errore;
    bool ultimaRigaTroncata = false;
    EsitoScrittura copiaScritta;   // InCorso while no copy was written
    if (!scaricaFilePubblicato(indirizzoFilePubblicato(hostArchivio()), copia, &errore, &ultimaRigaTroncata,
                               &copiaScritta)) {
        // Downloaded, but its copy could not be kept: told as the write that failed, with its file.
        if (copiaScritta.tipo != EsitoScrittura::InCorso && !copiaScritta) {
            fileScritto(this, copiaScritta, QString::fromUtf8(CopiaNonSalvata));
            return;
        }
        return falliscePerFase(this, fase, errore);
    }
    fase = QStringLiteral("Elenco nuove estrazioni");
    const std::optional<QString> testo = leggiTestoFile(copia, &errore);
    if (!testo) return falliscePerFase(this, fase, errore);
    caricaEConfronta(*testo, ultimaRigaTroncata);
}

void archivio::Command21_Click()   // "AGGIORNA DA FILE"
{
    if (!tabellaEstrazioni() || !programma().archivioDb) return;
    OpzioniFile o;
    o.cartellaIniziale = programma().CartellaProgramma;
    o.filtro = QStringLiteral("File di testo (*.Txt)|*.txt");
    const std::optional<QString> scelto = dialoghi().apriFile(this, o);
    // Until the file has passed its test no phase is under way.
    if (!scelto) return falliscePerFase(this, QString());
    QString errore;
    const std::optional<QString> testo = leggiTestoFile(*scelto, &errore);
    if (!testo) return falliscePerFase(this, QString(), errore);
    if (testo->isEmpty()) return falliscePerFase(this, QString(), QStringLiteral("il file è vuoto"));
    if (!primaRigaValida(*testo)) {
        dialoghi().messaggio(this, QStringLiteral("Attenzione, sembra che il file non sia del formato corretto"),
                             QStringLiteral("Avviso"), IconaMessaggio::Critico);
        return;
    }
    caricaEConfronta(*testo);
}

void archivio::caricaEConfronta(const QString &testo, bool ultimaRigaTroncata)
{
    // The import grid: one row per record of the file that has a date part, in file order.
    const std::vector<RigaPubblicata> righe = leggiTestoPubblicato(testo, ultimaRigaTroncata);
    const int n = int(righe.size());
    {
        Grid::Batch insieme(*FgImporta);
        FgImporta->setRows(1);
        FgImporta->setRows(n + 1);
        for (int r = 1; r <= n; ++r) {
            const RigaPubblicata &rp = righe[size_t(r - 1)];
            FgImporta->setTextMatrix(r, 1, rp.data);
            for (int k = 0; k < NumeroRuote; ++k) FgImporta->setTextMatrix(r, k + 2, rp.ruote[size_t(k)]);
        }
    }
    FgImporta->setTopRow(n);
    FgImporta->autoSize(0, 12);

    if (n == 0) return;   // nothing to compare: the list keeps its lines, the bar its value
    List4->clear();
    TabellaEstrazioni tabella(*programma().archivioDb);
    const RisultatoControllo esito =
        controllaAggiornamenti(righe, tabella, barraPrincipaleMassimo, barraPrincipaleValore);

    // The marks are what "AGGIORNAMENTO" reads back: orange date = missing, red bold date =
    // wrong, green wheel = equal to the stored one.
    {
        Grid::Batch insieme(*FgImporta);
        for (int r = 1; r <= n; ++r) {
            const EsitoRiga &e = esito.esiti[size_t(r - 1)];
            if (e.stato == StatoRiga::Mancante) FgImporta->setCellBackColor(r, 1, ColoreArancioMedio);
            if (e.stato == StatoRiga::Diversa) {
                FgImporta->setCellForeColor(r, 1, RossoPuro);
                FgImporta->setCellBold(r, 1, true);
            }
            for (int k = 0; k < NumeroRuote; ++k)
                if (e.ruotaUguale[size_t(k)]) FgImporta->setCellBackColor(r, k + 2, ColoreVerdeMedio);
        }
    }
    List4->addItems(esito.messaggi);
    if (esito.fallito) falliscePerFase(this, QStringLiteral("Controllo estrazioni mancanti"), esito.errore);
}

void archivio::Command28_Click()   // "AGGIORNAMENTO"
{
    List4->clear();
    if (FgImporta->rows() <= 1) {
        dialoghi().messaggio(this, QStringLiteral("Non ci sono estrazioni da aggiornare."),
                             QStringLiteral("Aggiornamento archivio"), IconaMessaggio::Informazione);
        SSTab1->setCurrentIndex(0);
        return;
    }
    Recordset *rs = tabellaEstrazioni();
    if (!rs || !programma().archivioDb) return;

    std::vector<RigaDaAggiornare> righe;
    for (int r = 1; r < FgImporta->rows(); ++r) {
        RigaDaAggiornare d;
        d.riga.data = FgImporta->textMatrix(r, 1);
        for (int k = 0; k < NumeroRuote; ++k) d.riga.ruote[size_t(k)] = FgImporta->textMatrix(r, k + 2);
        d.daAggiungere = FgImporta->cellBackColor(r, 1) == ColoreArancioMedio;
        d.daCorreggere = FgImporta->cellForeColor(r, 1) == RossoPuro;
        righe.push_back(std::move(d));
    }
    const RisultatoAggiornamento esito =
        applicaAggiornamento(righe, Check3->isChecked(), *programma().archivioDb, *rs,
                             // Only the day and the time of day are stored: no time zone to
                             // work out for every draw written.
                             [] { return QDateTime(Orologio::oggi(), Orologio::adesso(), Qt::UTC); });
    List4->addItems(esito.messaggi);

    // Whatever was written, the archive in memory follows the file; what the user is told comes
    // after, so that it holds for the file and for the windows alike.
    QString errore;
    const bool ricaricato = ricaricaArchivio(&errore);
    // Draws committed before the error stay in the file; an error before the first commit left none.
    const QString scritte = estrazioniScritte(esito);
    const QString interrotto =
        QStringLiteral("Attenzione, l'aggiornamento si è interrotto per un errore. ") +
        (scritte.isEmpty() ? QStringLiteral("Nessuna estrazione è stata salvata.")
                           : QStringLiteral("Le estrazioni salvate fino a quel punto (%1) restano in archivio.").arg(scritte)) +
        QLatin1Char('\n') + esito.errore;
    if (ricaricato) {
        if (esito.fallito) {
            avviso(interrotto);
        } else if (esito.aggiunte > 0) {
            dialoghi().messaggio(this, QStringLiteral("Dati salvati correttamente."),
                                 QStringLiteral("Aggiornamento archivio"), IconaMessaggio::Informazione);
            SSTab1->setCurrentIndex(0);
        }
    } else {
        // The draws written cannot be taken back as one draw can: they stay in the file, and the
        // user learns that the windows still work on the archive as it was before them.
        const QString nonRicaricato = QStringLiteral("L'archivio in memoria però non è stato ricaricato (%1): le "
                                                     "finestre lavorano ancora sull'archivio di prima "
                                                     "dell'aggiornamento. Riavviare il programma.")
                                          .arg(errore);
        QString testo;
        if (esito.fallito)
            testo = interrotto + QLatin1Char('\n') + nonRicaricato;
        else if (esito.aggiunte > 0 || esito.corrette > 0)
            testo = QStringLiteral("Attenzione: l'aggiornamento è stato scritto nel file dell'archivio (%1: "
                                   "l'elenco è nella finestra) e non viene annullato.\n")
                        .arg(scritte) +
                    nonRicaricato;
        else
            testo = QStringLiteral("Attenzione: l'archivio non è stato ricaricato (%1). Riavviare il programma.")
                        .arg(errore);
        dialoghi().messaggio(this, testo, QStringLiteral("Anomalia archivio"), IconaMessaggio::Critico);
    }
    svuotaImporta();
    AggiornaEtichetteArchivio();
}

void archivio::Command26_Click()
{
    Download::annulla();
}
