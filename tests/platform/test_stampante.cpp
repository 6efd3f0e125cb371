// The print dialog's proposal: a PDF file named after the document, which a first "Stampa" writes;
// never a PDF over an open database.
#include "platform/Database.h"
#include "platform/Dialoghi.h"
#include "platform/Grid.h"
#include "platform/ProveScrittura.h"
#include "platform/Servizi.h"
#include "platform/Stampante.h"
#include "disco_piccolo.h"
#include "disco_pieno.h"
#include "platform/CauseDiSistema.h"
#include "risposte_modali.h"
#include "../altroprogramma/prova_separata.h"
#include "../ui/EventiX.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QPointer>
#include <QPrintDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <gtest/gtest.h>
#include <fcntl.h>
#include <functional>
#include <map>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include <sys/inotify.h>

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

// The dialog's "Stampa" button, pressed as the user presses it.
void premiStampa(QPrintDialog *d)
{
    auto *pulsanti = d->findChild<QDialogButtonBox *>();
    QPushButton *stampa = pulsanti ? pulsanti->button(QDialogButtonBox::Ok) : nullptr;
    ASSERT_TRUE(stampa) << "il dialogo di stampa non ha il pulsante Stampa";
    QTest::mouseClick(stampa, Qt::LeftButton);
}

// What the system saw happen to the names of one folder, whichever process did it: each name opened
// or created. "The database's file was never opened" measured outside the program's code.
class EventiCartella
{
public:
    struct Conto
    {
        int aperture = 0, creazioni = 0;
    };

    explicit EventiCartella(const QString &cartella) : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        m_valido = m_fd >= 0
                   && inotify_add_watch(m_fd, QFile::encodeName(cartella).constData(), IN_OPEN | IN_CREATE) >= 0;
    }
    ~EventiCartella()
    {
        if (m_fd >= 0) ::close(m_fd);
    }
    EventiCartella(const EventiCartella &) = delete;
    EventiCartella &operator=(const EventiCartella &) = delete;

    bool valido() const { return m_valido && !m_persi; }

    // What happened since the last call, name by name.
    std::map<QString, Conto> leggi()
    {
        std::map<QString, Conto> conti;
        alignas(inotify_event) char buffer[64 * 1024];
        for (ssize_t n; (n = ::read(m_fd, buffer, sizeof buffer)) > 0;)
            for (const char *p = buffer; p < buffer + n;) {
                const auto *e = reinterpret_cast<const inotify_event *>(p);
                if (e->mask & IN_Q_OVERFLOW) m_persi = true;
                if (e->len > 0) {
                    Conto &c = conti[QFile::decodeName(e->name)];
                    c.aperture += (e->mask & IN_OPEN) != 0;
                    c.creazioni += (e->mask & IN_CREATE) != 0;
                }
                p += sizeof(inotify_event) + e->len;
            }
        return conti;
    }

private:
    int m_fd;
    bool m_valido = false, m_persi = false;
};

// Every box that comes up while this lives is read into `riquadri`, as the user saw it over `dialogo`
// (while there is one, and once it is gone), and closed from inside its own loop by its OK, or a
// question by its No.
class RiquadriLetti
{
public:
    RiquadriLetti(const QPointer<QWidget> &dialogo, std::vector<Rifiuto> &riquadri)
    {
        m_guardia.setInterval(5);
        QObject::connect(&m_guardia, &QTimer::timeout, [&dialogo, &riquadri] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible()) return;
            const bool sopra = dialogo && box->parentWidget() == dialogo;
            riquadri.push_back({box->text(), box->icon(), sopra, dialogo && dialogo->isVisible()});
            QAbstractButton *chiudi = box->button(QMessageBox::Ok) ? box->button(QMessageBox::Ok) : box->button(QMessageBox::No);
            chiudi ? chiudi->click() : box->reject();
        });
        m_guardia.start();
    }

private:
    QTimer m_guardia;
};

