// The program with another program on its database files: the other one opens the settings
// database or the archive while the program holds them, writes and closes them. Nothing the
// program saves afterwards may be lost, and its lists and loads keep reading the files.
#include "../altroprogramma/altro_programma.h"
#include "../app/programma_avviato.h"
#include "analysis/metodi/MetodoAmbata.h"
#include "archive/archivio.h"
#include "app/Avvio.h"
#include "app/Container.h"
#include "app/INIZIO.h"
#include "core/Programma.h"
#include "platform/Dialoghi.h"
#include "platform/Grid.h"
#include "platform/Servizi.h"
#include "ui/BarraEstrazione.h"
#include <QCalendarWidget>
#include <QLineEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace piattaforma;

using namespace metodi;

namespace {
struct AltroProgrammaSuiFile : ProgrammaAvviato
{
    QStringList messaggi()
    {
        QStringList l;
        for (const MessaggioMostrato &m : dialoghi.mostrati)
            if (m.tipo == "messaggio" || m.tipo == "domanda") l << m.testo;
        dialoghi.mostrati.clear();
        return l;
    }
    static QStringList leggeLAltro(const QString &file, const QString &sql)
    {
        const AltroProgramma lettura(file, sql);
        EXPECT_TRUE(lettura.riuscito) << lettura.errore.toStdString();
        return lettura.righe;
    }
    static void scriveLAltro(const QString &file, const QString &sql)
    {
        const AltroProgramma scrittura(file, sql);
        EXPECT_TRUE(scrittura.riuscito) << scrittura.errore.toStdString();
    }
};

const char *const Estrazione55 =
    "01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30 "
    "31 32 33 34 35 36 37 38 39 40 41 42 43 44 45 46 47 48 49 50 51 52 53 54 55";
} // namespace

TEST_F(AltroProgrammaSuiFile, LeConfigurazioniDellAmbataDinamicaRestano)
{
    const QString impostazioni = programma().PercorsoImpostazioni;
    MetodoAmbata f;
    const auto elenco = [&] {
        f.Command11_Click();   // "ELENCO"
        QStringList nomi;
        for (int r = 1; r < f.FgMemo->rows(); ++r) nomi << f.FgMemo->textMatrix(r, 1);
        return nomi;
    };
    const auto salva = [&](const QString &nome) {
        f.Txt_Denominazione->setText(nome);
        f.Command6_Click();   // "SALVA"
        EXPECT_EQ(messaggi(), QStringList({"Salvataggio effettuato, ricaricare l'elenco."})) << nome.toStdString();
    };
    const QString tutti = QStringLiteral("SELECT Denominazione FROM Ambatadinamica ORDER BY Denominazione");

    salva("Prima");
    EXPECT_EQ(elenco(), QStringList({"Prima"}));
    // Another program adds a configuration of its own and closes the file.
    scriveLAltro(impostazioni, "INSERT INTO Ambatadinamica (Denominazione, Estrazione) VALUES ('Esterna', 1)");
    salva("Seconda");
    EXPECT_EQ(elenco(), QStringList({"Esterna", "Prima", "Seconda"}));
    f.FgMemo->setRow(2);   // "Prima"
    f.Cmd_elimina_Click();
    EXPECT_EQ(messaggi(), QStringList({"Confermi la cancellazione della configurazione Prima ?"}));
    EXPECT_EQ(elenco(), QStringList({"Esterna", "Seconda"}));
    EXPECT_EQ(leggeLAltro(impostazioni, tutti), QStringList({"Esterna", "Seconda"}));

    // And once more: every ELENCO reads the file, every save and deletion stays in it.
    scriveLAltro(impostazioni, "DELETE FROM Ambatadinamica WHERE Denominazione = 'Esterna'");
    salva("Terza");
    EXPECT_EQ(elenco(), QStringList({"Seconda", "Terza"}));
    EXPECT_EQ(messaggi(), QStringList());
    EXPECT_EQ(leggeLAltro(impostazioni, tutti), QStringList({"Seconda", "Terza"}));
}

TEST_F(AltroProgrammaSuiFile, LeScrittureDellArchivioRestano)
{
    const QString archivioDb = programma().PercorsoArchivio;
    class archivio w;
    const auto contaFuori = [&] {
        return leggeLAltro(archivioDb, "SELECT count(*) FROM EstrazioniLotto").value(0).toInt();
    };
    // Another program adds a draw and closes the file; the next save reloads both.
    scriveLAltro(archivioDb, "INSERT INTO EstrazioniLotto (DataEstrazione, Ba) VALUES ('2023-12-02', '10-20-30-40-50')");
    w.MonthView1->setSelectedDate(QDate(2023, 12, 1));
    Appunti::impostaTesto(Estrazione55);
    w.Command12_Click();
    w.Command8_Click();
    EXPECT_EQ(messaggi(), QStringList({"Confermi il salvataggio dell'estrazione del 01/12/2023 ?",
                                       "Dati salvati correttamente. Archivio ricaricato."}));
    EXPECT_EQ(NumeroEstrazioni(), 6802);
    EXPECT_EQ(archivioInMemoria().data(6802), "02/12/2023");
    EXPECT_EQ(contaFuori(), 6802);

    // Its draw taken out again by the other program; ours modified, then deleted.
    scriveLAltro(archivioDb, "DELETE FROM EstrazioniLotto WHERE DataEstrazione = '2023-12-02'");
    w.HScrestrazione->setValue(6801);
    w.txtin[1]->setText("90");
    w.Command3_Click();
    EXPECT_EQ(messaggi(), QStringList({"Confermi la modifica dell'estrazione del 01/12/2023 ?  La modifica è relativa "
                                       "agli estratti e viene mantenuta la stessa data.",
                                       "Modifica effettuata. Archivio ricaricato."}));
    EXPECT_EQ(NumeroEstrazioni(), 6801);
    EXPECT_EQ(leggeLAltro(archivioDb, "SELECT Ba FROM EstrazioniLotto WHERE DataEstrazione = '2023-12-01'"),
              QStringList({"90-02-03-04-05"}));
    w.HScrestrazione->setValue(6801);
    w.Command2_Click();
    EXPECT_EQ(messaggi(), QStringList({"Attenzione: sarà eliminata l'estrazione del 01/12/2023.  Confermi ?",
                                       "Estrazione cancellata. Archivio ricaricato."}));
    EXPECT_EQ(NumeroEstrazioni(), 6800);
    EXPECT_EQ(contaFuori(), 6800);
}
