#include "platform/Dialoghi.h"
#include "risposte_modali.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>

using namespace piattaforma;

TEST(Dialoghi, ScriptedDoubleAnswersInOrderAndRecords)
{
    {
        DialoghiProgrammati d;
        d.risposteDomanda = {false};
        d.risposteInput = {QStringLiteral("123"), std::nullopt};
        d.risposteFile = {QStringLiteral("/tmp/a.mdb")};

        dialoghi().messaggio(nullptr, QStringLiteral("Ciao"), {}, IconaMessaggio::Critico);
        EXPECT_FALSE(dialoghi().domanda(nullptr, QStringLiteral("Sicuro?"), QStringLiteral("Richiesta")));
        EXPECT_TRUE(dialoghi().domanda(nullptr, QStringLiteral("Ancora?")));   // queue empty: Yes
        EXPECT_EQ(dialoghi().input(nullptr, QStringLiteral("Indice"), {}, QStringLiteral("1")),
                  QStringLiteral("123"));
        EXPECT_EQ(dialoghi().input(nullptr, QStringLiteral("Indice")), std::nullopt);
        OpzioniFile o{QStringLiteral(""), QStringLiteral("/tmp"), QStringLiteral("*.mdb"),
                      QStringLiteral("File di archivio (*.Mdb)"), QStringLiteral("Mdb")};
        EXPECT_EQ(dialoghi().apriFile(nullptr, o), QStringLiteral("/tmp/a.mdb"));
        EXPECT_EQ(dialoghi().salvaFile(nullptr, o), std::nullopt);

        ASSERT_EQ(d.mostrati.size(), 7u);
        EXPECT_EQ(d.mostrati[0].tipo, QStringLiteral("messaggio"));
        EXPECT_EQ(d.mostrati[0].titolo, QStringLiteral("Rotondario"));
        EXPECT_EQ(d.mostrati[0].icona, IconaMessaggio::Critico);
        EXPECT_EQ(d.mostrati[1].titolo, QStringLiteral("Richiesta"));
        EXPECT_EQ(d.mostrati[3].predefinito, QStringLiteral("1"));
        EXPECT_EQ(d.mostrati[5].tipo, QStringLiteral("apri"));
        EXPECT_EQ(d.mostrati[5].file.nomeFile, QStringLiteral("*.mdb"));
        EXPECT_EQ(d.mostrati[6].tipo, QStringLiteral("salva"));
    }
    // Gone with the double: the real dialogs are back.
    EXPECT_EQ(dynamic_cast<DialoghiProgrammati *>(&dialoghi()), nullptr);
}

TEST(Dialoghi, FiltersOfBothFormsBecomeQtFilters)
{
    struct { const char *dato, *atteso; } casi[] = {
        {"File di archivio (*.Mdb)", "File di archivio (*.Mdb)"},
        {"File di testo (*.Txt)|*.txt", "File di testo (*.Txt)"},
        {"Testo|*.txt|Tutti i file|*.*", "Testo (*.txt);;Tutti i file (*.*)"},
        {"Archivi|*.mdb;*.db", "Archivi (*.mdb *.db)"},
    };
    for (auto c : casi)
        EXPECT_EQ(filtroQt(QString::fromUtf8(c.dato)), QString::fromUtf8(c.atteso)) << c.dato;
}

// The real boxes, answered as a user would: the title, icon and Italian buttons are what the user sees.
TEST(Dialoghi, RealBoxesShowTitleIconAndAnswer)
{
    QString titolo, testoSi;
    QMessageBox::Icon icona = QMessageBox::NoIcon;
    RisposteModali risposte([&](QWidget *modale) {
        auto *box = qobject_cast<QMessageBox *>(modale);
        ASSERT_TRUE(box);
        titolo = box->windowTitle();
        icona = box->icon();
        testoSi = box->button(QMessageBox::Yes)->text();
        box->button(QMessageBox::No)->click();
    });
    EXPECT_FALSE(dialoghi().domanda(nullptr, QStringLiteral("Confermi?"), {}, IconaMessaggio::Esclamazione));
    EXPECT_EQ(titolo, QStringLiteral("Rotondario"));
    EXPECT_EQ(icona, QMessageBox::Warning);
    EXPECT_EQ(testoSi, QStringLiteral("Sì"));

    risposte << [&](QWidget *modale) {
        auto *box = qobject_cast<QInputDialog *>(modale);
        ASSERT_TRUE(box);
        box->setTextValue(QStringLiteral("42"));
        box->accept();
    };
    EXPECT_EQ(dialoghi().input(nullptr, QStringLiteral("Indice"), QStringLiteral("Cerca")), QStringLiteral("42"));
    risposte << [&](QWidget *modale) { modale->close(); };
    EXPECT_EQ(dialoghi().input(nullptr, QStringLiteral("Indice"), {}, QStringLiteral("7")), std::nullopt);
}