// One print from the dialog, by a user who types `primo` into its file name box and presses
// "Stampa" with the mouse, then, if the dialog is still there, `poi` (none when empty).
struct StampaDalDialogo
{
    std::vector<Rifiuto> riquadri;   // the boxes that came up, in order
    bool apertoDopoIlPrimo = false;
    bool stampato = false;
    std::map<QString, EventiCartella::Conto> eventi;   // in the folder watched, during the print
};

StampaDalDialogo stampaDalDialogo(EventiCartella &cartella, const QString &primo, const QString &poi = {})
{
    StampaDalDialogo s;
    Grid g;
    g.setRows(2);
    g.setCols(2);
    cartella.leggi();
    // Boxes after the dialog are read too: a message once the dialog has closed would otherwise
    // wait for ever for someone to close it.
    QPointer<QWidget> dialogo;
    const RiquadriLetti riquadri(dialogo, s.riquadri);
    RisposteModali risposta(suPdf([&](QPrintDialog *d, QLineEdit *campo) {
        dialogo = d;
        const auto premi = [&](const QString &nome) {
            campo->setText(nome);
            premiStampa(d);
        };
        premi(primo);
        s.apertoDopoIlPrimo = d->isVisible();
        if (s.apertoDopoIlPrimo && !poi.isEmpty()) premi(poi);
    }));
    s.stampato = g.printGrid("Prova", true);
    s.eventi = cartella.leggi();
    return s;
}

// SQLite's own check of the database and the rows of its table t, as the program reads them.
QStringList integroERighe(Database &db)
{
    QStringList righe;
    for (const QString sql : {"PRAGMA integrity_check", "SELECT x FROM t"})
        if (!db.query(sql, {}, [&](const QSqlQuery &q) { righe << q.value(0).toString(); return true; }))
            righe << "errore: " + sql;
    return righe;
}

