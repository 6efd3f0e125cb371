/*
 * Tests the main window. A button's window is made once: clicking the button again brings the same
 * widget forward, and after the window is closed and deleted it is built anew. The summary labels
 * show the archive's first and last draws and their count, and the shared progress bar functions
 * drive the window's own bar. The archive window can be maximised but not resized by dragging,
 * while the other windows have a fixed size. On small screens, scrolling the area reaches every
 * corner of each window. The fixture loads three draws into the program before each test builds
 * its Container.
 */
#include "app/Container.h"
#include "analysis/ciclo2/Frm90.h"
#include "analysis/metodi/ElencoEstrazioni.h"
#include "core/Programma.h"
#include "platform/BarraProgresso.h"
#include "platform/Dialoghi.h"
#include "ui/Principale.h"
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

using namespace piattaforma;

namespace {
struct FinestraPrincipale : ::testing::Test
{
    DialoghiProgrammati dialoghi;
    void SetUp() override
    {
        // Three draws, on 3, 5 and 7 January 2023, give the values the summary test expects: first
        // 03/01/2023 as draw 1, last 07/01/2023 as draw 3, and 3 draws in all.
        ArchivioDiProva p;
        for (const char *d : {"03/01/2023", "05/01/2023", "07/01/2023"})
            p.estrazione(d, {{BA, {1, 2, 3, 4, 5}}});
        // The draws must be in the program before archivioModelloTutto runs, so that the model is
        // built from them.
        programma().estrazioni = p.estrazioni();
        archivioModelloTutto();
    }
};
}

TEST_F(FinestraPrincipale, UnaFinestraPerPulsanteRifattaDopoLaChiusura)
{
    Container c;
    c.Command10_Click();
    // The first Rotondario widget is kept so the test can check that a later click brings this
    // same widget forward and builds no second one.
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

    // Closing only schedules the deletion. Sending the posted DeferredDelete events removes the
    // window now, so the count drops to 2 and the next click has to build a new Rotondario.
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
    // These free functions take no Container, yet the values land on this window's pb1, so the bar
    // is shared.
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
    // The move events are built by hand so that each one carries the buttons held in tasti, which
    // is what makes it a drag.
    const auto muovi = [&](QPoint dove, Qt::MouseButtons tasti) {
        QMouseEvent e(QEvent::MouseMove, QPointF(dove), sub->mapToGlobal(QPointF(dove)), Qt::NoButton, tasti, {});
        QCoreApplication::sendEvent(sub, &e);
    };
    // A move with no button comes first, so the subwindow sees the cursor on its corner before the
    // press.
    muovi(angolo, Qt::NoButton);
    QTest::mousePress(sub, Qt::LeftButton, {}, angolo);
    muovi(oltre, Qt::LeftButton);
    QTest::mouseRelease(sub, Qt::LeftButton, {}, oltre);
    // An unchanged size shows that dragging the corner outwards by 60 by 40 pixels did not resize
    // the window.
    EXPECT_EQ(sub->size(), prima);
    sub->showMaximized();
    QCoreApplication::processEvents();
    EXPECT_EQ(sub->size(), c.area()->viewport()->size());
    EXPECT_TRUE(c.area()->activeSubWindow()->widget()->findChild<QWidget *>("Command26")->isVisible());

    // The other windows: neither box, fixed size.
    c.Command10_Click();
    QMdiSubWindow *rot = c.area()->activeSubWindow();
    EXPECT_FALSE(rot->windowFlags() & (Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint));
    // Equal minimum and maximum sizes mean that no drag or layout can resize the window.
    EXPECT_EQ(rot->minimumSize(), rot->maximumSize());
}

// Every window the main window opens, on a laptop's screen with the main window maximised under a
// window manager (a title bar of 19 px): scrolling the area brings each corner of the window into
// view; a window that fits shows no scroll bar.
TEST_F(FinestraPrincipale, OgniFinestraSiRaggiungeSuUnoSchermoPiccolo)
{
    using Apertura = std::function<void(Container &)>;
    const std::pair<const char *, Apertura> finestre[] = {
        {"archivio", [](Container &c) { c.Command1_Click(); }},
        {"Rotondario", [](Container &c) { c.Command10_Click(); }},
        {"Ciclo2", [](Container &c) { c.Command3_Click(); }},
        {"RitardiSequenza", [](Container &c) { c.Command4_Click(); }},
        {"MetodoAmbata", [](Container &c) { c.Command5_Click(); }},
        {"CicliAMbi", [](Container &c) { c.Command7_Click(); }},
        {"AmboOltreFrm", [](Container &c) { c.Command8_Click(); }},
        {"Metodi_QuadratoMaltese", [](Container &c) { c.Command9_Click(); }},
        {"Estrazioni_minielenco", [](Container &c) { c.Command2_Click(); }},
        {"Frm90", [](Container &) { portaDavanti(ciclo2::Frm90::apri()); }},
        {"ElencoEstrazioni", [](Container &) { portaDavanti(metodi::ElencoEstrazioni::apri()); }},
    };
    for (const QSize schermo : {QSize(1280, 720), QSize(1366, 768)}) {
        Container c;
        c.showNormal();
        // The 19 px taken off the height stand for the window manager's title bar above the
        // maximised main window.
        c.resize(schermo.width(), schermo.height() - 19);
        QScrollBar *o = c.area()->horizontalScrollBar(), *v = c.area()->verticalScrollBar();
        for (const auto &[nome, apri] : finestre) {
            apri(c);
            QCoreApplication::processEvents();
            QMdiSubWindow *sub = c.area()->activeSubWindow();
            ASSERT_TRUE(sub) << nome;
            ASSERT_EQ(sub->widget()->objectName(), nome);
            const QSize vista = c.area()->viewport()->size();
            // The window fits when it is no wider and no taller than the area's viewport, and only
            // then must both scroll bars be hidden.
            const bool entra = sub->width() <= vista.width() && sub->height() <= vista.height();
            const std::string dove = std::to_string(schermo.width()) + "x" + std::to_string(schermo.height()) + " " + nome;
            if (entra) EXPECT_FALSE(o->isVisible() || v->isVisible()) << dove;
            // The four pairs scroll to each extreme. For example, destra true and basso false sets
            // the horizontal bar to its maximum and the vertical bar to its minimum, then checks
            // that the top-right corner lies inside the viewport rectangle, whose origin is 0,0.
            for (const bool destra : {false, true})
                for (const bool basso : {false, true}) {
                    o->setValue(destra ? o->maximum() : o->minimum());
                    v->setValue(basso ? v->maximum() : v->minimum());
                    QCoreApplication::processEvents();
                    const QRect r = sub->geometry();
                    const QPoint angolo(destra ? r.right() : r.left(), basso ? r.bottom() : r.top());
                    EXPECT_TRUE(QRect(QPoint(), c.area()->viewport()->size()).contains(angolo))
                        << dove << (basso ? " bottom" : " top") << (destra ? " right" : " left") << " corner at "
                        << angolo.x() << "," << angolo.y();
                }
            // Closing the window and flushing its deletion keeps windows from piling up, so the
            // next activeSubWindow is the one just opened.
            sub->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
}