// A box is as wide as the window manager's title bar needs to show the title whole. Measured under
// openbox: the title in a bold sans a fifth wider than the program's font, and 110 pixels for the
// box's icon and its three buttons.
TEST(Dialoghi, OgniFinestraELargaQuantoIlSuoTitolo)
{
    QFont grassetto = QApplication::font();
    grassetto.setBold(true);
    const struct { const char *tipo, *titolo; } casi[] = {
        {"messaggio", ""},   // the program's name, over a text of one digit
        {"domanda", "Cancellazione record"},
        {"input", "Scelta estrazione"},
        {"messaggio", "Salvataggio estrazione"},
    };
    for (const auto &k : casi) {
        const QString titolo = QString::fromUtf8(k.titolo);
        const QString tipo = QString::fromUtf8(k.tipo);
        QString mostrato;
        int larghezza = 0;
        RisposteModali risposta([&](QWidget *box) {
            mostrato = box->windowTitle();
            larghezza = box->width();
        });
        if (tipo == "messaggio") dialoghi().messaggio(nullptr, QStringLiteral("5"), titolo);
        else if (tipo == "domanda") dialoghi().domanda(nullptr, QStringLiteral("Sicuro?"), titolo);
        else dialoghi().input(nullptr, QStringLiteral("Indice"), titolo);
        EXPECT_EQ(mostrato, titolo.isEmpty() ? QStringLiteral("Rotondario") : titolo);
        EXPECT_GE(larghezza, QFontMetrics(grassetto).horizontalAdvance(mostrato) * 6 / 5 + 110)
            << k.tipo << ' ' << mostrato.toStdString();
    }
}

TEST(Dialoghi, IlSalvataggioChiedePrimaDiSostituireSoloSeRichiesto)
{
    for (const bool chiede : {true, false}) {
        OpzioniFile o;
        o.chiedeSostituzione = chiede;
        std::optional<bool> conferma;
        RisposteModali risposta([&](QWidget *modale) {
            if (auto *d = qobject_cast<QFileDialog *>(modale)) conferma = !d->testOption(QFileDialog::DontConfirmOverwrite);
        });
        EXPECT_FALSE(dialoghi().salvaFile(nullptr, o));
        ASSERT_TRUE(conferma);
        EXPECT_EQ(*conferma, chiede);
    }
}

// The file list speaks Italian whatever the system's language, and shows every size, type and date
// whole; the program's own numbers and dates keep their form.
TEST(Dialoghi, IlDialogoDeiFileElencaInItalianoEPerIntero)
{
    QTemporaryDir cartella;
    ASSERT_TRUE(QDir(cartella.path()).mkdir(QStringLiteral("Copie")));
    QFile archivio(cartella.filePath(QStringLiteral("Archivio.mdb")));
    ASSERT_TRUE(archivio.open(QIODevice::WriteOnly));
    archivio.write(QByteArray(1536, 'x'));
    archivio.flush();
    ASSERT_TRUE(archivio.setFileTime(QDateTime(QDate(2023, 12, 15), QTime(9, 5)), QFileDevice::FileModificationTime));
    archivio.close();
    const QString localePrima = QLocale().name();

    QMap<QString, QStringList> righe;
    QStringList tagliati;
    RisposteModali risposta([&](QWidget *modale) {
        auto *box = qobject_cast<QFileDialog *>(modale);
        ASSERT_TRUE(box);
        auto *vista = box->findChild<QTreeView *>(QStringLiteral("treeView"));
        ASSERT_TRUE(vista);
        const auto riga = [vista](int r, int c) {
            return vista->model()->index(r, c, vista->rootIndex()).data().toString();
        };
        // The folder is read, its sizes, types and dates come after the names, and the columns
        // follow them.
        const auto leggi = [&] {
            righe.clear();
            tagliati.clear();
            for (int r = 0; r < vista->model()->rowCount(vista->rootIndex()); ++r) {
                for (int c = 1; c <= 3; ++c) {
                    righe[riga(r, 0)] << riga(r, c);
                    if (vista->header()->sectionSize(c) < vista->fontMetrics().horizontalAdvance(riga(r, c)) + 4)
                        tagliati << riga(r, c);
                }
            }
            return righe.size() == 2 && !riga(0, 2).isEmpty() && !riga(1, 2).isEmpty() && tagliati.isEmpty();
        };
        QTest::qWaitFor(leggi);
        box->reject();
    });
    OpzioniFile o;
    o.cartellaIniziale = cartella.path();
    EXPECT_FALSE(dialoghi().apriFile(nullptr, o));
    EXPECT_EQ(righe.value(QStringLiteral("Archivio.mdb")),
              (QStringList{QStringLiteral("1,50 KiB"), QStringLiteral("File MDB"), QStringLiteral("15/12/2023 09:05")}));
    ASSERT_EQ(righe.value(QStringLiteral("Copie")).size(), 3);
    EXPECT_EQ(righe.value(QStringLiteral("Copie")).mid(0, 2), (QStringList{QString(), QStringLiteral("Cartella")}));
    EXPECT_TRUE(tagliati.isEmpty()) << tagliati.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(QLocale().name(), localePrima);
}
