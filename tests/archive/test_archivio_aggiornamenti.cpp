#include "archive/ControlloAggiornamenti.h"
#include "archive/Esportazioni.h"
#include "archive/FilePubblicato.h"
#include "archive/archivio.h"
#include "app/Avvio.h"
#include "core/Colori.h"
#include "app/Container.h"
#include "app/INIZIO.h"
#include "core/Programma.h"
#include "platform/BarraProgresso.h"
#include "platform/Dialoghi.h"
#include "platform/Download.h"
#include "platform/Grid.h"
#include "platform/MotiviErrore.h"
#include "platform/Servizi.h"
#include "server_pubblicato.h"
#include "../app/programma_avviato.h"
#include "../altroprogramma/altro_programma.h"
#include "../platform/disco_pieno.h"
#include "../platform/misure_processo.h"
#include "../ui/LetturaGriglia.h"
#include "ui/BarraEstrazione.h"
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <sqlite3.h>
#include <sys/stat.h>

using namespace piattaforma;

// Lists of lines print as their texts.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QStringList &l, std::ostream *os) { *os << l.join(" | ").toStdString(); }
QT_END_NAMESPACE

namespace {

// The program started on the bundled archive (6,800 draws to 28/11/2023, wheels stored as the
// published file writes them, "nn.nn.nn.nn.nn") with the archive window open, and a published site on 127.0.0.1.
struct PagineArchivio : ProgrammaAvviato
{
    ServerPubblicato sito;
    class archivio *w = nullptr;

    PagineArchivio() : ProgrammaAvviato(QDate(2023, 12, 5)) {}
    void SetUp() override
    {
        ProgrammaAvviato::SetUp();
        ASSERT_TRUE(scriviParametro(QLatin1String(ParametroHostArchivio), sito.host()));
        w = new class archivio;
        dialoghi.mostrati.clear();
    }
    void TearDown() override
    {
        delete w;
        ProgrammaAvviato::TearDown();
    }

    QStringList lista() const
    {
        QStringList l;
        for (int i = 0; i < w->List4->count(); ++i) l << w->List4->item(i)->text();
        return l;
    }
    QStringList messaggi() const
    {
        QStringList l;
        for (const MessaggioMostrato &m : dialoghi.mostrati)
            if (m.tipo == "messaggio") l << m.titolo + ": " + m.testo;
        return l;
    }
    void pubblica(const QByteArray &testo, const QByteArray &stato = "200 OK")
    {
        sito.percorsi[PercorsoFilePubblicato] = {stato, testo};
    }
};

// A line of the published file: the date and the eleven wheels (an empty text: a blank wheel).
QByteArray riga(const QString &data, const std::array<QString, NumeroRuote> &ruote)
{
    QString s = data + QLatin1Char(' ');
    for (const QString &r : ruote) s += r.leftJustified(14, QLatin1Char(' ')) + QLatin1Char(' ');
    return (s + "pr\r\n").toLatin1();
}

// The stored wheel fields of a draw of the bundled archive.
std::array<QString, NumeroRuote> ruoteDi(const QString &data)
{
    std::array<QString, NumeroRuote> r;
    TabellaEstrazioni t(*programma().archivioDb);
    std::optional<CampiArchivio> campi;
    t.cerca(data, campi, nullptr);
    for (int k = 0; k < NumeroRuote; ++k) r[size_t(k)] = campi ? campi->at(size_t(k)).value_or(QString()) : QString();
    return r;
}

// A site that publishes two draws after the archive's last, 30/11/2023 and 02/12/2023, checked.
void controllaDueNuove(PagineArchivio &p)
{
    std::array<QString, NumeroRuote> a{}, b{};
    a.fill("10.20.30.40.50");
    b.fill("11.21.31.41.51");
    p.pubblica(riga("30/11/2023", a) + riga("02/12/2023", b));
    p.w->Command18_Click();
}

} // namespace

