#include "analysis/metodi/ConfigurazioniAmbata.h"
#include "core/Tabelle.h"
#include "../../app/scrittura_interrotta.h"
#include "../../platform/disco_pieno.h"
#include "finestra_ambata.h"
#include "platform/CauseDiSistema.h"
#include "platform/GuastiDelDisco.h"
#include "ui/BarraEstrazione.h"
#include "ui/ParametriCiclo.h"
#include "ui/SelettorePosizioni.h"
#include "ui/SelettoreRuote.h"
#include <QCheckBox>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTabWidget>

using namespace piattaforma;

using namespace metodi;

namespace {

// Twelve draws with 20 on Bari in draws 3 and 9 and on Roma in draw 6.
ArchivioEstrazioni archivioConfigurazioni()
{
    ArchivioDiProva a;
    for (int d = 1; d <= 12; ++d) {
        NumeriRuota ba{d, d + 30, d + 40, d + 50, d + 60}, ro{d + 70, d + 31, d + 41, d + 51, d + 61};
        if (d == 3 || d == 9) ba[4] = 20;
        if (d == 6) ro[0] = 20;
        a.estrazione(QStringLiteral("%1/05/2023").arg(d, 2, 10, QChar('0')), {{BA, ba}, {RO, ro}});
    }
    return a.estrazioni();
}

} // namespace

class ConfigurazioniAmbata : public FinestraAmbata
{
protected:
    void SetUp() override
    {
        FinestraAmbata::SetUp();
        apri(archivioConfigurazioni());
    }

    // Bari and Roma for detection, positions 1 and 5, a two-row matrix Bari 1 and Roma 3, end draw 10.
    void esempio(const QString &nome)
    {
        f->FgR->scegli(RO, true);
        for (int p : {2, 3, 4}) f->Fgp->scegli(p, false);
        f->fGm->setCol(1);
        f->fGm_Click();
        f->FgH->setTextMatrix(2, 1, "RO");
        f->FgH->setTextMatrix(2, 2, "3");
        f->HsFine->setValue(10);
        f->Txt_Denominazione->setText(nome);
    }

    int record()
    {
        int n = -1;
        programma().impostazioni->query("SELECT COUNT(*) FROM Ambatadinamica", {},
                                        [&](const QSqlQuery &q) { n = q.value(0).toInt(); return true; });
        return n;
    }

    QString campoMemo(int riga, const QString &campo)
    {
        for (int c = 1; c < f->FgMemo->cols(); ++c)
            if (testo(f->FgMemo, 0, c) == campo) return testo(f->FgMemo, riga, c);
        ADD_FAILURE() << campo.toStdString();
        return {};
    }
};

TEST(ConfigurazioniAmbataTesti, CodificaDeiSelettori)
{
    EXPECT_EQ(codificaScelte({true, false, false, false, false, false, false, true, false, false, false}),
              "10000001000");
    EXPECT_EQ(codificaScelte({false, true, false, false, false}), "01000");
    EXPECT_EQ(decodificaScelte("10x0"), (std::vector<bool>{true, false, true, false}));
    EXPECT_TRUE(decodificaScelte("").empty());
}