bool unPdf(const QString &file)
{
    QFile pdf(file);
    return pdf.open(QIODevice::ReadOnly) && pdf.read(4) == "%PDF";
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

    // The user prints as the dialog comes, into a PDF file.
    QString proposto;
    RisposteModali risposta(suPdf([&](QPrintDialog *d, QLineEdit *campo) {
        proposto = campo->text();
        premiStampa(d);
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
        EXPECT_EQ(dialoghi.mostrati[0].testo, "Attenzione: la stampa non è stata salvata.\n" + c.pdf + c.rifiuto);
        dialoghi.mostrati.clear();
    }
    // The database is as it was; any other file prints.
    Stampante::stampaSuPdf(cartella.filePath("vera.pdf"));
    EXPECT_TRUE(g.printGrid("Prova", true));
    Stampante::stampaSuPdf({});
    EXPECT_TRUE(dialoghi.mostrati.empty());
    EXPECT_FALSE(QFile::exists(file + "-journal"));
    EXPECT_EQ(integroERighe(*db), QStringList({"ok", "1"}));
}

// "Stampa" pressed on a name that is an open database, a log SQLite keeps beside it (there or not),
// or a link to the database: the first box is the program's refusal, over the dialog, which stays
// open; the database's files are opened no more often than when printing to a harmless name, and a
// log's name is never created. The next name prints.
TEST(Stampante, IlDialogoRifiutaUnDatabaseApertoPrimaDiAprirlo)
{
    QTemporaryDir cartella;
    const QDir d(cartella.path());
    const QString nome = "ArchivioLotto.mdb", file = d.filePath(nome);
    auto db = Database::create(file);
    ASSERT_TRUE(db && db->execute("CREATE TABLE t (x)") && db->execute("INSERT INTO t VALUES (1)"));
    ASSERT_TRUE(QFile::link(file, d.filePath("collegamento.pdf")));
    const QStringList suoiFile = {nome, nome + "-journal", nome + "-wal"};
    EventiCartella eventi(cartella.path());
    ASSERT_TRUE(eventi.valido());

    StampaDalDialogo innocua = stampaDalDialogo(eventi, d.filePath("innocua.pdf"));
    EXPECT_TRUE(innocua.stampato);
    EXPECT_TRUE(innocua.riquadri.empty());
    EXPECT_TRUE(unPdf(d.filePath("innocua.pdf")));
    // Not even a harmless name is opened, or made and deleted, by the toolkit: the PDF is written
    // aside and renamed onto it, and nothing else touches it.
    EXPECT_EQ(innocua.eventi["innocua.pdf"].aperture, 0);
    EXPECT_EQ(innocua.eventi["innocua.pdf"].creazioni, 0);
    for (const QString &f : suoiFile) {
        EXPECT_EQ(innocua.eventi[f].aperture, 0) << f.toStdString();
        EXPECT_EQ(innocua.eventi[f].creazioni, 0) << f.toStdString();
    }

    const QString ilDatabase = " è il database aperto dal programma: scegliere un altro file";
    const QString unSuoFile = " è un file del database aperto dal programma: scegliere un altro file";
    const struct
    {
        QString nome, rifiuto;
    } casi[] = {
        {nome, ilDatabase},
        {nome + "-journal", unSuoFile},
        {nome + "-wal", unSuoFile},
        {"collegamento.pdf", unSuoFile},
    };
    int n = 0;
    for (const auto &c : casi) {
        const std::string caso = c.nome.toStdString();
        const QString dopo = d.filePath(QStringLiteral("dopo%1.pdf").arg(++n));
        StampaDalDialogo s = stampaDalDialogo(eventi, d.filePath(c.nome), dopo);
        ASSERT_FALSE(s.riquadri.empty()) << caso;
        EXPECT_EQ(s.riquadri[0].testo.toStdString(), (d.filePath(c.nome) + c.rifiuto).toStdString()) << caso;
        EXPECT_EQ(s.riquadri[0].icona, QMessageBox::Warning) << caso;
        EXPECT_TRUE(s.riquadri[0].sopraIlDialogo && s.riquadri[0].dialogoVisibile) << caso;
        EXPECT_EQ(s.riquadri.size(), 1u) << caso;
        EXPECT_TRUE(s.apertoDopoIlPrimo) << caso;
        EXPECT_TRUE(s.stampato && unPdf(dopo)) << caso;
        for (const QString &f : suoiFile) {
            EXPECT_EQ(s.eventi[f].aperture, innocua.eventi[f].aperture) << caso << ": " << f.toStdString() << " aperto";
            EXPECT_EQ(s.eventi[f].creazioni, 0) << caso << ": " << f.toStdString() << " creato";
        }
    }
    // A file already there is replaced only when the user says so, and asking opens nothing.
    StampaDalDialogo esistente = stampaDalDialogo(eventi, d.filePath("innocua.pdf"), d.filePath("dopo.pdf"));
    ASSERT_EQ(esistente.riquadri.size(), 1u);
    EXPECT_EQ(esistente.riquadri[0].icona, QMessageBox::Question);
    EXPECT_EQ(esistente.riquadri[0].testo, d.filePath("innocua.pdf") + " esiste già.\nVuoi sostituirlo?");
    EXPECT_EQ(esistente.eventi["innocua.pdf"].aperture, 0);
    EXPECT_TRUE(esistente.apertoDopoIlPrimo);
    EXPECT_TRUE(esistente.stampato && unPdf(d.filePath("dopo.pdf")));

    EXPECT_TRUE(eventi.valido());
    EXPECT_FALSE(QFile::exists(file + "-journal"));
    EXPECT_FALSE(QFile::exists(file + "-wal"));
    EXPECT_EQ(integroERighe(*db), QStringList({"ok", "1"}));
}

namespace {

// A file that holds `testo`; false when it cannot be made.
bool scrivi(const QString &file, const QByteArray &testo)
{
    QFile f(file);
    return f.open(QIODevice::WriteOnly) && f.write(testo) == testo.size();
}

QByteArray contenuto(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A PDF already there, whose name a user puts in the dialog's box, then presses "Stampa" and answers
// the question that comes with Enter, as `premiEInvio` does (which returns the question's text):
// the file stays as it was, and the dialog stays open for another name.
void invioTieneIlPdfCheCeGia(const std::function<QString(QPrintDialog *, QLineEdit *)> &premiEInvio)
{
    QTemporaryDir cartella;
    const QString pdf = cartella.filePath("stampa.pdf");
    ASSERT_TRUE(scrivi(pdf, "%PDF vecchio"));
    QString domanda;
    bool aperto = false;
    RisposteModali risposta(suPdf([&](QPrintDialog *d, QLineEdit *campo) {
        campo->setText(pdf);
        domanda = premiEInvio(d, campo);
        aperto = d->isVisible();
    }));
    Grid g;
    EXPECT_FALSE(g.printGrid("Prova", true));
    EXPECT_EQ(domanda, pdf + " esiste già.\nVuoi sostituirlo?");
    EXPECT_TRUE(aperto);
    EXPECT_EQ(contenuto(pdf), "%PDF vecchio");
}

} // namespace

TEST(Stampante, InvioSullaDomandaTieneIlPdfCheCeGia)
{
    invioTieneIlPdfCheCeGia([](QPrintDialog *d, QLineEdit *) {
        // The question, once it has the keyboard, gets Enter where the keyboard sends it; one that
        // never gets the keyboard is closed after a while, and the test fails on its empty text.
        QString domanda;
        QTimer guardia;
        guardia.setInterval(5);
        int giri = 0;
        QObject::connect(&guardia, &QTimer::timeout, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible()) return;
            if (QApplication::focusWidget() && QApplication::focusWidget()->window() == box) {
                guardia.stop();
                domanda = box->text();
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            } else if (++giri > 400) {
                box->reject();
            }
        });
        guardia.start();
        premiStampa(d);
        return domanda;
    });
}

// With a window manager and the keys a user presses: Enter in the file name box presses "Stampa",
// Enter on the question keeps the file.
TEST(EventiXStampante, InvioSullaDomandaTieneIlPdfCheCeGia)
{
    RICHIEDE_EVENTI_X();
    invioTieneIlPdfCheCeGia([](QPrintDialog *d, QLineEdit *campo) {
        QString domanda;
        if (!EventiX::attiva(d)) return domanda;
        campo->setFocus();
        QTimer guardia;
        guardia.setInterval(10);
        QObject::connect(&guardia, &QTimer::timeout, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isActiveWindow()) return;
            guardia.stop();
            domanda = box->text();
            EventiX::tasto("Return");
        });
        guardia.start();
        EventiX::tasto("Return");
        EventiX::attendi([&] { return !domanda.isEmpty() && QApplication::activeModalWidget() == d; });
        return domanda;
    });
}