TEST_F(PagineArchivio, ControlloEAggiornamentoDalSito)
{
    std::array<QString, NumeroRuote> uguale = ruoteDi("28/11/2023"), diversa = ruoteDi("25/11/2023");
    diversa[MI] = "01.02.03.04.05";
    std::array<QString, NumeroRuote> nuova1{}, nuova2{};
    nuova1.fill("10.20.30.40.50");
    nuova2.fill("11.21.31.41.51");
    std::array<QString, NumeroRuote> errata = nuova1;
    errata[TO] = "10.20.30.40.95";
    pubblica(riga("25/11/2023", diversa) + riga("28/11/2023", uguale) + "\r\n" + riga("30/11/2023", nuova1) +
             riga("01/12/2023", errata) + riga("02/12/2023", nuova2));

    w->Command18_Click();
    EXPECT_TRUE(dialoghi.mostrati.empty()) << messaggi().join('\n').toStdString();
    EXPECT_EQ(QFile(cartella.filePath(NomeCopiaLocale)).size(), 5 * 180 + 2 + 2);
    Grid *g = w->FgImporta;
    ASSERT_EQ(g->rows(), 6);   // the blank line is gone
    EXPECT_EQ(g->textMatrix(1, 1), "25/11/2023");
    EXPECT_EQ(g->textMatrix(3, 1), "30/11/2023");
    EXPECT_EQ(g->textMatrix(5, 4), "11.21.31.41.51");
    EXPECT_EQ(lista(), QStringList({"Manca estrazione del: 02/12/2023",
                                    "Scartata estrazione del: 01/12/2023 ruota Torino non valida",
                                    "Manca estrazione del: 30/11/2023", "Errori Estrazione del 25/11/2023"}));
    // Wrong draw: red bold date, green wheels and a white Milano. The bundled archive keeps the
    // blanks of the Nazionale not drawn, as the file has them, so the same draw is all green.
    EXPECT_EQ(g->cellForeColor(1, 1), RossoPuro);
    EXPECT_TRUE(g->cellBold(1, 1));
    for (int k = 0; k < NumeroRuote; ++k)
        EXPECT_EQ(g->cellBackColor(1, k + 2), k == MI ? Bianco : ColoreVerdeMedio) << k;
    EXPECT_NE(g->cellForeColor(2, 1), RossoPuro);
    for (int k = 0; k < NumeroRuote; ++k) EXPECT_EQ(g->cellBackColor(2, k + 2), ColoreVerdeMedio) << k;
    // Missing draws: orange date, white wheels; the refused line has no mark.
    for (int r : {3, 5}) {
        EXPECT_EQ(g->cellBackColor(r, 1), ColoreArancioMedio) << r;
        EXPECT_EQ(g->cellBackColor(r, 2), Bianco) << r;
    }
    EXPECT_NE(g->cellBackColor(4, 1), ColoreArancioMedio);
    EXPECT_EQ(containerPrincipale()->pb1()->maximum(), 5);
    EXPECT_EQ(containerPrincipale()->pb1()->value(), 4);

    // The update adds the two missing draws; without "Corregge estrazioni errate" the wrong one stays.
    w->SSTab1->setCurrentIndex(3);
    w->Command28_Click();
    EXPECT_EQ(lista(), QStringList({"Aggiunta estrazione del30/11/2023", "Aggiunta estrazione del02/12/2023",
                                    "aggiunti N° 2 record"}));
    EXPECT_EQ(messaggi(), QStringList({"Aggiornamento archivio: Dati salvati correttamente."}));
    EXPECT_EQ(w->SSTab1->currentIndex(), 0);
    EXPECT_EQ(NumeroEstrazioni(), 6802);
    EXPECT_EQ(archivioInMemoria().data(6802), "02/12/2023");
    EXPECT_EQ(archivioInMemoria().numero(6801, BA, 1), 10);
    EXPECT_EQ(w->FgImporta->rows(), 1);
    EXPECT_EQ(w->HScrestrazione->maximum(), 6802);
    EXPECT_EQ(containerPrincipale()->findChild<QLabel *>("Lbl_Ev")->text(), "6802");

    // Checked again with the correction ticked: the wrong draw is rewritten.
    dialoghi.mostrati.clear();
    w->Command18_Click();
    w->Check3->setChecked(true);
    w->SSTab1->setCurrentIndex(3);
    w->Command28_Click();
    EXPECT_EQ(lista(), QStringList({"Modificata estrazione del25/11/2023"}));
    EXPECT_TRUE(dialoghi.mostrati.empty()) << messaggi().join('\n').toStdString();
    EXPECT_EQ(w->SSTab1->currentIndex(), 3);
    EXPECT_EQ(archivioInMemoria().numero(6799, MI, 3), 3);

    // A third check finds every stored draw equal, all its wheels green; the refused line stays out.
    w->Command18_Click();
    EXPECT_EQ(lista(), QStringList({"Scartata estrazione del: 01/12/2023 ruota Torino non valida"}));
    for (int r : {1, 2, 3, 5})
        for (int k = 0; k < NumeroRuote; ++k) EXPECT_EQ(g->cellBackColor(r, k + 2), ColoreVerdeMedio) << r << k;
    // With the grid emptied by an update, the next one has nothing to do.
    w->Command28_Click();
    w->Command28_Click();
    EXPECT_EQ(messaggi().last(), "Aggiornamento archivio: Non ci sono estrazioni da aggiornare.");
}

