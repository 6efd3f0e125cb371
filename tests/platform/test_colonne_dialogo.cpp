// The file dialog's list uses its width: every column inside it at the dialog's size, the names
// taking the room the others leave.
#include "elenco_dialogo.h"
#include "risposte_modali.h"
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>

namespace {

struct Misura
{
    int colonne = 0;       // the shown columns' total width
    int vista = 0;         // the list's inner width
    bool barra = true;     // horizontal scroll bar shown
    bool verticale = false;
    int nomi = 0;          // the name column's width
    QStringList tagliati;  // sizes, types and dates narrower than their text
};

// The dialog opened on `cartella` as the program opens it, measured once the folder's sizes, types
// and dates are all in its list.
Misura misura(const QString &cartella, int righe)
{
    Misura m;
    RisposteModali risposta([&](QWidget *modale) {
        auto *box = qobject_cast<QFileDialog *>(modale);
        ASSERT_TRUE(box);
        auto *vista = box->findChild<QTreeView *>(QStringLiteral("treeView"));
        ASSERT_TRUE(vista);
        QHeaderView *testata = vista->header();
        const auto letta = [&] {
            const QModelIndex radice = vista->rootIndex();
            if (vista->model()->rowCount(radice) != righe) return false;
            m.tagliati = testiStretti(vista);
            for (int r = 0; r < righe; ++r)
                if (vista->model()->index(r, 2, radice).data().toString().isEmpty()) return false;
            return m.tagliati.isEmpty();
        };
        EXPECT_TRUE(QTest::qWaitFor(letta)) << "the folder is never read whole, or a column stays narrower than its text";
        // The columns follow the last batch on the next turn of the loop, and the scroll bars follow
        // the rows and columns on a later one, later still on a busy machine: the list is measured
        // once it has settled as the dialog lays it out, with the vertical bar the forty rows need,
        // every column inside the narrower list it leaves, the names taking the room the others
        // leave (the columns as wide as the list), and no horizontal bar. The test fails when it
        // never gets there; the measures then tell where it stopped.
        const auto leggi = [&] {
            m = Misura{0, vista->viewport()->width(), vista->horizontalScrollBar()->isVisible(),
                       vista->verticalScrollBar()->isVisible(), testata->sectionSize(0), m.tagliati};
            for (int c = 0; c < testata->count(); ++c)
                if (!testata->isSectionHidden(c)) m.colonne += testata->sectionSize(c);
        };
        EXPECT_TRUE(QTest::qWaitFor([&] {
            leggi();
            return m.verticale && !m.barra && m.colonne == m.vista;
        })) << "the list never settles: columns " << m.colonne << " in " << m.vista << " px, names " << m.nomi
            << ", vertical bar " << m.verticale << ", horizontal bar " << m.barra;
    });
    EXPECT_FALSE(apriNellaCartella(cartella));
    return m;
}

void scrivi(const QString &percorso, int byte)
{
    QFile f(percorso);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(byte, 'x'));
}

} // namespace

// A folder of forty archives, more than the list shows at once (its vertical scroll bar takes
// part of its width), and one name long or too long for the list.
TEST(ColonneDialogo, OgniColonnaNellElencoEINomiInteriDoveCeSpazio)
{
    const struct { const char *nome; bool entra; } casi[] = {
        {"rotondario_finestre_resources_1_autogen.mdb", true},
        {"archivio_delle_estrazioni_del_lotto_dal_1939_al_2023_con_le_estrazioni_aggiunte_a_mano_dopo_il_"
         "controllo_degli_aggiornamenti_e_una_copia_di_sicurezza.mdb",
         false},
    };
    for (const auto &[nome, entra] : casi) {
        QTemporaryDir cartella;
        for (int i = 0; i < 40; ++i) scrivi(cartella.filePath(QStringLiteral("Archivio%1.mdb").arg(i)), 1000 * i);
        const QString lungo = QString::fromLatin1(nome);
        scrivi(cartella.filePath(lungo), 5000);
        ASSERT_TRUE(QDir(cartella.path()).mkdir(QStringLiteral("Copie")));

        const Misura m = misura(cartella.path(), 42);
        EXPECT_TRUE(m.tagliati.isEmpty()) << m.tagliati.join(QStringLiteral(" | ")).toStdString();
        EXPECT_TRUE(m.verticale) << nome;
        EXPECT_LE(m.colonne, m.vista) << nome;
        EXPECT_FALSE(m.barra) << nome;
        // The name with its picture beside it, whole where the other columns leave room for it;
        // either way the names take all the room the others leave.
        const int larghezza = QFontMetrics(QApplication::font()).horizontalAdvance(lungo) +
                              QApplication::style()->pixelMetric(QStyle::PM_SmallIconSize) + 8;
        const int stanza = m.vista - (m.colonne - m.nomi);
        EXPECT_EQ(stanza >= larghezza, entra) << nome << ": room " << stanza << ", name " << larghezza;
        EXPECT_EQ(m.nomi, stanza) << nome;
    }
}