// A name typed without a folder is printed into the home folder, and only that file is looked at:
// the database of the same name in the current folder is not opened, and no box comes up for it.
TEST(Stampante, UnNomeSenzaCartellaStaNellaCartellaPersonale)
{
    CasaDiProva casa(false);
    QTemporaryDir cartella;
    const QString nome = "ArchivioLotto.mdb";
    auto db = Database::create(QDir(cartella.path()).filePath(nome));
    ASSERT_TRUE(db && db->execute("CREATE TABLE t (x)"));
    const QString corrente = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(cartella.path()));
    struct Torna { QString c; ~Torna() { QDir::setCurrent(c); } } torna{corrente};
    EventiCartella eventi(cartella.path());
    ASSERT_TRUE(eventi.valido());

    StampaDalDialogo s = stampaDalDialogo(eventi, nome);
    EXPECT_TRUE(s.riquadri.empty()) << (s.riquadri.empty() ? "" : s.riquadri[0].testo.toStdString());
    EXPECT_TRUE(s.stampato);
    EXPECT_TRUE(unPdf(casa.casa.filePath(nome)));
    EXPECT_EQ(s.eventi[nome].aperture, 0);
    EXPECT_TRUE(eventi.valido());
}

// A file name typed in the box without an extension is printed into with ".pdf"; one with an
// extension, or without a file name, is taken as typed.
TEST(Stampante, UnNomeSenzaEstensionePrendePdf)
{
    CasaDiProva casa(false);
    QTemporaryDir cartella;
    const QDir d(cartella.path());
    ASSERT_TRUE(d.mkdir("relazione"));
    const struct
    {
        QString scritto, file;
    } casi[] = {
        {d.filePath("stampa"), d.filePath("stampa.pdf")},
        {"mia stampa", casa.casa.filePath("mia stampa.pdf")},
        {d.filePath("stampa.v2"), d.filePath("stampa.v2")},
        {d.filePath("STAMPA.PDF"), d.filePath("STAMPA.PDF")},
    };
    EventiCartella eventi(cartella.path());
    ASSERT_TRUE(eventi.valido());
    for (const auto &c : casi) {
        const StampaDalDialogo s = stampaDalDialogo(eventi, c.scritto);
        EXPECT_TRUE(s.stampato && s.riquadri.empty()) << c.scritto.toStdString();
        EXPECT_TRUE(unPdf(c.file)) << c.file.toStdString();
    }
    EXPECT_EQ(d.entryList(QDir::Files), QStringList({"STAMPA.PDF", "stampa.pdf", "stampa.v2"}));
    EXPECT_EQ(QDir(casa.casa.path()).entryList(QDir::Files), QStringList({"mia stampa.pdf"}));
    // A folder is no file to print into, with or without ".pdf": the refusal names it as typed.
    const StampaDalDialogo s = stampaDalDialogo(eventi, d.filePath("relazione"), d.filePath("dopo"));
    ASSERT_FALSE(s.riquadri.empty());
    EXPECT_TRUE(s.riquadri[0].testo.startsWith(d.filePath("relazione") + " non è un file")) << s.riquadri[0].testo.toStdString();
    EXPECT_TRUE(s.stampato && unPdf(d.filePath("dopo.pdf")));
}