TEST_F(ConfigurazioniAmbata, SalvaCodificaLaConfigurazioneComeIlSuoEsempio)
{
    esempio("Esempio");
    f->Command6_Click();
    ASSERT_EQ(dialoghi.mostrati.size(), 1u);
    EXPECT_EQ(dialoghi.mostrati[0].testo, "Salvataggio effettuato, ricaricare l'elenco.");
    EXPECT_EQ(dialoghi.mostrati[0].titolo, "Salvataggio");
    EXPECT_EQ(dialoghi.mostrati[0].icona, IconaMessaggio::Informazione);

    Recordset &t = *programma().Ambatadinamica;
    ASSERT_TRUE(t.seek("=", "Esempio"));
    ASSERT_FALSE(t.noMatch());
    EXPECT_EQ(t.field("Estrazione").toInt(), 10);
    EXPECT_EQ(t.field("Ruotericavo").toString(), "10000001000");
    EXPECT_EQ(t.field("Ruotegioco").toString(), "10000000000");
    EXPECT_EQ(t.field("Posizioni").toString(), "10001");
    EXPECT_EQ(t.field("Numerospia").toString(), "20");
    EXPECT_EQ(t.field("Presenze").toDouble(), 9.0);
    EXPECT_EQ(t.field("Colpi").toDouble(), 9.0);
    EXPECT_EQ(t.field("Matrice").toString(), "01000");
    EXPECT_EQ(t.field("Utilizzasomme").toInt(), 0);
    EXPECT_EQ(t.field("Riga1").toString(), "BA1");
    EXPECT_EQ(t.field("Riga2").toString(), "RO3");
    for (const char *campo : {"Riga3", "Riga4", "Riga5"}) EXPECT_TRUE(t.field(campo).toString().isEmpty());

    // The list shows it only from the next ELENCO, numbers as they were typed ("9", not "9.0").
    EXPECT_EQ(f->FgMemo->rows(), 1);
    f->Command11_Click();
    ASSERT_EQ(f->FgMemo->rows(), 2);
    EXPECT_EQ(campoMemo(1, "Denominazione"), "Esempio");
    EXPECT_EQ(campoMemo(1, "Presenze"), "9");
    EXPECT_EQ(campoMemo(1, "Colpi"), "9");
    EXPECT_EQ(campoMemo(1, "Estrazione"), "10");
    EXPECT_EQ(campoMemo(1, "Riga3"), "");
}