TEST_F(PagineArchivio, FallimentiDelControllo)
{
    const QString fallito = "Avviso: Attenzione qualcosa è andato strorto nella procedura ";
    w->List4->addItem("riga precedente");
    // Each failure of the download says why, on a line of its own under the phase's name.
    struct
    {
        QByteArray stato, corpo;
        QString motivo;
    } guasti[] = {
        {"404 Not Found", "no", "Il sito ha risposto 404 Not Found"},
        {"200 OK", "", "Il sito ha risposto con un file vuoto"},
    };
    for (const auto &g : guasti) {
        pubblica(g.corpo, g.stato);
        dialoghi.mostrati.clear();
        w->Command18_Click();
        EXPECT_EQ(messaggi(), QStringList({fallito + "Collegamento al sito\n" + g.motivo})) << g.stato.data();
        EXPECT_EQ(w->FgImporta->rows(), 50);
        EXPECT_EQ(lista(), QStringList({"riga precedente"}));
    }
    sito.percorsi[PercorsoFilePubblicato].grezza = "HTTP/1.1 200 OK\r\nContent-Length: 30000000\r\n\r\nx";
    dialoghi.mostrati.clear();
    w->Command18_Click();
    EXPECT_EQ(messaggi(), QStringList({fallito + "Collegamento al sito\nScaricamento non riuscito: il file supera i 20 MB"}));
    {
        // A site that takes the connection and never answers.
        QTcpServer muto;
        ASSERT_TRUE(muto.listen(QHostAddress::LocalHost));
        ASSERT_TRUE(scriviParametro(QLatin1String(ParametroHostArchivio), QStringLiteral("127.0.0.1:%1").arg(muto.serverPort())));
        Download::impostaTempoMassimo(300);
        dialoghi.mostrati.clear();
        w->Command18_Click();
        Download::impostaTempoMassimo(0);
        ASSERT_TRUE(scriviParametro(QLatin1String(ParametroHostArchivio), sito.host()));
        EXPECT_EQ(messaggi(), QStringList({fallito + "Collegamento al sito\nTempo scaduto: nessuna risposta da "
                                                     "127.0.0.1 in 0.3 secondi"}));
    }
    // A download cut short, here within the wheels of its second line: no file, the same failure,
    // and the local copy keeps what it held.
    {
        QFile copia(cartella.filePath(NomeCopiaLocale));
        ASSERT_TRUE(copia.open(QIODevice::WriteOnly));
        copia.write("copia precedente\r\n");
    }
    const QByteArray intera = riga("30/11/2023", {"10.20.30.40.50"}) + riga("02/12/2023", {"11.21.31.41.51"});
    sito.percorsi[PercorsoFilePubblicato].grezza = "HTTP/1.1 200 OK\r\nContent-Length: " +
                                                   QByteArray::number(intera.size()) + "\r\n\r\n" +
                                                   intera.left(180 + 11 + 15 * 3);
    dialoghi.mostrati.clear();
    w->Command18_Click();
    EXPECT_EQ(messaggi(), QStringList({fallito + "Collegamento al sito\nScaricamento non riuscito: trasferimento "
                                                 "interrotto: ricevuti 236 byte su 360"}));
    EXPECT_EQ(w->FgImporta->rows(), 50);
    EXPECT_EQ(lista(), QStringList({"riga precedente"}));
    {
        QFile copia(cartella.filePath(NomeCopiaLocale));
        ASSERT_TRUE(copia.open(QIODevice::ReadOnly));
        EXPECT_EQ(copia.readAll(), "copia precedente\r\n");
    }
    // Downloaded whole, but its copy cannot be kept (a file that may not grow): told as the copy's
    // write, with its file and the reason, not as the connection; the old copy stays.
    pubblica(intera);
    {
        DiscoPieno disco(10);
        dialoghi.mostrati.clear();
        w->Command18_Click();
    }
    EXPECT_EQ(messaggi(), QStringList({"Avviso: Attenzione: la copia del file scaricato dal sito non è stata salvata.\n"
                                       "Il file " + cartella.filePath(NomeCopiaLocale) + " non può essere scritto: " +
                                       causaDiSistema(EFBIG) +
                                       "\nIl file già presente con lo stesso nome è rimasto com'era."}));
    EXPECT_EQ(lista(), QStringList({"riga precedente"}));
    {
        QFile copia(cartella.filePath(NomeCopiaLocale));
        ASSERT_TRUE(copia.open(QIODevice::ReadOnly));
        EXPECT_EQ(copia.readAll(), "copia precedente\r\n");
    }

    // Only blank lines: the grid keeps its header, the list its lines, and nothing is said.
    pubblica("\r\n\r\n");
    dialoghi.mostrati.clear();
    w->Command18_Click();
    EXPECT_TRUE(dialoghi.mostrati.empty());
    EXPECT_EQ(w->FgImporta->rows(), 1);
    EXPECT_EQ(lista(), QStringList({"riga precedente"}));

    // A chosen file: cancelled, then one of the wrong format.
    dialoghi.mostrati.clear();
    dialoghi.risposteFile.push_back(std::nullopt);
    w->Command21_Click();
    EXPECT_EQ(messaggi(), QStringList({fallito}));
    const QString scelto = cartella.filePath("scelto.txt");
    QFile f(scelto);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    dialoghi.mostrati.clear();
    dialoghi.risposteFile.push_back(scelto);
    w->Command21_Click();
    EXPECT_EQ(messaggi(), QStringList({fallito + "\nil file è vuoto"}));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(riga("02/12/2023", {}).replace("pr\r\n", "PR\r\n"));
    f.close();
    dialoghi.mostrati.clear();
    dialoghi.risposteFile.push_back(scelto);
    w->Command21_Click();
    EXPECT_EQ(messaggi(), QStringList({"Avviso: Attenzione, sembra che il file non sia del formato corretto"}));
}

TEST_F(PagineArchivio, AggiornaDaFileScelto)
{
    std::array<QString, NumeroRuote> nuova{};
    nuova.fill("10.20.30.40.50");
    const QString scelto = cartella.filePath("scelto.txt");
    QFile f(scelto);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(riga("30/11/2023", nuova));
    f.close();
    dialoghi.risposteFile.push_back(scelto);
    w->Command21_Click();
    EXPECT_EQ(lista(), QStringList({"Manca estrazione del: 30/11/2023", "Nessuna anomalia rilevata"}));
    EXPECT_EQ(sito.richieste, 0);
}