// The "..." beside the file name box opens the program's own file dialog, on the folder and name in
// the box; the file chosen there goes into the box, with ".pdf" when typed without an extension.
TEST(Stampante, IlPulsanteSfogliaApreIlDialogoDeiFileDelProgramma)
{
    CasaDiProva casa(true);
    QString titolo, salva, cartellaMostrata, nomeMostrato, nelCampo;
    RisposteModali risposta(suPdf([&](QPrintDialog *d, QLineEdit *campo) {
        auto *sfoglia = d->findChild<QAbstractButton *>("fileBrowser");
        ASSERT_TRUE(sfoglia) << "il dialogo di stampa non ha il pulsante per sfogliare";
        campo->setText(casa.documenti("prima.pdf"));
        QTimer::singleShot(0, d, [&] {
            auto *box = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            auto *pulsanti = box ? box->findChild<QDialogButtonBox *>("buttonBox") : nullptr;
            auto *nome = box ? box->findChild<QLineEdit *>("fileNameEdit") : nullptr;
            if (!pulsanti || !nome) return;
            titolo = box->windowTitle();
            QPushButton *accetta = pulsanti->button(QDialogButtonBox::Save);
            if (!accetta) return;
            salva = accetta->text();
            cartellaMostrata = box->directory().absolutePath();
            nomeMostrato = nome->text();
            nome->setText("scelto");
            accetta->click();
        });
        QTest::mouseClick(sfoglia, Qt::LeftButton);
        nelCampo = campo->text();
        d->reject();
    }));
    Grid g;
    EXPECT_FALSE(g.printGrid("Prova", true));
    EXPECT_EQ(titolo.toStdString(), "Stampa su file");
    EXPECT_EQ(salva.toStdString(), "Salva");
    EXPECT_EQ(cartellaMostrata, casa.casa.filePath("Documents"));
    EXPECT_EQ(nomeMostrato.toStdString(), "prima.pdf");
    EXPECT_EQ(nelCampo, casa.documenti("scelto.pdf"));
}

