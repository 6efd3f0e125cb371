// The print dialog's proposal: a PDF file named after the document, which a first "Stampa" writes;
// never a PDF over an open database.
#include "platform/Database.h"
#include "platform/Dialoghi.h"
#include "platform/Grid.h"
#include "platform/Stampante.h"
#include "disco_pieno.h"
#include "platform/MotiviErrore.h"
#include "risposte_modali.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPrintDialog>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace piattaforma;

namespace {

// A home folder of the test's own, with or without its documents folder.
struct CasaDiProva
{
    QTemporaryDir casa;
    QByteArray home = qgetenv("HOME"), config = qgetenv("XDG_CONFIG_HOME");
    explicit CasaDiProva(bool documenti)
    {
        qputenv("HOME", casa.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", casa.filePath(".config").toUtf8());
        if (documenti) QDir(casa.path()).mkdir("Documents");
    }
    ~CasaDiProva()
    {
        qputenv("HOME", home);
        config.isNull() ? qunsetenv("XDG_CONFIG_HOME") : qputenv("XDG_CONFIG_HOME", config);
    }
    QString documenti(const QString &nome) const { return casa.filePath("Documents/" + nome); }
};

// The print dialog answered by a user who picks its last printer, "Print to File (PDF)": `poi` then
// gets the dialog and its file name box, and accepts the dialog or not.
RisposteModali::Risposta suPdf(std::function<void(QPrintDialog *, QLineEdit *)> poi)
{
    return [poi = std::move(poi)](QWidget *modale) {
        auto *d = qobject_cast<QPrintDialog *>(modale);
        auto *stampanti = d ? d->findChild<QComboBox *>("printers") : nullptr;
        auto *campo = d ? d->findChild<QLineEdit *>("filename") : nullptr;
        ASSERT_TRUE(stampanti && campo) << "il dialogo di stampa non ha i campi attesi";
        stampanti->setCurrentIndex(stampanti->count() - 1);
        poi(d, campo);
    };
}

} // namespace

TEST(Stampante, IlFilePropostoPrendeIlTitoloComeNome)
{
    CasaDiProva casa(true);
    const struct { QString titolo, nome; } casi[] = {
        {"Estrazione: 12/03/2023   Ruote gioco    BA  NA", "Estrazione 12-03-2023 Ruote gioco BA NA.pdf"},
        {"a\\b*c?d\"e<f>g|h\ti", "a-bcdefgh i.pdf"},
        {" ..nascosto. ", "nascosto.pdf"},
        {"Estr. 100", "Estr. 100.pdf"},
        {"", "Rotondario.pdf"},
        {":*?", "Rotondario.pdf"},
    };
    for (const auto &k : casi)
        EXPECT_EQ(Stampante::filePdfProposto(k.titolo), casa.documenti(k.nome)) << k.titolo.toStdString();
    // Without a documents folder, the home folder.
    CasaDiProva senza(false);
    EXPECT_EQ(Stampante::filePdfProposto("Estrazione: 1/1/2000"), senza.casa.filePath("Estrazione 1-1-2000.pdf"));
}

TEST(Stampante, LaPrimaStampaSuPdfScriveIlFileProposto)
{
    CasaDiProva casa(true);
    const QString titolo = "Estrazione: 12/03/2023   Ruote gioco    BA";
    Grid g;
    g.setRows(4);
    g.setCols(3);
    g.setFixedRows(1);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c) g.setTextMatrix(r, c, QString::number(r * c));