TEST_F(PagineArchivio, Esportazioni)
{
    const QString dati = cartella.filePath("Dati.iii");
    dialoghi.risposteFile.push_back(dati);
    w->Command10_Click();
    EXPECT_EQ(QFile(dati).size(), 6800 * LunghezzaRecordDati);
    EXPECT_EQ(w->Label13->text(), dati);
    EXPECT_EQ(containerPrincipale()->pb1()->value(), 6800);

    // A full disk: every export says why, and the file written before stays whole.
    const QString altro = cartella.filePath("altro.iii");
    ASSERT_TRUE(QFile::copy(dati, altro));
    ASSERT_TRUE(QDir(cartella.path()).mkdir("MRGT3"));
    const QString dati32 = cartella.filePath("MRGT3/DATI32.III");
    ASSERT_TRUE(QFile::copy(dati, dati32));
    ASSERT_TRUE(scriviParametro(QLatin1String(ParametroPercorsoDati32), dati32));
    w->Label13->setText(dati);
    {
        DiscoPieno disco(1000);
        dialoghi.risposteFile.push_back(altro);
        w->Command10_Click();
        w->Command7_Click();
        dialoghi.risposteFile.push_back(altro);
        w->Command34_Click();
    }
    const QStringList pieni = messaggi();
    ASSERT_EQ(pieni.size(), 3);
    for (const QString &m : pieni) {
        EXPECT_TRUE(m.startsWith("Avviso: Attenzione: l'esportazione non è stata salvata.\nIl file ")) << m.toStdString();
        EXPECT_TRUE(m.endsWith(" non può essere scritto: " + causaDiSistema(EFBIG) +
                               "\nIl file già presente con lo stesso nome è rimasto com'era."))
            << m.toStdString();
    }
    EXPECT_EQ(w->Label13->text(), dati);
    EXPECT_EQ(QFile(altro).size(), 6800 * LunghezzaRecordDati);
    EXPECT_EQ(QFile(dati32).size(), 6800 * LunghezzaRecordDati);
    ASSERT_TRUE(QFile::remove(dati32));
    ASSERT_TRUE(QDir(cartella.path()).rmdir("MRGT3"));
    dialoghi.mostrati.clear();

    // DATI32.III goes where its setting says, and never creates the folder.
    ASSERT_TRUE(scriviParametro(QLatin1String(ParametroPercorsoDati32), cartella.filePath("MRGT3/DATI32.III")));
    w->Command7_Click();
    EXPECT_EQ(messaggi(), QStringList({"Rotondario: Attenzione Pandicori non presente."}));
    ASSERT_TRUE(QDir(cartella.path()).mkdir("MRGT3"));
    dialoghi.mostrati.clear();
    w->Command7_Click();
    EXPECT_TRUE(dialoghi.mostrati.empty());
    EXPECT_GE(QFile(cartella.filePath("MRGT3/DATI32.III")).size(), 6800 * 114);

    const QString nazionale = cartella.filePath("naz.txt");
    dialoghi.risposteFile.push_back(nazionale);
    w->Command34_Click();
    EXPECT_TRUE(QFile::exists(nazionale));

    // Cancelled dialogs write nothing and leave the path label alone.
    dialoghi.mostrati.clear();
    w->Command10_Click();
    w->Command34_Click();
    EXPECT_EQ(w->Label13->text(), dati);
    ASSERT_EQ(dialoghi.mostrati.size(), 2u);   // the two dialogs, nothing else
    // Neither asks before replacing a file that exists.
    for (const MessaggioMostrato &m : dialoghi.mostrati) {
        EXPECT_EQ(m.tipo, "salva");
        EXPECT_FALSE(m.file.chiedeSostituzione) << m.file.filtro.toStdString();
    }

    w->Command35_Click();
    EXPECT_EQ(leggiParametro("PercorsoDati.iii"), dati);
    EXPECT_EQ(messaggi().last(), "Salvataggio: Salvataggio effettuato");
}

TEST_F(PagineArchivio, IndirizzoInternet)
{
    Appunti::impostaTesto("http://www.altrosito.it");
    w->Command16_Click();
    EXPECT_EQ(w->Text2->text(), "http://www.altrosito.it");
    w->Command15_Click();
    EXPECT_EQ(leggiParametro("IndirizzoInternet"), "http://www.altrosito.it");
    EXPECT_EQ(messaggi(), QStringList({"Salvataggio: Salvataggio effettuato"}));
    w->Text2_DblClick();
    EXPECT_EQ(w->Text2->text(), "");

    QUrl aperto;
    Browser::impostaApertura([&](const QUrl &u) { aperto = u; return true; });
    w->Label5->setText("http://www.archiviomorgalti.it");
    w->Command5_Click();
    EXPECT_EQ(aperto, QUrl("http://www.archiviomorgalti.it"));
    aperto.clear();
    dialoghi.mostrati.clear();
    w->Label5->setText("file:///etc/passwd");
    w->Command5_Click();
    EXPECT_TRUE(aperto.isEmpty());
    EXPECT_EQ(messaggi(), QStringList({"Avviso: Attenzione, l'indirizzo Internet \"file:///etc/passwd\" non è un "
                                       "indirizzo web (http o https) e non viene aperto."}));
    // A web address and no browser that opens: the address is shown, for the user to copy.
    Browser::impostaApertura([](const QUrl &) { return false; });
    w->Label5->setText(" www.archiviomorgalti.it ");
    dialoghi.mostrati.clear();
    w->Command5_Click();
    EXPECT_EQ(messaggi(), QStringList({"Avviso: Attenzione, non è stato possibile aprire il browser. Per visitare il "
                                       "sito copiare il suo indirizzo:\nhttp://www.archiviomorgalti.it"}));
    Browser::impostaApertura({});
}