// Where the toolkit's print dialog lacks a part the program's check goes through, printing into a
// file is not offered: the printer list has no file to print into, the name box cannot be used, and
// a name put in it anyway is neither opened nor made when "Stampa" is pressed.
TEST(Stampante, SenzaUnaSuaParteIlDialogoNonStampaSuFile)
{
    QTemporaryDir cartella;
    const QString file = cartella.filePath("stampa.pdf");
    EventiCartella eventi(cartella.path());
    ASSERT_TRUE(eventi.valido());
    const auto voci = [](QComboBox *c) {
        QStringList v;
        for (int i = 0; i < c->count(); ++i) v << c->itemText(i);
        return v;
    };
    QString suFile;   // the list's last entry, with every part there
    {
        RisposteModali risposta(suPdf([&](QPrintDialog *d, QLineEdit *) {
            suFile = voci(d->findChild<QComboBox *>("printers")).last();
        }));
        Grid g;
        g.printGrid("Prova", true);
    }
    ASSERT_FALSE(suFile.isEmpty());
    for (const char *parte : {"filename", "fileBrowser", "printers", "QDialogButtonBox", "_q_checkFields"}) {
        Stampante::nascondiParteDelDialogo(parte);
        QStringList elenco;
        bool campoUsabile = true;
        std::vector<Rifiuto> riquadri;
        QPointer<QWidget> dialogo;
        const RiquadriLetti letti(dialogo, riquadri);
        RisposteModali risposta(suPdf([&](QPrintDialog *d, QLineEdit *campo) {
            dialogo = d;
            elenco = voci(d->findChild<QComboBox *>("printers"));
            campoUsabile = campo->isVisible() && campo->isEnabled();
            campo->setText(file);
            premiStampa(d);
        }));
        Grid g;
        g.setRows(2);
        g.setCols(2);
        eventi.leggi();
        g.printGrid("Prova", true);
        auto conti = eventi.leggi();
        Stampante::nascondiParteDelDialogo({});
        EXPECT_FALSE(elenco.contains(suFile)) << parte;
        EXPECT_FALSE(campoUsabile) << parte;
        EXPECT_EQ(conti["stampa.pdf"].aperture, 0) << parte;
        EXPECT_EQ(conti["stampa.pdf"].creazioni, 0) << parte;
        EXPECT_FALSE(QFile::exists(file)) << parte;
        EXPECT_TRUE(riquadri.empty()) << parte << ": " << riquadri[0].testo.toStdString();
    }
    EXPECT_TRUE(eventi.valido());
}

// A name in a folder on read-only storage is refused in the dialog, with its reason, over the dialog,
// which stays open: the next name prints, and no "not saved" comes after. The program runs in a
// process of its own, where the folder is read-only (CartellaProtetta).
TEST(Stampante, IlDialogoRifiutaUnaCartellaInSolaLettura)
{
    QTemporaryDir cartella;
    CartellaProtetta protetta(cartella.path());
    if (!protetta.possibile()) GTEST_SKIP() << "come root senza il diritto di montare una cartella in sola lettura";
    ProvaSeparata prova("Stampante.DISABLED_NellaCartellaInSolaLettura", {"ROT_CARTELLA_PROTETTA=" + cartella.path()},
                        protetta.involucro());
    EXPECT_TRUE(prova.riuscita()) << prova.uscita();
    EXPECT_TRUE(QDir(cartella.path()).isEmpty());
}

TEST(Stampante, DISABLED_NellaCartellaInSolaLettura)
{
    const QString protetta = qEnvironmentVariable("ROT_CARTELLA_PROTETTA");
    ASSERT_FALSE(protetta.isEmpty());
    QTemporaryDir altrove;
    EventiCartella eventi(altrove.path());
    const QString negato = QDir(protetta).filePath("stampa.pdf"), dopo = altrove.filePath("stampa.pdf");
    const StampaDalDialogo s = stampaDalDialogo(eventi, negato, dopo);
    ASSERT_FALSE(s.riquadri.empty());
    EXPECT_TRUE(s.riquadri[0].testo.startsWith(negato + " ")) << s.riquadri[0].testo.toStdString();
    EXPECT_TRUE(s.riquadri[0].testo.contains("sola lettura")) << s.riquadri[0].testo.toStdString();
    EXPECT_TRUE(s.riquadri[0].sopraIlDialogo && s.riquadri[0].dialogoVisibile);
    EXPECT_TRUE(s.apertoDopoIlPrimo);
    EXPECT_EQ(s.riquadri.size(), 1u);
    for (const Rifiuto &r : s.riquadri) EXPECT_FALSE(r.testo.contains("non è stata salvata")) << r.testo.toStdString();
    EXPECT_TRUE(s.stampato && unPdf(dopo));
}

