#include "FinestraRitardi.h"
#include "../../ui/testi_interi.h"
#include "core/Tabelle.h"
#include "platform/Guida.h"
#include "ui/BarraEstrazione.h"
#include "ui/SelettorePosizioni.h"
#include "ui/SelettoreRuote.h"
#include <QLabel>
#include <QLineEdit>

TEST_F(FinestraRitardi, SiApreSulleUltime360EstrazioniConBariETutteLePosizioni)
{
    apriReale();
    const int n = NumeroEstrazioni();
    EXPECT_EQ(f->windowTitle(), "Sequenza dei ritardi");
    EXPECT_EQ(f->IndiceInizio, n - 359);
    EXPECT_EQ(f->IndiceFine, n);
    EXPECT_EQ(f->LabelInizio->text(), QString::number(n - 359) + ' ' + archivio().data(n - 359));
    EXPECT_EQ(f->LabelFine->text(), QString::number(n) + ' ' + archivio().data(n));
    EXPECT_EQ(f->Label1->text(), "360");
    EXPECT_EQ(f->HsInizio->maximum(), n);
    EXPECT_EQ(f->HsFine->maximum(), n);
    for (int w = 0; w < NumeroRuote; ++w) {
        EXPECT_EQ(testo(f->FgR, 0, w), SigleRuote[w]);
        EXPECT_EQ(fondo(f->FgR, 0, w), w == BA ? VerdePuro : Bianco) << w;
    }
    for (int p = 1; p <= 5; ++p) {
        EXPECT_EQ(testo(f->Fgp, 0, p - 1), QString::number(p));
        EXPECT_EQ(fondo(f->Fgp, 0, p - 1), VerdePuro);
        EXPECT_TRUE(f->PosizioniScelte[size_t(p)]);
    }
    EXPECT_EQ(f->Txt_Ultime->text(), "180");
    EXPECT_EQ(f->TxtPres->text(), "20");
    EXPECT_EQ(f->Fg2->rows(), 50);
    EXPECT_EQ(f->Fg2->cols(), 10);
    EXPECT_EQ(f->Fg2->clipText(0, 0, 0, 6), QString::fromUtf8("Num\tPres \tRMax\tRmed\tN° Est\tIC    \tURIT"));
    EXPECT_EQ(f->size(), QSize(1007, 595));
    f->CmDHelp_Click();
    EXPECT_EQ(Guida::ultimoArgomento(), 360);
}

TEST_F(FinestraRitardi, OgniTestoStaNelSuoControllo)
{
    apriReale();
    f->show();
    EXPECT_EQ(testiTagliati(f.get()).join(u'\n').toStdString(), "");
    scatta(f.get(), "ritardi_apertura");
    f->Command1_Click();
    EXPECT_EQ(testiTagliati(f.get()).join(u'\n').toStdString(), "");
    scatta(f.get(), "ritardi_presenze");
}