TEST_F(PagineArchivio, ElencoECalendario)
{
    Grid *l = w->FgDB;
    w->SSTab1->setCurrentIndex(w->SSTab1->indexOf(l->parentWidget()));
    l->setRow(10);
    w->FgDB_Click();
    EXPECT_EQ(l->cellBackColor(10, 3), ColoreGiallo);
    EXPECT_EQ(l->cellBackColor(11, 3), Bianco);
    EXPECT_EQ(l->cellBackColor(12, 3), Bianco);
    w->Command14_Click();
    EXPECT_EQ(l->topRow(), 1);
    w->Command13_Click();
    EXPECT_GT(l->topRow(), 6000);   // as far down as the list goes
    EXPECT_EQ(l->row(), 10);        // the current draw stays
    w->SSTab1->setCurrentIndex(1);
    w->Command11_Click();
    EXPECT_EQ(w->HScrestrazione->value(), 10);
    EXPECT_EQ(w->Text1->text(), archivioInMemoria().data(10));
    EXPECT_EQ(w->SSTab1->currentIndex(), 0);

    // The calendar of 2023: a double click on a day takes its draw to the first page.
    w->Combo1->setCurrentText("2023");
    w->Check2->setChecked(true);
    w->Check2_Click();
    Grid *c = w->Fg1;
    ASSERT_GT(c->rows(), 1);
    int colonna = -1;
    for (int k = 3; k < c->cols(); ++k)
        if (c->textMatrix(0, k) == "28") colonna = k;
    ASSERT_GT(colonna, 0);
    const int novembre = c->rows() - 1;
    EXPECT_EQ(c->textMatrix(novembre, 2), "11");
    EXPECT_EQ(c->textMatrix(novembre, colonna), "M");   // 28/11/2023 was a Tuesday
    c->setRow(novembre);
    c->setCol(colonna);
    w->Fg1_DblClick();
    EXPECT_EQ(w->HScrestrazione->value(), 6800);
    EXPECT_EQ(w->Text1->text(), "28/11/2023");
    c->setCol(2);   // the month column: no draw
    w->HScrestrazione->setValue(5);
    w->Fg1_DblClick();
    EXPECT_EQ(w->HScrestrazione->value(), 5);
}

TEST_F(PagineArchivio, IlDoppioClicSullaCellaGrigiaEvidenziaLaSuaRiga)
{
    Grid *l = w->FgDB;
    w->SSTab1->setCurrentIndex(w->SSTab1->indexOf(l->parentWidget()));
    w->show();
    l->setTopRow(1);   // it opens on the latest draws
    l->setRow(2);
    clicCella(l, 5, 0, true);
    EXPECT_EQ(l->row(), 5);
    EXPECT_EQ(l->cellBackColor(5, 3), ColoreGiallo);
    EXPECT_EQ(l->cellBackColor(2, 3), Bianco);
}

TEST_F(PagineArchivio, AggiornamentoAFinestraAppenaAperta)
{
    w->List4->addItem("riga precedente");
    w->Command28_Click();
    EXPECT_TRUE(lista().isEmpty());
    EXPECT_TRUE(messaggi().isEmpty());
    EXPECT_EQ(w->FgImporta->rows(), 1);
    EXPECT_EQ(NumeroEstrazioni(), 6800);
}

TEST_F(PagineArchivio, UnErroreDuranteLAggiornamentoTieneIlGiaScritto)
{
    controllaDueNuove(*this);
    // The database refuses the second draw, as a locked or damaged file would.
    ASSERT_TRUE(programma().archivioDb->execute(
        "CREATE TRIGGER rifiuta BEFORE INSERT ON EstrazioniLotto WHEN NEW.DataEstrazione = "
        "'2023-12-02' BEGIN SELECT RAISE(ABORT, 'scrittura rifiutata'); END"));
    w->Command28_Click();
    ASSERT_EQ(messaggi().size(), 1);
    EXPECT_TRUE(messaggi()[0].startsWith("Avviso: Attenzione, l'aggiornamento si è interrotto per un errore. Le "
                                         "estrazioni salvate fino a quel punto (1 estrazione aggiunta) restano in "
                                         "archivio.\n"))
        << messaggi()[0].toStdString();
    EXPECT_EQ(lista(), QStringList({"Aggiunta estrazione del30/11/2023", "aggiunti N° 1 record"}));
    // The draw written stays, and the archive in memory is the file's.
    EXPECT_EQ(NumeroEstrazioni(), 6801);
    EXPECT_EQ(archivioInMemoria().data(6801), "30/11/2023");
    EXPECT_EQ(w->FgImporta->rows(), 1);
}

TEST_F(PagineArchivio, UnaDataFuturaNonEntraInArchivio)
{
    // Today is 05/12/2023: its draw may be in the file, tomorrow's cannot.
    std::array<QString, NumeroRuote> nuova{};
    nuova.fill("10.20.30.40.50");
    pubblica(riga("05/12/2023", nuova) + riga("06/12/2023", nuova) + riga("05/12/2024", nuova));
    w->Command18_Click();
    EXPECT_EQ(lista(), QStringList({"Scartata estrazione del: 05/12/2024 data futura",
                                    "Scartata estrazione del: 06/12/2023 data futura",
                                    "Manca estrazione del: 05/12/2023"}));
    w->Command28_Click();
    EXPECT_EQ(lista(), QStringList({"Aggiunta estrazione del05/12/2023", "aggiunti N° 1 record"}));
    EXPECT_EQ(NumeroEstrazioni(), 6801);
    EXPECT_EQ(archivioInMemoria().data(6801), "05/12/2023");
}