namespace {

// A table whose print takes more than a few bytes of PDF.
void tabellaDaStampare(Grid &g)
{
    g.setRows(40);
    g.setCols(6);
    for (int r = 0; r < 40; ++r)
        for (int c = 0; c < 6; ++c) g.setTextMatrix(r, c, QString::number(r * c));
}

} // namespace

// A PDF that cannot be written is told, with its reason, and an older file of that name stays as it
// was: a folder the system refuses to write into, a disk that fills up while the pages are written.
TEST(Stampante, UnPdfCheNonSiScriveVieneDetto)
{
    QTemporaryDir cartella;
    DialoghiProgrammati dialoghi;
    Grid g;
    tabellaDaStampare(g);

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

// A PDF that the disk does not let be read back, to see that it ends whole: it is not kept, and the
// user is told the disk's reason, not that the file was cut short; an older file stays, with nothing
// beside it.
TEST(Stampante, UnPdfCheIlDiscoNonLasciaRileggereNonVieneTenuto)
{
    QTemporaryDir cartella;
    DialoghiProgrammati dialoghi;
    Grid g;
    tabellaDaStampare(g);
    const QString pdf = cartella.filePath("stampa.pdf");
    {
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF vecchio");
    }
    impostaProveScrittura({.rilettura = [](int, void *, size_t, off_t) -> ssize_t {
        errno = EPERM;
        return -1;
    }});
    Stampante::stampaSuPdf(pdf);
    EXPECT_FALSE(g.printGrid("Prova", true));
    Stampante::stampaSuPdf({});
    impostaProveScrittura({});
    ASSERT_EQ(dialoghi.mostrati.size(), 1u);
    EXPECT_EQ(dialoghi.mostrati[0].testo.toStdString(),
              ("Attenzione: la stampa non è stata salvata.\nIl file " + pdf + " non può essere scritto: il disco non lo "
               "lascia rileggere per controllare che sia intero (" + causaDiSistema(EPERM) + ")\nIl file già presente "
               "con lo stesso nome è rimasto com'era.")
                  .toStdString());
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "%PDF vecchio");
    EXPECT_EQ(QDir(cartella.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"stampa.pdf"}));
}

// A PDF printed onto a disk with no room left says that the disk is full, as an export does, and an
// older file of that name stays as it was, with nothing beside it. Run on a small disk, in a process
// of its own.
TEST(Stampante, UnPdfSulDiscoPienoDiceCheIlDiscoEPieno)
{
    DiscoPiccolo(1024 * 1024, 16).esegui("Stampante.DISABLED_UnPdfSulDiscoPiccoloPieno");
}

TEST(Stampante, DISABLED_UnPdfSulDiscoPiccoloPieno)
{
    const SulDiscoPiccolo disco;
    ASSERT_TRUE(disco.montato());
    const QString pdf = disco.filePath("stampa.pdf");
    {
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF vecchio");
    }
    ASSERT_TRUE(disco.riempi(false));
    DialoghiProgrammati dialoghi;
    Grid g;
    tabellaDaStampare(g);
    Stampante::stampaSuPdf(pdf);
    EXPECT_FALSE(g.printGrid("Prova", true));
    Stampante::stampaSuPdf({});
    ASSERT_EQ(dialoghi.mostrati.size(), 1u);
    EXPECT_EQ(dialoghi.mostrati[0].testo.toStdString(),
              ("Attenzione: la stampa non è stata salvata.\nIl file " + pdf + " non può essere scritto: " +
               causaDiSistema(ENOSPC) + "\nIl file già presente con lo stesso nome è rimasto com'era.")
                  .toStdString());
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "%PDF vecchio");
    EXPECT_EQ(QDir(disco.filePath("")).entryList(QDir::Files | QDir::Hidden), QStringList({".riempimento", "stampa.pdf"}));
}

