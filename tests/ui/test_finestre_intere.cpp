// Every window of the program as a user sees it after a start on the bundled archive: every caption
// whole in its control, every grid header whole in its column, every row of a grid without scroll
// bars in view, on every tab page; with ROT_SCATTI set, a picture of each page to look at.
#include "testi_interi.h"
#include "analysis/rotondario/Rotondario.h"
#include "archive/Estrazioni_minielenco.h"
#include "archive/archivio.h"
#include "core/Avvio.h"
#include "core/Container.h"
#include "core/INIZIO.h"
#include "core/Programma.h"
#include "platform/Dialoghi.h"
#include "platform/Grid.h"
#include "platform/Servizi.h"
#include "ui/BarraEstrazione.h"
#include "ui/ParametriCiclo.h"
#include <QCheckBox>
#include <QLabel>
#include <QList>
#include <QListWidget>
#include <QTableView>
#include <QTabWidget>
#include <QTest>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

struct FinestreIntere : ::testing::Test
{
    QTemporaryDir cartella;
    DialoghiProgrammati dialoghi;

    void SetUp() override
    {
        impostaFineProgramma([] {});
        Orologio::fissa(QDate(2024, 3, 12), QTime(21, 15, 0));
        ASSERT_TRUE(AvviaProgramma(cartella.path()));
    }
    void procedi()
    {
        finestraIniziale()->Command2_Click();
        ASSERT_TRUE(containerPrincipale());
    }
    void TearDown() override
    {
        delete containerPrincipale();
        delete finestraIniziale();
        terminaProgramma();
        Orologio::libera();
        impostaFineProgramma({});
    }

    // Shows the window, checks every page of its tab control (if any), and takes its pictures.
    static void controlla(QWidget *w, const QString &nome, QTabWidget *schede = nullptr)
    {
        w->show();
        const int pagine = schede ? schede->count() : 1;
        for (int i = 0; i < pagine; ++i) {
            if (schede) schede->setCurrentIndex(i);
            const QStringList tagliati = testiTagliati(w);
            EXPECT_TRUE(tagliati.isEmpty()) << nome.toStdString() << " page " << i << ":\n"
                                            << tagliati.join('\n').toStdString();
            scatta(w, schede ? QStringLiteral("%1_%2").arg(nome).arg(i) : nome);
        }
    }
};

} // namespace

TEST_F(FinestreIntere, FinestraIniziale)
{
    controlla(finestraIniziale(), QStringLiteral("INIZIO"));
}

TEST_F(FinestreIntere, FinestraPrincipale)
{
    procedi();
    controlla(containerPrincipale(), QStringLiteral("Container"));
}

TEST_F(FinestreIntere, FinestraArchivio)
{
    procedi();
    auto *w = new class archivio;
    w->List4->addItem(QStringLiteral("Manca estrazione del: 28/11/2023"));
    w->List4->addItem(QStringLiteral("Nessuna anomalia rilevata"));
    controlla(w, QStringLiteral("archivio"), w->SSTab1);
    delete w;
}

TEST_F(FinestreIntere, MiniElenco)
{
    procedi();
    auto w = std::make_unique<Estrazioni_minielenco>();
    controlla(w.get(), QStringLiteral("Estrazioni_minielenco"));
}

TEST_F(FinestreIntere, Rotondario)
{
    procedi();
    auto f = std::make_unique<::Rotondario>();
    f->Hs2->setValue(NumeroEstrazioni() - 10);
    f->Command3_Click();   // ELABORA fills the lists
    f->FgY->setRow(3);
    f->FgY_DblClick();     // the statistics of one formula, with its bar
    f->Command7_Click();   // the summary of the merged list
    // The control list full: ten formulas.
    for (int r = 1; r <= 10; ++r) {
        f->FgY->setRow(r);
        f->Command14_Click();
    }
    ASSERT_EQ(f->Fg13->rows(), 11);
    controlla(f.get(), QStringLiteral("Rotondario"), f->SSTab1);

    // The captions over the parameter lists stand apart from each other.
    QList<QLabel *> didascalie;
    for (const char *t : {"N° Cicli", "Durata", "Considera", "Colpi", "Operatore", "Elenco"})
        for (QLabel *l : f->findChildren<QLabel *>())
            if (l->text() == QString::fromUtf8(t)) didascalie << l;
    ASSERT_EQ(didascalie.size(), 6);
    for (int i = 0; i + 1 < didascalie.size(); ++i) {
        const QLabel *a = didascalie[i], *b = didascalie[i + 1];
        const int fine = a->x() + a->fontMetrics().horizontalAdvance(a->text());
        EXPECT_GE(b->x() - fine, 4) << a->text().toStdString() << " / " << b->text().toStdString();
    }

    // The tenth formula of the control list is in view: a click on it and "Elimina riga
    // selezionata" take it away.
    f->SSTab1->setCurrentIndex(3);
    QTableView *vista = f->Fg13->view();
    const QModelIndex decima = vista->model()->index(10, 1);
    const QRect dove = vista->visualRect(decima);
    ASSERT_TRUE(vista->viewport()->rect().contains(dove)) << dove.y() << " " << dove.height();
    const QString formula = f->Fg13->textMatrix(10, 0);
    QTest::mouseClick(vista->viewport(), Qt::LeftButton, {}, dove.center());
    EXPECT_EQ(f->Fg13->row(), 10);
    f->Command23_Click();
    ASSERT_EQ(f->Fg13->rows(), 10);
    for (int r = 1; r < 10; ++r) EXPECT_NE(f->Fg13->textMatrix(r, 0), formula);
}
