// The print dialog's proposal: a PDF file named after the document, which a first "Stampa" writes.
#include "platform/Grid.h"
#include "platform/Stampante.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPrintDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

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
    QTimer mano;
    QObject::connect(&mano, &QTimer::timeout, [&] {
        auto *d = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
        if (!d) return;
        mano.stop();
        if (auto *stampanti = d->findChild<QComboBox *>("printers"))
            stampanti->setCurrentIndex(stampanti->count() - 1);   // "Print to File (PDF)", the last
        if (auto *campo = d->findChild<QLineEdit *>("filename")) proposto = campo->text();
        d->accept();
    });
    mano.start(20);
    EXPECT_TRUE(g.printGrid(titolo, true));
    EXPECT_EQ(proposto, casa.documenti("Estrazione 12-03-2023 Ruote gioco BA.pdf"));
    QFile pdf(casa.documenti("Estrazione 12-03-2023 Ruote gioco BA.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(4) == "%PDF");
}