TEST_F(PagineArchivio, UnDiscoPienoDuranteLAggiornamentoDiceOgniMotivoSuUnaRiga)
{
    controllaDueNuove(*this);
    {
        DiscoPieno disco(1000);
        w->Command28_Click();
    }
    ASSERT_EQ(messaggi().size(), 1);
    const QStringList righe = messaggi()[0].split('\n');
    ASSERT_GE(righe.size(), 2) << messaggi()[0].toStdString();
    // Nothing was committed before the disk filled, and the message does not claim otherwise.
    EXPECT_EQ(righe[0], "Avviso: Attenzione, l'aggiornamento si è interrotto per un errore. Nessuna estrazione è "
                        "stata salvata.");
    // Each reason stands on its own line, naming the file, in the program's words.
    const QString archivioDb = programma().PercorsoArchivio;
    const QStringList motivi = {"Il file " + archivioDb + " non può essere scritto: il disco è pieno",
                                "Il file " + archivioDb + " non può essere scritto: non può crescere oltre la "
                                                          "dimensione che il sistema gli consente"};
    EXPECT_TRUE(motivi.contains(righe[1])) << righe[1].toStdString();
    for (const QString &r : righe.mid(2)) EXPECT_FALSE(r.contains(righe[1])) << r.toStdString();
    EXPECT_EQ(NumeroEstrazioni(), 6800);
}

TEST_F(PagineArchivio, RigheChiuseDaUnSoloCR)
{
    // Lines ended by CR alone, downloaded or chosen: each line is a draw.
    QByteArray testo = riga("30/11/2023", {"10.20.30.40.50"}) + riga("02/12/2023", {"11.21.31.41.51"});
    testo.replace("\r\n", "\r");
    pubblica(testo);
    w->Command18_Click();
    const QStringList attese = {"Manca estrazione del: 02/12/2023", "Manca estrazione del: 30/11/2023",
                                "Nessuna anomalia rilevata"};
    EXPECT_EQ(lista(), attese);
    EXPECT_EQ(w->FgImporta->rows(), 3);

    const QString scelto = cartella.filePath("scelto.txt");
    QFile f(scelto);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(testo);
    f.close();
    w->List4->clear();
    dialoghi.risposteFile.push_back(scelto);
    w->Command21_Click();
    EXPECT_EQ(lista(), attese);
    EXPECT_TRUE(messaggi().isEmpty()) << messaggi().join('\n').toStdString();
}

