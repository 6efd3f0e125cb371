// The matrix of "L'ambata dinamica" under real X events: with five rows (BA, CA, FI, GE, NZ; PE 1 to
// 5) every "Ruota" and "PE" cell opens its list on the entry it holds, and an entry chosen there
// becomes the row's source.
#include "../../ui/EventiX.h"
#include "finestra_ambata.h"

#include <QAbstractItemView>
#include <QComboBox>

class EventiXAmbata : public FinestraAmbata
{
protected:
    void SetUp() override
    {
        FinestraAmbata::SetUp();
        apri(ArchivioDiProva().estrazione("02/01/2023", {{BA, {20, 11, 12, 13, 14}}}).estrazioni());
        f->fGm->setCol(4);
        f->fGm_Click();   // five rows: BA, CA, FI, GE, MI at position 1
        f->FgH->setTextMatrix(5, 1, "NZ");
        for (int r = 1; r <= 5; ++r) f->FgH->setTextMatrix(r, 2, QString::number(r));
    }
    // No list is committed after its view has closed it.
    void TearDown() override
    {
        EXPECT_TRUE(avvisi.elenco.isEmpty()) << avvisi.elenco.join('\n').toStdString();
        FinestraAmbata::TearDown();
    }
    EventiX::AvvisiDelleViste avvisi;
};

TEST_F(EventiXAmbata, OgniCellaDellaMatriceApreLaSuaLista)
{
    RICHIEDE_EVENTI_X();
    ASSERT_TRUE(EventiX::attiva(f.get()));
    for (int r = 1; r <= 5; ++r)
        for (int c : {1, 2}) {
            const QString voce = testo(f->FgH, r, c);
            QComboBox *elenco = EventiX::apriElencoConDueClic(f->FgH, r, c);
            ASSERT_NE(elenco, nullptr) << "no list on " << r << ',' << c << ' ' << voce.toStdString();
            EXPECT_EQ(elenco->currentText(), voce);
            ASSERT_TRUE(EventiX::tasto("Escape"));
            ASSERT_TRUE(EventiX::attendi([] { return EventiX::elencoAperto() == nullptr; }));
            ASSERT_TRUE(EventiX::tasto("Escape"));
            ASSERT_TRUE(EventiX::attendiChiuso(f.get()));
            EXPECT_EQ(testo(f->FgH, r, c), voce);
        }
}

TEST_F(EventiXAmbata, LaVoceSceltaCambiaLaFonteDellaRiga)
{
    RICHIEDE_EVENTI_X();
    ASSERT_TRUE(EventiX::attiva(f.get()));
    // Cagliari 2 becomes Roma 4; CONFIGURA reads it. The wheel is chosen in its list, the position
    // typed over the list that a double click opened.
    QComboBox *elenco = EventiX::apriElencoConDueClic(f->FgH, 2, 1);
    ASSERT_NE(elenco, nullptr);
    QAbstractItemView *v = elenco->view();
    const QRect voce = v->visualRect(v->model()->index(elenco->findText("RO"), 0));
    ASSERT_TRUE(EventiX::clic(v->viewport(), QPoint(v->viewport()->width() / 2, voce.center().y())));
    ASSERT_TRUE(EventiX::attendiChiuso(f.get()));

    const auto [viewport, punto] = doveCella(f->FgH, 2, 2);
    ASSERT_TRUE(EventiX::clic(viewport, punto, 2));
    ASSERT_TRUE(EventiX::attendi([] { return EventiX::elencoAperto() != nullptr; }));
    ASSERT_TRUE(EventiX::tasto("Escape"));   // the list closes, the editor stays
    ASSERT_TRUE(EventiX::attendi([] { return EventiX::elencoAperto() == nullptr; }));
    for (const char *tasto : {"BackSpace", "4", "Return"}) ASSERT_TRUE(EventiX::tasto(tasto));
    ASSERT_TRUE(EventiX::attendiChiuso(f.get()));
    EXPECT_EQ(testo(f->FgH, 2, 1), "RO");
    EXPECT_EQ(testo(f->FgH, 2, 2), "4");
    f->Command3_Click();
    EXPECT_EQ(testo(f->FgRif, 2, 3), "RO");
    EXPECT_EQ(testo(f->FgRif, 2, 4), "4");
}