    // The user accepts the dialog as it comes, writing to a PDF file.
    QString proposto;
    RisposteModali risposta(suPdf([&](QPrintDialog *d, QLineEdit *campo) {
        proposto = campo->text();
        d->accept();
    }));
    EXPECT_TRUE(g.printGrid(titolo, true));
    EXPECT_EQ(proposto, casa.documenti("Estrazione 12-03-2023 Ruote gioco BA.pdf"));
    QFile pdf(casa.documenti("Estrazione 12-03-2023 Ruote gioco BA.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(4) == "%PDF");
}

TEST(Stampante, NonStampaSuUnDatabaseAperto)
{
    QTemporaryDir cartella;
    DialoghiProgrammati dialoghi;
    const QString file = cartella.filePath("archivio.mdb");
    auto db = Database::create(file);
    ASSERT_TRUE(db);
    ASSERT_TRUE(db->execute("CREATE TABLE t (x)"));
    ASSERT_TRUE(db->execute("INSERT INTO t VALUES (1)"));
    ASSERT_TRUE(QFile::link(file, cartella.filePath("stampa.pdf")));
    Grid g;
    g.setRows(2);
    g.setCols(2);
    const struct
    {
        QString pdf, rifiuto;
    } casi[] = {
        {file, " è il database aperto dal programma: scegliere un altro file"},
        {file + "-journal", " è un file del database aperto dal programma: scegliere un altro file"},
        {cartella.filePath("stampa.pdf"), " è un file del database aperto dal programma: scegliere un altro file"},
    };
    for (const auto &c : casi) {
        Stampante::stampaSuPdf(c.pdf);
        EXPECT_FALSE(g.printGrid("Prova", true)) << c.pdf.toStdString();
        ASSERT_EQ(dialoghi.mostrati.size(), 1u) << c.pdf.toStdString();
        EXPECT_EQ(dialoghi.mostrati[0].titolo, "Avviso");
        EXPECT_EQ(dialoghi.mostrati[0].testo, c.pdf + c.rifiuto);
        dialoghi.mostrati.clear();
    }
    // The database is as it was; any other file prints.
    Stampante::stampaSuPdf(cartella.filePath("vera.pdf"));
    EXPECT_TRUE(g.printGrid("Prova", true));
    Stampante::stampaSuPdf({});
    EXPECT_TRUE(dialoghi.mostrati.empty());
    EXPECT_FALSE(QFile::exists(file + "-journal"));
    QStringList righe;
    ASSERT_TRUE(db->query("PRAGMA integrity_check", {}, [&](const QSqlQuery &q) { righe << q.value(0).toString(); return true; }));
    ASSERT_TRUE(db->query("SELECT x FROM t", {}, [&](const QSqlQuery &q) { righe << q.value(0).toString(); return true; }));
    EXPECT_EQ(righe, QStringList({"ok", "1"}));
}

// The print dialog refuses a PDF file named over an open database's log when the user accepts it,
// tells why over itself and stays open; the next name prints.
TEST(Stampante, IlDialogoRifiutaUnDatabaseApertoERestaAperto)
{
    QTemporaryDir cartella;
    const QString file = cartella.filePath("archivio.mdb");
    auto db = Database::create(file);
    ASSERT_TRUE(db && db->execute("CREATE TABLE t (x)"));
    Grid g;
    g.setRows(2);
    g.setCols(2);
    std::vector<Rifiuto> rifiuti;
    bool apertoDopo = false;
    RisposteModali risposta(suPdf([&](QPrintDialog *d, QLineEdit *campo) {
        campo->setText(file + "-wal");
        leggiIlRifiuto(d, rifiuti);
        d->accept();
        apertoDopo = d->isVisible();
        campo->setText(cartella.filePath("vera.pdf"));
        d->accept();
    }));
    EXPECT_TRUE(g.printGrid("Prova", true));
    const Rifiuto rifiuto = rifiuti.empty() ? Rifiuto{} : rifiuti.back();
    EXPECT_EQ(rifiuto.testo, file + "-wal è un file del database aperto dal programma: scegliere un altro file");
    EXPECT_TRUE(rifiuto.sopraIlDialogo);
    EXPECT_TRUE(apertoDopo);
    EXPECT_FALSE(QFile::exists(file + "-wal"));
    QFile pdf(cartella.filePath("vera.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(4) == "%PDF");
}

// A PDF that cannot be written is told, with its reason, and an older file of that name stays as it
// was: a folder the system refuses to write into, a disk that fills up while the pages are written.
TEST(Stampante, UnPdfCheNonSiScriveVieneDetto)
{
    QTemporaryDir cartella;
    DialoghiProgrammati dialoghi;
    Grid g;
    g.setRows(40);
    g.setCols(6);
    for (int r = 0; r < 40; ++r)
        for (int c = 0; c < 6; ++c) g.setTextMatrix(r, c, QString::number(r * c));

    // A folder that refuses new files: one without write permission, or for root, who may write
    // anywhere else, the system's own /sys. The reason is what the system says to a file made there.
    QString chiusa = cartella.filePath("chiusa");
    ASSERT_TRUE(QDir(cartella.path()).mkdir("chiusa"));
    ASSERT_EQ(::chmod(QFile::encodeName(chiusa).constData(), 0555), 0);
    if (::geteuid() == 0) chiusa = "/sys";
    const QByteArray prova = QFile::encodeName(chiusa + "/.prova-stampa");
    const int fd = ::open(prova.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    const int numero = errno;
    if (fd >= 0) {
        ::close(fd);
        ::unlink(prova.constData());
        GTEST_SKIP() << chiusa.toStdString() << " accetta nuovi file";
    }
    const QString negato = chiusa + "/stampa.pdf";
    Stampante::stampaSuPdf(negato);
    EXPECT_FALSE(g.printGrid("Prova", true));
    Stampante::stampaSuPdf({});
    ASSERT_EQ(dialoghi.mostrati.size(), 1u);
    EXPECT_EQ(dialoghi.mostrati[0].titolo, "Avviso");
    EXPECT_EQ(dialoghi.mostrati[0].testo, "Attenzione: la stampa non è stata salvata.\nIl file " + negato +
                                              " non può essere scritto: " + causaDiSistema(numero));
    dialoghi.mostrati.clear();

    // The disk fills up as the pages are written: the older PDF stays, nothing is left beside it.
    const QString pdf = cartella.filePath("stampa.pdf");
    {
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF vecchio");
    }
    Stampante::stampaSuPdf(pdf);
    {
        DiscoPieno disco(2000);
        EXPECT_FALSE(g.printGrid("Prova", true));
    }
    Stampante::stampaSuPdf({});
    ASSERT_EQ(dialoghi.mostrati.size(), 1u);
    EXPECT_TRUE(dialoghi.mostrati[0].testo.startsWith("Attenzione: la stampa non è stata salvata.\nIl file " + pdf +
                                                      " non può essere scritto: "))
        << dialoghi.mostrati[0].testo.toStdString();
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "%PDF vecchio");
    EXPECT_EQ(QDir(cartella.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"stampa.pdf"}));
}
