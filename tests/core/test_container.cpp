/*
 * Tests the main Container window: each button opens its own subwindow or brings its existing one
 * forward, and the summary labels show the loaded archive. It also checks that the progress bar
 * set through free functions is the container's own bar.
 */
#include "core/Container.h"
#include "core/Programma.h"
#include "platform/BarraProgresso.h"
#include "platform/Dialoghi.h"
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <gtest/gtest.h>

namespace {
struct FinestraPrincipale : ::testing::Test
{
    DialoghiProgrammati dialoghi;
    void SetUp() override
    {
        ArchivioDiProva p;
        for (const char *d : {"03/01/2023", "05/01/2023", "07/01/2023"})
            p.estrazione(d, {{BA, {1, 2, 3, 4, 5}}});
        // The three draws become the program's archive, and the model archive covers all of them,
        // so the labels read draws 1 to 3.
        programma().archivio = p.archivio();
        archivioModelloTutto();
    }
};
}

TEST_F(FinestraPrincipale, UnaFinestraPerPulsanteRifattaDopoLaChiusura)
{
    Container c;
    c.Command10_Click();
    QWidget *prima = c.area()->activeSubWindow()->widget();
    c.Command2_Click();
    c.Command10_Click();
    // A second click on the same button brings back its window instead of opening another, so only
    // two windows remain.
    EXPECT_EQ(c.area()->subWindowList().size(), 2);
    c.Command1_Click();
    EXPECT_EQ(c.area()->activeSubWindow()->widget()->objectName(), "archivio");
    c.Command10_Click();
    EXPECT_EQ(c.area()->subWindowList().size(), 3);
    // After the archive window opens, Command10 reactivates the first window it created rather
    // than adding a fourth.
    EXPECT_EQ(c.area()->activeSubWindow()->widget(), prima);
    EXPECT_EQ(prima->objectName(), "Rotondario");

    c.area()->activeSubWindow()->close();
    // Pending deferred deletions are run before counting, so the closed window is gone from the
    // list. The next click then builds a new Rotondario.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(c.area()->subWindowList().size(), 2);
    c.Command10_Click();
    EXPECT_EQ(c.area()->subWindowList().size(), 3);
    EXPECT_EQ(c.area()->activeSubWindow()->widget()->objectName(), "Rotondario");
}

TEST_F(FinestraPrincipale, RiepilogoEBarraCondivisa)
{
    Container c;
    EXPECT_EQ(c.LblInizio->text(), "03/01/2023");
    EXPECT_EQ(c.Lbl_inizioNE->text(), "1");
    EXPECT_EQ(c.LblFine->text(), "07/01/2023");
    EXPECT_EQ(c.Lbl_fineNE->text(), "3");
    EXPECT_EQ(c.Lbl_Ev->text(), "3");
    // These calls reach pb1 without a Container reference, so any code can drive the shared bar.
    barraPrincipaleMassimo(51);
    barraPrincipaleValore(50);
    EXPECT_EQ(c.pb1()->maximum(), 51);
    EXPECT_EQ(c.pb1()->value(), 50);
}
