#include "../../ui/testi_interi.h"
#include "../rotondario/ArchivioReale.h"
#include "analysis/metodi/ElencoEstrazioni.h"
#include "core/Container.h"
#include "core/Tabelle.h"
#include "finestra_ambata.h"
#include "platform/Guida.h"
#include "ui/BarraEstrazione.h"
#include "ui/ParametriCiclo.h"
#include "ui/SelettorePosizioni.h"
#include "ui/SelettoreRuote.h"
#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabWidget>

TEST_F(FinestraAmbata, SiApreSullaPaginaDatabaseConIValoriIniziali)
{
    apri(caricaArchivioReale());
    const int n = NumeroEstrazioni();
    EXPECT_EQ(f->windowTitle(), "L'ambata dinamica");
    EXPECT_EQ(f->size(), QSize(1177, 547));
    EXPECT_EQ(f->SSTab1->currentIndex(), 1);
    EXPECT_EQ(f->SSTab1->tabText(0), "Elenco");
    EXPECT_EQ(f->SSTab1->tabText(1), "Database");
    EXPECT_EQ(f->IndiceFine, n);
    EXPECT_EQ(f->HsFine->maximum(), n);
    EXPECT_EQ(f->findChild<QLabel *>("LabelFine")->text(), QString::number(n) + ' ' + archivio().data(n));
    EXPECT_EQ(f->TxtNumero->text(), "20");
    for (SelettoreRuote *g : {f->FgR, f->FgG})
        for (int w = 0; w < NumeroRuote; ++w) {
            EXPECT_EQ(testo(g, 0, w), SigleRuote[w]);
            EXPECT_EQ(colore(g, 0, w), w == BA ? VerdePuro : Bianco) << g->objectName().toStdString() << w;
        }
    for (int p = 0; p < 5; ++p) {
        EXPECT_EQ(colore(f->Fgp, 0, p), VerdePuro);
        EXPECT_EQ(testo(f->fGm, 0, p), QString::number(p + 1));
        EXPECT_EQ(colore(f->fGm, 0, p), p == 0 ? VerdePuro : Bianco);
    }
    EXPECT_EQ(f->ComboPres->currentText(), "9");
    EXPECT_EQ(f->ComboPres->count(), 100);
    EXPECT_EQ(f->ComboColpi->currentText(), "9");
    EXPECT_EQ(f->ComboColpi->count(), 20);
    EXPECT_FALSE(f->Check1->isChecked());
    ASSERT_EQ(f->FgH->rows(), 2);
    const char *matrice[] = {"1", "BA", "1", "0"};
    for (int c = 0; c < 4; ++c) EXPECT_EQ(testo(f->FgH, 1, c), matrice[c]);
    EXPECT_EQ(f->FgH->colComboList(1), "|BA|CA|FI|GE|MI|NA|PA|RO|TO|VE|NZ");
    EXPECT_EQ(f->FgH->colComboList(2), "|1|2|3|4|5");
    EXPECT_TRUE(f->FgH->colHidden(3) && f->Fg1->colHidden(6) && f->FgRif->colHidden(2) && f->FgE->colHidden(2));
    EXPECT_EQ(f->Fg1->cols(), 35);
    EXPECT_EQ(testo(f->Fg1, 0, 33), "Esito");
    EXPECT_EQ(f->FgRif->rows(), 21);
    const Colore val[] = {GialloPuro, ColoreVerdeChiaro, ColoreRossoChiaro, ColoreArancioChiaro};
    const char *etichette[] = {"N° Casi", "Positivi", "Negativi", "In gioco"};
    for (int r = 1; r <= 4; ++r) {
        EXPECT_EQ(colore(f->FgStat2, r, 1), val[r - 1]);
        EXPECT_EQ(testo(f->FgStat2, r, 0), QString::fromUtf8(etichette[r - 1]));
    }
    EXPECT_EQ(testo(f->FgStat2, 0, 2), "Percentuale");
    // The saved configurations are listed: none yet, the title row keyed by the field names.
    EXPECT_EQ(f->FgMemo->rows(), 1);
    EXPECT_EQ(f->FgMemo->cols(), 16);
    EXPECT_EQ(testo(f->FgMemo, 0, 1), "Denominazione");
    EXPECT_EQ(testo(f->FgMemo, 0, 15), "Riga5");
    EXPECT_TRUE(dialoghi.mostrati.empty());

    f->Command31_Click();
    EXPECT_EQ(Guida::ultimoArgomento(), 370);
    EXPECT_EQ(Guida::argomento(f.get()), 370);
}

TEST_F(FinestraAmbata, OgniTestoStaNelSuoControllo)
{
    apri(caricaArchivioReale());
    f->Command1_Click();   // the occurrences and their header colours on "Elenco"
    f->Command3_Click();
    f->Command2_Click();
    f->Command4_Click();
    for (int pagina : {0, 1}) {
        f->SSTab1->setCurrentIndex(pagina);
        f->show();
        EXPECT_EQ(testiTagliati(f.get()), QStringList()) << pagina;
        scatta(f.get(), QStringLiteral("MetodoAmbata_%1").arg(pagina));
    }
    f->Fg1->setRow(1);
    f->Command5_Click();
    ASSERT_NE(f->elencoEstrazioni(), nullptr);
    EXPECT_EQ(testiTagliati(f->elencoEstrazioni()), QStringList());
    scatta(f->elencoEstrazioni(), "ElencoEstrazioni");
}