TEST_F(PagineArchivio, UnaRigaTroncataNonEntraInArchivio)
{
    std::array<QString, NumeroRuote> nuova{};
    nuova.fill("10.20.30.40.50");
    const QByteArray intera = riga("30/11/2023", nuova), seconda = riga("02/12/2023", nuova);
    const QByteArray treRuote = seconda.left(11 + 15 * 3), senzaFine = seconda.left(LunghezzaRigaPubblicata);
    const QStringList controllo = {"Scartata estrazione del: 02/12/2023 riga incompleta",
                                   "Manca estrazione del: 30/11/2023"};
    const QStringList aggiornamento = {"Aggiunta estrazione del30/11/2023", "aggiunti N° 1 record"};
    const auto soloLaPrima = [&](const char *caso) {
        EXPECT_EQ(lista(), controllo) << caso;
        w->Command28_Click();
        EXPECT_EQ(lista(), aggiornamento) << caso;
        EXPECT_EQ(NumeroEstrazioni(), 6801) << caso;
        EXPECT_EQ(archivioInMemoria().data(6801), "30/11/2023") << caso;
        EXPECT_EQ(ruoteDi("02/12/2023")[BA], QString()) << caso;   // not stored
        ASSERT_TRUE(programma().archivioDb->execute("DELETE FROM EstrazioniLotto WHERE DataEstrazione = '2023-11-30'"));
        w->ricaricaArchivio(nullptr);
    };

    // A chosen file whose last line holds the date and three wheels.
    const QString scelto = cartella.filePath("scelto.txt");
    QFile f(scelto);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(intera + treRuote);
    f.close();
    dialoghi.risposteFile.push_back(scelto);
    w->Command21_Click();
    soloLaPrima("file scelto");

    // A site that declares no length and closes the connection within the last line, or just
    // before its line end.
    for (const QByteArray &parte : {treRuote, senzaFine}) {
        sito.percorsi[PercorsoFilePubblicato] = {"", "", "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + intera + parte};
        w->Command18_Click();
        soloLaPrima(parte == treRuote ? "chiuso dentro una ruota" : "chiuso prima della fine riga");
    }
    EXPECT_TRUE(messaggi().filter("strorto").isEmpty()) << messaggi().join('\n').toStdString();
}

TEST_F(PagineArchivio, AggiornaDaFileRifiutaCioCheNonPuoEssereUnArchivio)
{
    // What the file dialog lets a user pick that is no published archive: a device, reached
    // directly or through a link and "..", a FIFO, a sparse file of 1 GB (it takes no disk) and
    // one a byte past the bound. Each is refused with its reason under the usual failure, before
    // a byte of it is read; the grid and the list keep what they held.
    const QString fallito = "Avviso: Attenzione qualcosa è andato strorto nella procedura \n";
    const QString zero = cartella.filePath("zero.txt"), coda = cartella.filePath("coda.txt");
    ASSERT_TRUE(QFile::link("/dev/zero", zero));
    ASSERT_TRUE(QDir(cartella.path()).mkdir("sotto"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(coda).constData(), 0600), 0);
    const auto sparso = [&](const char *nome, qint64 dimensione) {
        QFile f(cartella.filePath(nome));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        EXPECT_TRUE(f.resize(dimensione));
        return f.fileName();
    };
    const QString giga = sparso("giga.txt", qint64(1) << 30);
    const QString oltre = sparso("oltre.txt", MassimoByteFilePubblicato + 1);
    const QString dispositivo = " non è un file ma un dispositivo: non viene letto.";
    const struct
    {
        QString scelto, motivo;
    } casi[] = {
        {"/dev/zero", "Il percorso /dev/zero" + dispositivo},
        {cartella.filePath("sotto/../zero.txt"), "Il percorso " + cartella.filePath("sotto/../zero.txt") + dispositivo},
        {coda, "Il percorso " + coda + " non è un file ma una coda (FIFO): non viene letto."},
        {giga, "Il file " + giga + " supera i 20 MB: non viene letto."},
        {oltre, "Il file " + oltre + " supera i 20 MB: non viene letto."},
    };
    w->List4->addItem("riga precedente");
    const qint64 lettiPrima = misure::byteLetti(), piccoPrima = misure::piccoMemoriaKb();
    ASSERT_GE(lettiPrima, 0);
    ASSERT_GT(piccoPrima, 0);
    for (const auto &c : casi) {
        dialoghi.mostrati.clear();
        dialoghi.risposteFile.push_back(c.scelto);
        w->Command21_Click();
        EXPECT_EQ(messaggi(), QStringList({fallito + c.motivo})) << c.scelto.toStdString();
        EXPECT_EQ(w->FgImporta->rows(), 50);
        EXPECT_EQ(lista(), QStringList({"riga precedente"}));
    }
    // Measured by the system: the five refusals read less than a megabyte between them (the
    // program's own small reads around them included) and took no memory worth the name.
    EXPECT_LT(misure::byteLetti() - lettiPrima, 1 << 20);
    EXPECT_LT(misure::piccoMemoriaKb() - piccoPrima, 100 * 1024);
}

TEST_F(PagineArchivio, IlFileDiUnArchivioDiNovemilaNovecentoNovantanoveEstrazioniSiLegge)
{
    // The largest archive the program holds, as the site would publish it: 9999 full lines.
    QByteArray testo;
    QDate d(1871, 1, 1);
    for (int i = 0; i < MassimoEstrazioni; ++i, d = d.addDays(3)) testo += riga(d.toString("dd/MM/yyyy"), {"10.20.30.40.50"});
    ASSERT_EQ(testo.size(), MassimoEstrazioni * 180);
    const QString scelto = cartella.filePath("massimo.txt");
    QFile f(scelto);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(testo);
    f.close();
    QString errore;
    const std::optional<QString> letto = leggiTestoFile(scelto, &errore);
    ASSERT_TRUE(letto) << errore.toStdString();
    EXPECT_EQ(letto->size(), testo.size());
    EXPECT_EQ(leggiTestoPubblicato(*letto).size(), size_t(MassimoEstrazioni));
}

namespace {
// Whether another program holds the archive so that no reader gets in: a read of its schema on a
// connection of its own, without waiting, is refused as busy.
bool archivioTenuto(const QString &percorso)
{
    sqlite3 *h = nullptr;
    bool tenuto = false;
    if (sqlite3_open_v2(QFile::encodeName(percorso).constData(), &h, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK)
        tenuto = sqlite3_exec(h, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) == SQLITE_BUSY;
    sqlite3_close(h);
    return tenuto;
}
} // namespace

TEST_F(PagineArchivio, UnAltroProgrammaCheTieneLArchivioFermaIlRicaricamentoNonLAggiornamento)
{
    // As soon as the update has written its draws and lists them, another program takes the
    // archive file for itself and keeps it: the reload that follows waits for it and gives up.
    const QString archivioDb = programma().PercorsoArchivio;
    controllaDueNuove(*this);
    w->SSTab1->setCurrentIndex(3);
    // The list is written inside the update's step, and the reload follows in the same step: the
    // other program's answer that it holds the file is awaited there.
    std::unique_ptr<LetturaTenuta> altro;
    QObject ascolto;   // the connection ends with the test
    QObject::connect(w->List4->model(), &QAbstractItemModel::rowsInserted, &ascolto, [&] {
        if (!altro) altro = std::make_unique<LetturaTenuta>(archivioDb, "SELECT 1", LetturaTenuta::Esclusiva);
    });
    w->Command28_Click();
    ASSERT_TRUE(altro) << "the update never lists what it wrote";
    ASSERT_TRUE(altro->aperta()) << "the other program never says it holds the archive: " << altro->errore.toStdString();
    ASSERT_TRUE(archivioTenuto(archivioDb));
    // One message: what was written stays in the file, the archive in memory is the one before.
    EXPECT_EQ(messaggi(),
              QStringList({"Anomalia archivio: Attenzione: l'aggiornamento è stato scritto nel file dell'archivio "
                           "(2 estrazioni aggiunte: l'elenco è nella finestra) e non viene annullato.\n"
                           "L'archivio in memoria però non è stato ricaricato (Il file " +
                           archivioDb +
                           " è occupato da un'altra scrittura, di questo o di un altro programma: riprovare "
                           "quando sarà terminata): le finestre lavorano ancora sull'archivio di prima "
                           "dell'aggiornamento. Riavviare il programma."}));
    EXPECT_EQ(lista(), QStringList({"Aggiunta estrazione del30/11/2023", "Aggiunta estrazione del02/12/2023",
                                    "aggiunti N° 2 record"}));
    EXPECT_EQ(w->SSTab1->currentIndex(), 3);   // the list of what was written stays in view
    EXPECT_EQ(NumeroEstrazioni(), 6800);
    w->SSTab1->setCurrentIndex(w->SSTab1->indexOf(w->FgDB->parentWidget()));
    EXPECT_EQ(w->FgDB->rows(), 6801);
    EXPECT_EQ(w->FgImporta->rows(), 1);

    // The other program ends; the file holds both draws, and the next reload brings them in.
    EXPECT_TRUE(altro->chiudi()) << altro->errore.toStdString();
    const AltroProgramma conta(archivioDb, "SELECT count(*) FROM EstrazioniLotto");
    EXPECT_EQ(conta.righe, QStringList({"6802"})) << conta.errore.toStdString();
    ASSERT_TRUE(w->ricaricaArchivio(nullptr));
    EXPECT_EQ(archivioInMemoria().data(6802), "02/12/2023");
}

TEST_F(PagineArchivio, UnAggiornamentoNonRicaricatoNonSiDiceRiuscito)
{
    // The file the reload reads is gone while the open connection still writes. Whatever the
    // update did, the user reads it in one message after the reload, never a success.
    const QString percorso = programma().PercorsoArchivio, sparito = cartella.filePath("sparito.mdb");
    const QString nonRicaricato = "L'archivio in memoria però non è stato ricaricato (Archivio non trovato: " + sparito +
                                  "): le finestre lavorano ancora sull'archivio di prima dell'aggiornamento. "
                                  "Riavviare il programma.";
    const QString scritto = "Anomalia archivio: Attenzione: l'aggiornamento è stato scritto nel file dell'archivio (%1: "
                            "l'elenco è nella finestra) e non viene annullato.\n" + nonRicaricato;
    std::array<QString, NumeroRuote> diversa = ruoteDi("25/11/2023"), nuova{};
    const QString milano = diversa[MI];
    diversa[MI] = "01.02.03.04.05";
    nuova.fill("10.20.30.40.50");
    const QByteArray rifiuta = "CREATE TRIGGER rifiuta BEFORE INSERT ON EstrazioniLotto WHEN NEW.DataEstrazione = "
                               "'2023-12-02' BEGIN SELECT RAISE(ABORT, 'scrittura rifiutata'); END";
    const struct
    {
        const char *nome;
        QByteArray pubblicato, prima;   // the published file; SQL run before the update
        bool correggi;
        QString messaggio;              // the whole message; its start when `prima` refuses a write, whose
                                        // reason and the reload's then follow
        int nelFile;
    } casi[] = {
        {"due aggiunte", riga("30/11/2023", nuova) + riga("02/12/2023", nuova), {}, false,
         scritto.arg("2 estrazioni aggiunte"), 6802},
        {"una aggiunta e una corretta", riga("25/11/2023", diversa) + riga("30/11/2023", nuova), {}, true,
         scritto.arg("1 estrazione aggiunta e 1 estrazione corretta"), 6801},
        {"solo corrette, non richieste", riga("25/11/2023", diversa), {}, false,
         "Anomalia archivio: Attenzione: l'archivio non è stato ricaricato (Archivio non trovato: " + sparito +
             "). Riavviare il programma.",
         6800},
        {"interrotto", riga("30/11/2023", nuova) + riga("02/12/2023", nuova), rifiuta, false,
         "Anomalia archivio: Attenzione, l'aggiornamento si è interrotto per un errore. Le estrazioni salvate fino "
         "a quel punto (1 estrazione aggiunta) restano in archivio.\n",
         6801},
    };
    for (const auto &c : casi) {
        pubblica(c.pubblicato);
        w->Command18_Click();
        w->Check3->setChecked(c.correggi);
        if (!c.prima.isEmpty()) ASSERT_TRUE(programma().archivioDb->execute(QString::fromLatin1(c.prima)));
        w->SSTab1->setCurrentIndex(3);
        dialoghi.mostrati.clear();
        programma().PercorsoArchivio = sparito;
        w->Command28_Click();
        programma().PercorsoArchivio = percorso;

        const QStringList detti = messaggi();
        ASSERT_EQ(detti.size(), 1) << c.nome << ": " << detti.join("\n---\n").toStdString();
        if (!c.prima.isEmpty()) {
            EXPECT_TRUE(detti[0].startsWith(c.messaggio)) << detti[0].toStdString();
            EXPECT_TRUE(detti[0].contains("scrittura rifiutata")) << detti[0].toStdString();
            EXPECT_TRUE(detti[0].endsWith("\n" + nonRicaricato)) << detti[0].toStdString();
        } else {
            EXPECT_EQ(detti[0], c.messaggio) << c.nome;
        }
        EXPECT_EQ(w->SSTab1->currentIndex(), 3) << c.nome;
        EXPECT_EQ(w->FgImporta->rows(), 1) << c.nome;
        EXPECT_EQ(NumeroEstrazioni(), 6800) << c.nome;
        const AltroProgramma conta(percorso, "SELECT count(*) FROM EstrazioniLotto");
        EXPECT_EQ(conta.righe, QStringList({QString::number(c.nelFile)})) << c.nome;

        // The archive as it was, for the next case.
        ASSERT_TRUE(programma().archivioDb->execute("DROP TRIGGER IF EXISTS rifiuta"));
        ASSERT_TRUE(programma().archivioDb->execute("DELETE FROM EstrazioniLotto WHERE DataEstrazione > '2023-11-28'"));
        ASSERT_TRUE(programma().archivioDb->execute("UPDATE EstrazioniLotto SET Mi = ? WHERE DataEstrazione = "
                                                    "'2023-11-25'",
                                                    {milano}));
        ASSERT_TRUE(w->ricaricaArchivio(nullptr));
    }
}