TEST_F(ConfigurazioniAmbata, UnDoppioClicRicaricaLaConfigurazione)
{
    esempio("Esempio");
    f->ComboPres->scegliTesto("2");
    f->ComboColpi->scegliTesto("3");
    f->Command6_Click();
    f->Command11_Click();

    // Everything changed by the user...
    f->Label9_Click();
    f->Label5_Click();
    f->Fgp->scegliTutte();
    f->TxtNumero->setText("33");
    f->ComboPres->scegliTesto("50");
    f->ComboColpi->scegliTesto("20");
    f->fGm->setCol(4);
    f->fGm_Click();
    f->Check1->setChecked(true);
    f->HsFine->setValue(12);
    f->Txt_Denominazione->setText("altro");
    f->SSTab1->setCurrentIndex(1);

    // ...comes back with the double click, which runs RILEVAZIONE and CONFIGURA.
    f->FgMemo->setRow(1);
    f->FgMemo_DblClick();
    EXPECT_EQ(dialoghi.mostrati.size(), 1u);
    EXPECT_EQ(f->IndiceFine, 10);
    EXPECT_EQ(f->HsFine->value(), 10);
    for (int w = 0; w < NumeroRuote; ++w) {
        EXPECT_EQ(f->FgR->scelta(w), w == BA || w == RO) << w;
        EXPECT_EQ(f->FgG->scelta(w), w == BA) << w;
    }
    for (int p = 1; p <= 5; ++p) EXPECT_EQ(f->Fgp->scelta(p), p == 1 || p == 5) << p;
    for (int c = 0; c < 5; ++c) EXPECT_EQ(colore(f->fGm, 0, c), c == 1 ? VerdePuro : Bianco) << c;
    EXPECT_EQ(f->TxtNumero->text(), "20");
    EXPECT_EQ(f->ComboPres->currentText(), "2");
    EXPECT_EQ(f->ComboColpi->currentText(), "3");
    EXPECT_FALSE(f->Check1->isChecked());
    EXPECT_EQ(f->Txt_Denominazione->text(), "altro");
    ASSERT_EQ(f->FgH->rows(), 3);
    const char *matrice[2][4] = {{"1", "BA", "1", "0"}, {"2", "RO", "3", "7"}};
    for (int r = 1; r <= 2; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_EQ(testo(f->FgH, r, c), matrice[r - 1][c]) << r << c;
    // RILEVAZIONE from draw 10: Bari 5 in draw 9, Roma 1 in draw 6 (two occurrences reached).
    ASSERT_EQ(f->Fg1->rows(), 3);
    EXPECT_EQ(testo(f->Fg1, 1, 1), "9");
    EXPECT_EQ(testo(f->Fg1, 2, 5), "RO");
    EXPECT_EQ(f->SSTab1->currentIndex(), 0);
    ASSERT_EQ(f->FgRif->rows(), 4);
    EXPECT_EQ(testo(f->FgRif, 2, 1), "2");
    EXPECT_EQ(testo(f->FgRif, 2, 3), "RO");
}

TEST_F(ConfigurazioniAmbata, TreRigheSostituisconoLeCinqueDellaMatrice)
{
    f->fGm->setCol(2);
    f->fGm_Click();
    f->Txt_Denominazione->setText("Tre");
    f->Command6_Click();
    f->Command11_Click();
    f->fGm->setCol(4);
    f->fGm_Click();
    ASSERT_EQ(f->FgH->rows(), 6);
    f->FgMemo->setRow(1);
    f->FgMemo_DblClick();
    ASSERT_EQ(f->FgH->rows(), 4);
    for (int r = 1; r <= 3; ++r) {
        EXPECT_EQ(testo(f->FgH, r, 0), QString::number(r));
        EXPECT_EQ(testo(f->FgH, r, 1), SigleRuote[r - 1]);
    }
}

TEST_F(ConfigurazioniAmbata, NomiVuotiODoppiNonSiSalvano)
{
    const QString fallito = "Attenzione ! la configurazione non è stata salvata. Controllare i dati inseriti.";
    esempio("Esempio");
    f->Command6_Click();
    ASSERT_EQ(record(), 1);

    // The same name, in any letter case, with other values: refused, the record stays as it was.
    for (const char *nome : {"Esempio", "ESEMPIO", "", "   "}) {
        dialoghi.mostrati.clear();
        f->Txt_Denominazione->setText(nome);
        f->TxtNumero->setText("44");
        f->Command6_Click();
        ASSERT_EQ(dialoghi.mostrati.size(), 1u) << nome;
        EXPECT_EQ(dialoghi.mostrati[0].testo, fallito) << nome;
        EXPECT_EQ(dialoghi.mostrati[0].titolo, "Avviso");
        EXPECT_EQ(record(), 1) << nome;
    }
    Recordset &t = *programma().Ambatadinamica;
    ASSERT_TRUE(t.seek("=", "Esempio"));
    EXPECT_EQ(t.field("Numerospia").toString(), "20");
}

// The settings file that cannot take the write (a full disk) is no fault of the data: the message
// says which file and why, under the warning icon, and nothing is stored.
TEST_F(ConfigurazioniAmbata, UnDiscoPienoDiceIlFileEIlMotivo)
{
    esempio("Su disco pieno");
    {
        DiscoPieno disco(1000);   // the file and its journal are longer
        f->Command6_Click();
    }
    ASSERT_EQ(dialoghi.mostrati.size(), 1u);
    const MessaggioMostrato &m = dialoghi.mostrati[0];
    EXPECT_EQ(m.titolo, "Avviso");
    EXPECT_EQ(m.icona, IconaMessaggio::Esclamazione);
    EXPECT_TRUE(m.testo.startsWith("Attenzione: la configurazione non è stata salvata.\n")) << m.testo.toStdString();
    EXPECT_TRUE(m.testo.contains(programma().PercorsoImpostazioni)) << m.testo.toStdString();
    EXPECT_FALSE(m.testo.contains("Controllare i dati")) << m.testo.toStdString();
    EXPECT_EQ(record(), 0);

    // With room again the same configuration is saved.
    dialoghi.mostrati.clear();
    f->Command6_Click();
    ASSERT_EQ(dialoghi.mostrati.size(), 1u);
    EXPECT_EQ(dialoghi.mostrati[0].testo, "Salvataggio effettuato, ricaricare l'elenco.");
    EXPECT_EQ(record(), 1);
}

// The list that the settings file refuses (the journal of a write cut off beside it, which no check
// approved; a read that the disk fails) keeps its first sentence and adds why, naming the file, under
// the warning icon; the list stays empty.
TEST_F(ConfigurazioniAmbata, UnElencoRifiutatoDiceIlFileEIlMotivo)
{
    const QString impostazioni = programma().PercorsoImpostazioni, giornale = impostazioni + "-journal";
    QTemporaryDir altrove;
    ASSERT_NO_FATAL_FAILURE(impostazioniInterrotte(impostazioni, altrove.filePath("interrotte.mdb")));
    struct { const char *caso; std::function<void()> guasta, rimetti; QString motivo; } casi[] = {
        {"giornale", [&] { ASSERT_TRUE(QFile::copy(altrove.filePath("interrotte.mdb-journal"), giornale)); },
         [&] { ASSERT_TRUE(QFile::remove(giornale)); },
         "Il file " + impostazioni + " ha accanto il giornale di una scrittura interrotta (" + giornale +
             "), che va provato su una copia e riportato nel file prima di leggerlo: chiudere il programma e "
             "avviarlo di nuovo, che lo fa all'avvio"},
        {"lettura", [&] { impostaGuastoLettura([&](const char *nome) { return impostazioni == nome ? EIO : 0; }); },
         [] { impostaGuastoLettura({}); },
         "Errore del disco leggendo o scrivendo il file " + impostazioni + " (" + causaDiSistema(EIO) + ")"},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        dialoghi.mostrati.clear();
        c.guasta();
        f->Command11_Click();
        c.rimetti();
        ASSERT_EQ(dialoghi.mostrati.size(), 1u);
        const MessaggioMostrato &m = dialoghi.mostrati[0];
        EXPECT_EQ(m.titolo, "Avviso");
        EXPECT_EQ(m.icona, IconaMessaggio::Esclamazione);
        EXPECT_EQ(m.testo.toStdString(),
                  ("Attenzione ! impossibile leggere l'elenco delle configurazioni.\n" + c.motivo).toStdString());
        EXPECT_EQ(f->FgMemo->rows(), 1);
    }
}

TEST_F(ConfigurazioniAmbata, EliminaChiedeConfermaENonRinfrescaLElenco)
{
    // No configuration listed: nothing asked, nothing deleted.
    f->Cmd_elimina_Click();
    EXPECT_TRUE(dialoghi.mostrati.empty());

    for (const char *nome : {"Alfa", "Beta"}) {
        f->Txt_Denominazione->setText(nome);
        f->Command6_Click();
    }
    f->Command11_Click();
    ASSERT_EQ(f->FgMemo->rows(), 3);
    EXPECT_EQ(campoMemo(1, "Denominazione"), "Alfa");
    dialoghi.mostrati.clear();

    f->FgMemo->setRow(2);
    dialoghi.risposteDomanda = {false};
    f->Cmd_elimina_Click();
    ASSERT_EQ(dialoghi.mostrati.size(), 1u);
    EXPECT_EQ(dialoghi.mostrati[0].tipo, "domanda");
    EXPECT_EQ(dialoghi.mostrati[0].testo, "Confermi la cancellazione della configurazione Beta ?");
    EXPECT_EQ(dialoghi.mostrati[0].titolo, "Cancellazione record");
    EXPECT_EQ(dialoghi.mostrati[0].predefinito, "No");
    EXPECT_EQ(record(), 2);

    dialoghi.risposteDomanda = {true};
    f->Cmd_elimina_Click();
    EXPECT_EQ(dialoghi.mostrati.size(), 2u);
    EXPECT_EQ(record(), 1);
    EXPECT_EQ(f->FgMemo->rows(), 3) << "the list changes with the next ELENCO";
    // Deleted already: passed over silently.
    dialoghi.risposteDomanda = {true};
    f->Cmd_elimina_Click();
    EXPECT_EQ(dialoghi.mostrati.size(), 3u);
    EXPECT_EQ(record(), 1);
    f->Command11_Click();
    ASSERT_EQ(f->FgMemo->rows(), 2);
    EXPECT_EQ(campoMemo(1, "Denominazione"), "Alfa");
}

TEST_F(ConfigurazioniAmbata, UnaRuotaSenzaNomeValidoHaUnSoloAvviso)
{
    // A record written by other means whose second matrix row names no wheel: it is loaded whole,
    // and the matrix's own message is the only one.
    Recordset &t = *programma().Ambatadinamica;
    t.addNew();
    t.setField("Denominazione", "Ruota ignota");
    t.setField("Estrazione", 10);
    t.setField("Ruotericavo", "1");
    t.setField("Ruotegioco", "1");
    t.setField("Posizioni", "10001");
    t.setField("Numerospia", "20");
    t.setField("Presenze", 9.0);
    t.setField("Colpi", 9.0);
    t.setField("Matrice", "01");
    t.setField("Utilizzasomme", 0);
    t.setField("Riga1", "BA1");
    t.setField("Riga2", "XX3");
    ASSERT_TRUE(t.update());
    f->Command11_Click();
    ASSERT_EQ(f->FgMemo->rows(), 2);
    f->FgMemo->setRow(1);
    f->FgMemo_DblClick();
    ASSERT_EQ(dialoghi.mostrati.size(), 1u);
    EXPECT_EQ(dialoghi.mostrati[0].testo, "Attenzione ! la riga 2 della matrice non indica una ruota valida.");
    EXPECT_EQ(testo(f->FgH, 2, 1), "XX");
    EXPECT_EQ(f->FgRif->rows(), 1);   // no colpo configured
}

TEST_F(ConfigurazioniAmbata, ElencoVuotoODatiIncongruenti)
{
    // A double click on the empty list: the message, nothing changed.
    f->FgMemo_DblClick();
    ASSERT_EQ(dialoghi.mostrati.size(), 1u);
    EXPECT_EQ(dialoghi.mostrati[0].testo, "Attenzione ! probabile incongruenza.");
    EXPECT_EQ(dialoghi.mostrati[0].titolo, "Avviso");
    EXPECT_EQ(f->FgH->rows(), 2);
    EXPECT_EQ(f->Fg1->rows(), 1);

    // Records written by other means: a short "Posizioni" repaints its first cells only; an end
    // draw beyond the bar or a number of colpi that is no entry of its list stops the load there.
    Recordset &t = *programma().Ambatadinamica;
    auto aggiungi = [&](const QString &nome, int estrazione, const QString &posizioni, double colpi) {
        t.addNew();
        t.setField("Denominazione", nome);
        t.setField("Estrazione", estrazione);
        t.setField("Ruotericavo", "1");
        t.setField("Ruotegioco", "1");
        t.setField("Posizioni", posizioni);
        t.setField("Numerospia", "20");
        t.setField("Presenze", 9.0);
        t.setField("Colpi", colpi);
        t.setField("Matrice", "1");
        t.setField("Utilizzasomme", 0);
        t.setField("Riga1", "BA1");
        ASSERT_TRUE(t.update());
    };
    aggiungi("A corta", 12, "01", 9);
    aggiungi("B oltre", 13, "11111", 9);
    aggiungi("C colpi", 12, "00100", 9.5);
    f->Command11_Click();
    ASSERT_EQ(f->FgMemo->rows(), 4);
    dialoghi.mostrati.clear();

    f->Fgp->scegliTutte();
    f->FgMemo->setRow(1);
    f->FgMemo_DblClick();
    EXPECT_TRUE(dialoghi.mostrati.empty());
    const bool attese[] = {false, false, true, true, true, true};
    for (int p = 1; p <= 5; ++p) EXPECT_EQ(f->Fgp->scelta(p), attese[p]) << p;

    f->HsFine->setValue(5);
    f->FgMemo->setRow(2);
    f->FgMemo_DblClick();
    ASSERT_EQ(dialoghi.mostrati.size(), 1u);
    EXPECT_EQ(dialoghi.mostrati[0].testo, "Attenzione ! probabile incongruenza.");
    EXPECT_EQ(f->HsFine->value(), 5);

    f->FgMemo->setRow(3);
    f->FgMemo_DblClick();
    ASSERT_EQ(dialoghi.mostrati.size(), 2u);
    // What came before the failing step stays: the positions were loaded, the spy number too.
    for (int p = 1; p <= 5; ++p) EXPECT_EQ(f->Fgp->scelta(p), p == 3) << p;
    EXPECT_EQ(f->HsFine->value(), 12);
}

TEST_F(ConfigurazioniAmbata, IlDoppioClicSulNomeLoSvuota)
{
    f->Txt_Denominazione->setText("Da cancellare");
    f->Txt_Denominazione_DblClick();
    EXPECT_TRUE(f->Txt_Denominazione->text().isEmpty());
}
