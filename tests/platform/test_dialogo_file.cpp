// The real file dialog, answered as a user answers it: a name that is one of the program's open
// databases, or a file SQLite keeps beside one, is refused as the user accepts it; the refusal is
// shown over the dialog, which stays open for the next name.
#include "platform/Database.h"
#include "platform/Dialoghi.h"
#include "risposte_modali.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace piattaforma;

namespace {

// The answer that types `primo` into the dialog's name box and accepts it, closing the box that may
// come; then types `secondo` and accepts it. What was refused, and whether the dialog was still open
// after the first name, go to `rifiuti` and `apertoDopoIlPrimo`.
RisposteModali::Risposta rispondi(const QString &primo, const QString &secondo, std::vector<Rifiuto> &rifiuti,
                                  bool &apertoDopoIlPrimo)
{
    return [&rifiuti, &apertoDopoIlPrimo, primo, secondo](QWidget *modale) {
        auto *box = qobject_cast<QFileDialog *>(modale);
        auto *nome = box ? box->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")) : nullptr;
        auto *pulsanti = box ? box->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox")) : nullptr;
        ASSERT_TRUE(nome && pulsanti) << "nessun dialogo dei file";
        QPushButton *accetta = pulsanti->button(box->acceptMode() == QFileDialog::AcceptOpen ? QDialogButtonBox::Open
                                                                                             : QDialogButtonBox::Save);
        const auto premi = [&](const QString &testo) {
            // Typed where the user types: the name box has the focus, so the dialog lets go of the
            // file that the name typed before had selected in the list.
            box->activateWindow();
            if (!QTest::qWaitForWindowActive(box)) ADD_FAILURE() << "il dialogo dei file non è la finestra attiva";
            nome->setFocus();
            nome->setText(testo);
            leggiIlRifiuto(box, rifiuti);
            accetta->click();
        };
        premi(primo);
        apertoDopoIlPrimo = box->isVisible();
        if (apertoDopoIlPrimo) premi(secondo);
    };
}

} // namespace

TEST(DialogoFile, RifiutaIDatabaseApertiERestaApertoPerUnAltroNome)
{
    QTemporaryDir cartella;
    const QDir d(cartella.path());
    auto aperto = Database::create(d.filePath("archivio.mdb"));
    ASSERT_TRUE(aperto && aperto->execute(QStringLiteral("CREATE TABLE t (x)")));
    {
        QFile altro(d.filePath("altro.mdb"));
        ASSERT_TRUE(altro.open(QIODevice::WriteOnly));
        altro.write("x");
    }
    ASSERT_EQ(::mkfifo(QFile::encodeName(d.filePath("coda")).constData(), 0600), 0);
    const QString ilDatabase = QStringLiteral(" è il database aperto dal programma: scegliere un altro file");
    const QString unSuoFile = QStringLiteral(" è un file del database aperto dal programma: scegliere un altro file");
    const struct
    {
        bool salva;
        QString ammesso, primo, secondo, rifiuto;   // rifiuto: empty when the first name is taken
    } casi[] = {
        {true, {}, "archivio.mdb-wal", "buono.txt", d.filePath("archivio.mdb-wal") + unSuoFile},
        {true, {}, "archivio.mdb-journal", "buono.txt", d.filePath("archivio.mdb-journal") + unSuoFile},
        {true, {}, "archivio.mdb", "buono.txt", d.filePath("archivio.mdb") + ilDatabase},
        {false, {}, "archivio.mdb", "altro.mdb", d.filePath("archivio.mdb") + ilDatabase},
        // The archive already open, chosen again: its own file is taken.
        {false, d.filePath("archivio.mdb"), "archivio.mdb", "altro.mdb", {}},
        {true, {}, "buono.txt", "altro.mdb", {}},
        // A file to be written must be a plain file.
        {true, {}, "coda", "buono.txt", d.filePath("coda") + " non è un file ma una coda (FIFO): scegliere un altro file"},
    };
    for (const auto &c : casi) {
        const std::string caso = c.primo.toStdString() + (c.salva ? " salva" : " apri");
        OpzioniFile o;
        o.cartellaIniziale = cartella.path();
        o.databaseAmmesso = c.ammesso;
        std::vector<Rifiuto> rifiuti;
        bool apertoDopoIlPrimo = false;
        RisposteModali risposta(rispondi(c.primo, c.secondo, rifiuti, apertoDopoIlPrimo));
        const std::optional<QString> scelto = c.salva ? dialoghi().salvaFile(nullptr, o) : dialoghi().apriFile(nullptr, o);
        if (c.rifiuto.isEmpty()) {
            EXPECT_EQ(scelto, d.filePath(c.primo)) << caso;
            EXPECT_TRUE(rifiuti.empty()) << caso;
            EXPECT_FALSE(apertoDopoIlPrimo) << caso;
            continue;
        }
        ASSERT_EQ(rifiuti.size(), 1u) << caso;
        EXPECT_EQ(rifiuti[0].testo, c.rifiuto) << caso;
        EXPECT_EQ(rifiuti[0].icona, QMessageBox::Warning) << caso;
        EXPECT_TRUE(rifiuti[0].sopraIlDialogo) << caso;
        EXPECT_TRUE(rifiuti[0].dialogoVisibile) << caso;
        EXPECT_TRUE(apertoDopoIlPrimo) << caso;
        EXPECT_EQ(scelto, d.filePath(c.secondo)) << caso;
    }
    // Asked not to, the dialog takes any name.
    OpzioniFile o;
    o.cartellaIniziale = cartella.path();
    o.rifiutaFileNonUsabili = false;
    std::vector<Rifiuto> rifiuti;
    bool apertoDopoIlPrimo = false;
    RisposteModali risposta(rispondi("archivio.mdb-wal", "buono.txt", rifiuti, apertoDopoIlPrimo));
    EXPECT_EQ(dialoghi().salvaFile(nullptr, o), d.filePath("archivio.mdb-wal"));
    EXPECT_TRUE(rifiuti.empty());
    EXPECT_FALSE(QFile::exists(d.filePath("archivio.mdb-wal")));
}

