// The start window as the window manager shows it: no minimise or maximise button asked for, and
// the first-start warning and the file dialog that come before it centred over where it shows.
#include "../ui/EventiX.h"
#include "app/Avvio.h"
#include "app/INIZIO.h"
#include "core/PrimoAvvio.h"
#include "platform/Database.h"
#include "platform/Dialoghi.h"
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using namespace piattaforma;

namespace {

struct FinestraIniziale : ::testing::Test
{
    QTemporaryDir cartella;
    void SetUp() override { impostaFineProgramma([] {}); }
    void TearDown() override
    {
        delete finestraIniziale();
        terminaProgramma();
        impostaFineProgramma({});
    }
    // The settings name an archive that is not there: the start asks for one before it shows.
    void archivioMancante()
    {
        ASSERT_TRUE(preparaPrimoAvvio(cartella.path()));
        auto db = Database::open(cartella.filePath(NomeDatabaseImpostazioni));
        ASSERT_TRUE(db->execute("UPDATE ParametriProgramma SET Valore1 = ? WHERE Parametro = ?",
                                {cartella.filePath("non-esiste.mdb"), "PercorsoArchivio"}));
    }
};

} // namespace

using EventiXFinestraIniziale = FinestraIniziale;

TEST_F(FinestraIniziale, NonChiedeNeRiduciNeIngrandisci)
{
    DialoghiProgrammati dialoghi;
    ASSERT_TRUE(AvviaProgramma(cartella.path()));
    const INIZIO *w = finestraIniziale();
    ASSERT_TRUE(w);
    const Qt::WindowFlags f = w->windowFlags();
    EXPECT_EQ(f & Qt::WindowType_Mask, Qt::Window);
    for (const Qt::WindowType chiesto : {Qt::WindowTitleHint, Qt::WindowCloseButtonHint, Qt::CustomizeWindowHint})
        EXPECT_TRUE(f.testFlag(chiesto)) << chiesto;
    for (const Qt::WindowType escluso : {Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint})
        EXPECT_FALSE(f.testFlag(escluso)) << escluso;
    // A size of its own that nothing stretches.
    EXPECT_EQ(w->minimumSize(), w->maximumSize());
}

TEST_F(EventiXFinestraIniziale, LAvvisoDelPrimoAvvioELaSceltaStannoSopraLaFinestra)
{
    RICHIEDE_EVENTI_X();
    archivioMancante();
    QRect avviso, scelta;
    QTimer rispondi;
    QObject::connect(&rispondi, &QTimer::timeout, [&] {
        QWidget *box = QApplication::activeModalWidget();
        if (auto *m = qobject_cast<QMessageBox *>(box); m && avviso.isNull()) {
            avviso = EventiX::cornice(m);
            m->accept();
        } else if (auto *d = qobject_cast<QFileDialog *>(box); d && scelta.isNull()) {
            scelta = EventiX::cornice(d);
            d->reject();
        }
    });
    rispondi.start(50);
    ASSERT_TRUE(AvviaProgramma(cartella.path()));
    rispondi.stop();
    ASSERT_FALSE(avviso.isNull());
    ASSERT_FALSE(scelta.isNull());
    const QRect finestra = EventiX::cornice(finestraIniziale());
    for (const QRect &box : {avviso, scelta}) {
        EXPECT_TRUE(finestra.contains(box)) << box.x() << ',' << box.y() << " in " << finestra.x() << ','
                                            << finestra.y();
        // Across, in the middle; down, in the middle third: the toolkit guesses the title bar of
        // a window that has not shown yet.
        EXPECT_LE(std::abs(box.center().x() - finestra.center().x()), 10);
        EXPECT_LE(std::abs(box.center().y() - finestra.center().y()), finestra.height() / 6);
    }
}