namespace {

// Every text a dialog has for the user, widget by widget in the order they were made: its title,
// labels, buttons, group titles, tabs, list entries, tips and the words in its number boxes, hidden
// parts included (a printer of another kind shows them). The "&" that marks a shortcut goes.
QStringList testiDelDialogo(QWidget *d)
{
    QStringList testi{d->windowTitle()};
    for (QWidget *w : d->findChildren<QWidget *>()) {
        if (auto *l = qobject_cast<QLabel *>(w)) testi << l->text();
        if (auto *b = qobject_cast<QAbstractButton *>(w)) testi << b->text();
        if (auto *g = qobject_cast<QGroupBox *>(w)) testi << g->title();
        if (auto *t = qobject_cast<QTabWidget *>(w))
            for (int i = 0; i < t->count(); ++i) testi << t->tabText(i);
        if (auto *c = qobject_cast<QComboBox *>(w))
            for (int i = 0; i < c->count(); ++i) testi << c->itemText(i);
        if (auto *s = qobject_cast<QSpinBox *>(w)) testi << s->prefix() << s->suffix() << s->specialValueText();
        if (auto *s = qobject_cast<QDoubleSpinBox *>(w)) testi << s->prefix() << s->suffix() << s->specialValueText();
        testi << w->toolTip();
    }
    for (QString &t : testi) t.replace(QRegularExpression("&(?!&)"), QString());
    return testi;
}

// The texts of the print dialog and of its "Proprietà" dialog, as the program opens them.
QStringList testiDellaStampa()
{
    QStringList testi;
    RisposteModali risposta([&](QWidget *modale) {
        testi << testiDelDialogo(modale);
        auto *proprieta = modale->findChild<QAbstractButton *>("properties");
        ASSERT_TRUE(proprieta) << "il dialogo di stampa non ha il pulsante delle proprietà";
        QTimer::singleShot(0, modale, [&] {
            QWidget *sopra = QApplication::activeModalWidget();
            testi << testiDelDialogo(sopra);
            qobject_cast<QDialog *>(sopra)->reject();
        });
        proprieta->click();
    });
    Grid g;
    g.printGrid("Prova", true);
    return testi;
}

// Answers every text with itself: installed over the others, the toolkit speaks its own English.
class InInglese : public QTranslator
{
public:
    QString translate(const char *, const char *testo, const char *, int) const override
    {
        return QString::fromUtf8(testo);
    }
    bool isEmpty() const override { return false; }
};

} // namespace

// Every text of the print dialog and of its "Proprietà" is in Italian: none reads as the toolkit's
// English, but the dialog's title, which is the program's, and names that are the same in both
// languages (sizes of paper, units, a kind of banner page).
TEST(Stampante, IlDialogoDiStampaParlaItaliano)
{
    const QRegularExpression nome(
        "^(Stampa|OK|Standard|Quarto|mm|Pica \\(P̸\\)|Didot \\(DD\\)|Cicero \\(CC\\)|Tabloid / ANSI B|"
        "(A|B|JIS B|ANSI |Super |PRC )[0-9A-Z]+( Extra| Plus)?)$");
    installaParoleDellaStampa();
    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_it.qm"))
        GTEST_SKIP() << "Qt's Italian translations are not installed";
    const QStringList italiano = testiDellaStampa();
    InInglese inglese;
    QCoreApplication::installTranslator(&inglese);
    const QStringList english = testiDellaStampa();
    QCoreApplication::removeTranslator(&inglese);
    ASSERT_EQ(italiano.size(), english.size());
    QStringList uguali;
    for (int i = 0; i < english.size(); ++i) {
        if (italiano[i] == english[i] && english[i].contains(QRegularExpression("[A-Za-z]{2}")) &&
            !nome.match(english[i]).hasMatch())
            uguali << english[i];
    }
    EXPECT_TRUE(uguali.isEmpty()) << uguali.join(" | ").toStdString();
}
