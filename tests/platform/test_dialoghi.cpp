#include "elenco_dialogo.h"
#include "platform/Dialoghi.h"
#include "risposte_modali.h"
#include "../ui/EventiX.h"
#include "../ui/inchiostro.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFontInfo>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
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

// Enter answers a question with the button it offers: Sì, or No for a question whose Yes replaces or
// deletes something. The key goes where a user's goes, to the button that has the focus.
TEST(Dialoghi, InvioRispondeConIlPulsanteOfferto)
{
    const struct
    {
        RispostaPredefinita predefinita;
        bool risposta;
    } casi[] = {{RispostaPredefinita::Si, true}, {RispostaPredefinita::No, false}};
    for (const auto &c : casi) {
        RisposteModali risposta([](QWidget *box) {
            ASSERT_TRUE(QTest::qWaitForWindowActive(box));
            QWidget *fuoco = QApplication::focusWidget();
            ASSERT_TRUE(fuoco && fuoco->window() == box);
            QTest::keyClick(fuoco, Qt::Key_Return);
        });
        EXPECT_EQ(dialoghi().domanda(nullptr, QStringLiteral("Sostituire il file?"), {}, IconaMessaggio::Domanda,
                                     c.predefinita),
                  c.risposta);
        EXPECT_EQ(risposta.date(), 1);
    }
}

namespace {

// The boxes whose titles are measured: the kind of box and its title (empty: the program's name).
struct CasoTitolo
{
    const char *tipo, *titolo;
};
constexpr CasoTitolo CasiTitolo[] = {
    {"messaggio", ""},   // the program's name, over a text of one digit
    {"domanda", "Cancellazione record"},
    {"input", "Scelta estrazione"},
    {"messaggio", "Salvataggio estrazione"},
    {"messaggio", "Archivio dimostrativo mancante"},
};

void mostraBox(const CasoTitolo &k)
{
    const QString tipo = QString::fromUtf8(k.tipo), titolo = QString::fromUtf8(k.titolo);
    if (tipo == "messaggio") dialoghi().messaggio(nullptr, QStringLiteral("5"), titolo);
    else if (tipo == "domanda") dialoghi().domanda(nullptr, QStringLiteral("Sicuro?"), titolo);
    else dialoghi().input(nullptr, QStringLiteral("Indice"), titolo);
}

// The narrowest box whose whole title openbox shows, reckoned apart from the program: openbox
// writes titles in its default theme's face, "sans" bold at 8 points, which fontconfig finds as
// DejaVu Sans Bold; it sizes the face by the X server's resolution (100 dots to the inch under Xvfb)
// and sets each glyph on a whole pixel, so that a title takes a twenty-fifth more than the face
// measures here; beside it the bar keeps 108 pixels (the window's icon, three buttons, margins).
// Both numbers were measured on real frames, as the narrowest boxes showing titles of 10 to 50
// letters whole; EventiXDialoghi checks them there. 0 when the face is not installed.
int larghezzaPerIlTitolo(const QString &titolo)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPointSizeF(8);
    if (QFontInfo(f).family() != f.family()) return 0;
    return QFontMetrics(f).horizontalAdvance(titolo) * 26 / 25 + 108;
}

} // namespace

// A box is as wide as the window manager's title bar needs to show the title whole: the title in the
// face the title bar is drawn in, and the room the bar keeps beside it.
TEST(Dialoghi, OgniFinestraELargaQuantoIlSuoTitolo)
{
    if (larghezzaPerIlTitolo(QStringLiteral("Rotondario")) == 0) GTEST_SKIP() << "DejaVu Sans is not installed";
    for (const CasoTitolo &k : CasiTitolo) {
        QString mostrato;
        int larghezza = 0;
        RisposteModali risposta([&](QWidget *box) {
            mostrato = box->windowTitle();
            larghezza = box->width();
        });
        mostraBox(k);
        EXPECT_EQ(mostrato, *k.titolo ? QString::fromUtf8(k.titolo) : QStringLiteral("Rotondario"));
        EXPECT_GE(larghezza, larghezzaPerIlTitolo(mostrato)) << k.tipo << ' ' << mostrato.toStdString();
    }
}

