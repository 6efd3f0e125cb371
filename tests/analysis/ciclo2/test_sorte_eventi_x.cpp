// The formation grid of the cycle module under real X events: "Sorte" opens its list on the entry
// each row holds, the list's first entry or a later one.
#include "../../ui/EventiX.h"
#include "FinestraCiclo2.h"

#include <QComboBox>
#include <QTabWidget>

class EventiXSorte : public FinestraCiclo2
{
};

TEST_F(EventiXSorte, OgniSorteApreLaSuaLista)
{
    RICHIEDE_EVENTI_X();
    apri(ArchivioDiProva().estrazione("02/01/2023", {{BA, {10, 20, 30, 40, 50}}}).estrazioni());
    f->SSTab2->setCurrentIndex(4);   // "Ambate + abbinamenti"
    const QString sorti[] = {"1", "3", "5", "2"};
    for (int r = 1; r <= 4; ++r) {
        paginaAmbate()->FgH->setTextMatrix(r, 1, QString::number(10 * r));
        paginaAmbate()->FgH->setTextMatrix(r, 11, sorti[r - 1]);
    }
    ASSERT_TRUE(EventiX::attiva(f.get()));
    for (int r = 1; r <= 4; ++r) {
        QComboBox *elenco = EventiX::apriElencoConDueClic(paginaAmbate()->FgH, r, 11);
        ASSERT_NE(elenco, nullptr) << "no list on row " << r;
        EXPECT_EQ(elenco->currentText(), sorti[r - 1]);
        ASSERT_TRUE(EventiX::tasto("Escape"));
        ASSERT_TRUE(EventiX::attendi([] { return EventiX::elencoAperto() == nullptr; }));
        ASSERT_TRUE(EventiX::tasto("Escape"));
        ASSERT_TRUE(EventiX::attendiChiuso(f.get()));
        EXPECT_EQ(testo(paginaAmbate()->FgH, r, 11), sorti[r - 1]);
    }
}