// The scripted double checks each answer as the real dialog checks the user's: a refusal is
// recorded and the next answer is taken, as the next name typed into the dialog still open.
TEST(DialogoFile, IlDoppioProgrammatoRifiutaComeIlDialogoVero)
{
    QTemporaryDir cartella;
    const QDir d(cartella.path());
    auto aperto = Database::create(d.filePath("archivio.mdb"));
    ASSERT_TRUE(aperto);
    DialoghiProgrammati dialoghi;
    dialoghi.risposteFile = {d.filePath("archivio.mdb-wal"), d.filePath("archivio.mdb"), d.filePath("buono.txt"),
                             d.filePath("archivio.mdb-journal")};
    OpzioniFile o;
    EXPECT_EQ(piattaforma::dialoghi().salvaFile(nullptr, o), d.filePath("buono.txt"));
    ASSERT_EQ(dialoghi.mostrati.size(), 3u);
    EXPECT_EQ(dialoghi.mostrati[0].tipo, "salva");
    for (int i : {1, 2}) {
        EXPECT_EQ(dialoghi.mostrati[i].tipo, "messaggio");
        EXPECT_EQ(dialoghi.mostrati[i].titolo, "Avviso");
        EXPECT_EQ(dialoghi.mostrati[i].icona, IconaMessaggio::Esclamazione);
    }
    EXPECT_TRUE(dialoghi.mostrati[1].testo.startsWith(d.filePath("archivio.mdb-wal") + " è un file del database"));
    EXPECT_TRUE(dialoghi.mostrati[2].testo.startsWith(d.filePath("archivio.mdb") + " è il database"));
    // Refused to the end of the script: as a user who gives up, a cancel.
    dialoghi.mostrati.clear();
    EXPECT_EQ(piattaforma::dialoghi().apriFile(nullptr, o), std::nullopt);
    EXPECT_EQ(dialoghi.mostrati.size(), 2u);
    EXPECT_TRUE(dialoghi.risposteFile.empty());
    // The archive already open, chosen again.
    o.databaseAmmesso = d.filePath("archivio.mdb");
    dialoghi.risposteFile = {d.filePath("archivio.mdb")};
    EXPECT_EQ(piattaforma::dialoghi().apriFile(nullptr, o), d.filePath("archivio.mdb"));
}