namespace {

// The title bar the window manager draws over `finestra`, as the screen shows it.
QImage barraDelTitolo(QWidget *finestra)
{
    const QRect cornice = EventiX::cornice(finestra);
    return finestra->screen()
        ->grabWindow(0, cornice.x(), cornice.y(), cornice.width(), finestra->geometry().y() - cornice.y())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The title bar as the window manager draws it for the box as it stands: the box framed where the
// server holds it (EventiX::cornice), and the bar the same in six grabs 50 ms apart, as a box just
// shown or resized may have its title drawn later on a busy machine. The test fails when the bar is
// still changing after 10 s.
QImage barraFerma(QWidget *finestra)
{
    QImage prima = barraDelTitolo(finestra);
    int ferma = 0;
    const bool disegnata = EventiX::attendi([&] {
        QTest::qWait(50);
        const QImage ora = barraDelTitolo(finestra);
        ferma = !ora.isNull() && ora == prima ? ferma + 1 : 0;
        prima = ora;
        return ferma >= 6;
    }, 10000);
    EXPECT_TRUE(disegnata) << "the title bar of '" << finestra->windowTitle().toStdString() << "' never holds still";
    return prima;
}

// The title bar once the window manager has drawn it again after `prima`; the test fails when it
// has not within 10 s.
QImage ridisegnata(QWidget *finestra, const QImage &prima)
{
    QImage ora;
    EXPECT_TRUE(EventiX::attendi([&] { return (ora = barraDelTitolo(finestra)) != prima; }, 10000))
        << "the title bar is never drawn again for '" << finestra->windowTitle().toStdString() << "'";
    return ora;
}

// The ink of a window's title in its title bar: the pixels that change when the title is taken away
// (its sum of changes and the columns they take). The title is given back after.
Inchiostro::Misura inchiostroDelTitolo(QWidget *finestra)
{
    const QString titolo = finestra->windowTitle();
    const QImage con = barraFerma(finestra);
    finestra->setWindowTitle(QStringLiteral(" "));
    const QImage senza = ridisegnata(finestra, con);
    finestra->setWindowTitle(titolo);
    ridisegnata(finestra, senza);
    return Inchiostro(con, senza).tutto();
}

// `box` `larghezza` pixels wide, once the window manager has framed it so.
void larga(QWidget *box, int larghezza)
{
    box->setFixedWidth(larghezza);
    EventiX::cornice(box, QSize(larghezza, box->height()));
}

} // namespace

// Under openbox each box shows its whole title: its ink in the title bar as the box opens is all the
// ink the same title has in a box 1000 pixels wide. The reckoning of the test above holds on the
// real frame: a box as wide as it says shows the whole title, one three pixels narrower cuts it.
TEST(EventiXDialoghi, OgniTitoloSiLeggeIntero)
{
    RICHIEDE_EVENTI_X();
    if (larghezzaPerIlTitolo(QStringLiteral("Rotondario")) == 0) GTEST_SKIP() << "DejaVu Sans is not installed";
    for (const CasoTitolo &k : CasiTitolo) {
        Inchiostro::Misura aperta, intero, alMinimo, piuStretta;
        RisposteModali risposta([&](QWidget *box) {
            ASSERT_TRUE(EventiX::attiva(box));
            aperta = inchiostroDelTitolo(box);
            const int minimo = larghezzaPerIlTitolo(box->windowTitle());
            larga(box, 1000);
            intero = inchiostroDelTitolo(box);
            larga(box, minimo);
            alMinimo = inchiostroDelTitolo(box);
            larga(box, minimo - 3);
            piuStretta = inchiostroDelTitolo(box);
        });
        mostraBox(k);
        ASSERT_EQ(risposta.date(), 1);
        EXPECT_GT(intero.somma, 0) << k.tipo << ' ' << k.titolo;
        EXPECT_EQ(aperta.colonne, intero.colonne) << k.tipo << ' ' << k.titolo;
        EXPECT_EQ(aperta.somma, intero.somma) << k.tipo << ' ' << k.titolo;
        EXPECT_EQ(alMinimo.somma, intero.somma) << k.tipo << ' ' << k.titolo;
        EXPECT_NE(piuStretta.somma, intero.somma) << k.tipo << ' ' << k.titolo;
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
            for (int r = 0; r < vista->model()->rowCount(vista->rootIndex()); ++r)
                for (int c = 1; c <= 3; ++c) righe[riga(r, 0)] << riga(r, c);
            tagliati = testiStretti(vista);
            return righe.size() == 2 && !riga(0, 2).isEmpty() && !riga(1, 2).isEmpty() && tagliati.isEmpty();
        };
        EXPECT_TRUE(QTest::qWaitFor(leggi)) << "the folder is never read whole";
        box->reject();
    });
    EXPECT_FALSE(apriNellaCartella(cartella.path()));
    EXPECT_EQ(righe.value(QStringLiteral("Archivio.mdb")),
              (QStringList{QStringLiteral("1,50 KiB"), QStringLiteral("File MDB"), QStringLiteral("15/12/2023 09:05")}));
    ASSERT_EQ(righe.value(QStringLiteral("Copie")).size(), 3);
    EXPECT_EQ(righe.value(QStringLiteral("Copie")).mid(0, 2), (QStringList{QString(), QStringLiteral("Cartella")}));
    EXPECT_TRUE(tagliati.isEmpty()) << tagliati.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(QLocale().name(), localePrima);
}
