#include "app/Container.h"
#include "core/Programma.h"
#include "platform/BarraProgresso.h"
#include "platform/Dialoghi.h"
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

using namespace piattaforma;

namespace {
struct FinestraPrincipale : ::testing::Test
{
    DialoghiProgrammati dialoghi;
    void SetUp() override
    {
        ArchivioDiProva p;
        for (const char *d : {"03/01/2023", "05/01/2023", "07/01/2023"})
            p.estrazione(d, {{BA, {1, 2, 3, 4, 5}}});
        programma().estrazioni = p.estrazioni();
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
    EXPECT_EQ(c.area()->subWindowList().size(), 2);
    c.Command1_Click();
    EXPECT_EQ(c.area()->activeSubWindow()->widget()->objectName(), "archivio");
    c.Command10_Click();
    EXPECT_EQ(c.area()->subWindowList().size(), 3);
    EXPECT_EQ(c.area()->activeSubWindow()->widget(), prima);
    EXPECT_EQ(prima->objectName(), "Rotondario");

    c.area()->activeSubWindow()->close();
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
    barraPrincipaleMassimo(51);
    barraPrincipaleValore(50);
    EXPECT_EQ(c.pb1()->maximum(), 51);
    EXPECT_EQ(c.pb1()->value(), 50);
}

TEST_F(FinestraPrincipale, LaFinestraArchivioSiIngrandisceMaNonSiTrascinaIlBordo)
{
    Container c;
    c.resize(1600, 900);
    c.show();
    c.Command1_Click();
    QMdiSubWindow *sub = c.area()->activeSubWindow();
    ASSERT_TRUE(sub);
    EXPECT_TRUE(sub->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(sub->windowFlags() & Qt::WindowMinimizeButtonHint);
    QCoreApplication::processEvents();
    const QSize prima = sub->size();
    // A drag of the bottom right corner, outwards.
    const QPoint angolo(sub->width() - 2, sub->height() - 2), oltre = angolo + QPoint(60, 40);
    const auto muovi = [&](QPoint dove, Qt::MouseButtons tasti) {
        QMouseEvent e(QEvent::MouseMove, QPointF(dove), sub->mapToGlobal(QPointF(dove)), Qt::NoButton, tasti, {});
        QCoreApplication::sendEvent(sub, &e);
    };
    muovi(angolo, Qt::NoButton);
    QTest::mousePress(sub, Qt::LeftButton, {}, angolo);
    muovi(oltre, Qt::LeftButton);
    QTest::mouseRelease(sub, Qt::LeftButton, {}, oltre);
    EXPECT_EQ(sub->size(), prima);
    sub->showMaximized();
    QCoreApplication::processEvents();
    EXPECT_EQ(sub->size(), c.area()->viewport()->size());
    EXPECT_TRUE(c.area()->activeSubWindow()->widget()->findChild<QWidget *>("Command26")->isVisible());

    // The other windows: neither box, fixed size.
    c.Command10_Click();
    QMdiSubWindow *rot = c.area()->activeSubWindow();
    EXPECT_FALSE(rot->windowFlags() & (Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint));
    EXPECT_EQ(rot->minimumSize(), rot->maximumSize());
}
