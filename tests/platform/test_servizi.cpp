#include "platform/BarraProgresso.h"
#include "platform/Download.h"
#include "platform/FileTesto.h"
#include "platform/Guida.h"
#include "platform/Servizi.h"
#include "platform/Stampante.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLibraryInfo>
#include <QPainter>
#include <QPrinter>
#include <QScreen>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace piattaforma;

namespace {

// A tiny HTTP server on 127.0.0.1, answering from the same event loop the download waits in.
struct ServerHttp
{
    QTcpServer server;
    ServerHttp()
    {
        server.listen(QHostAddress::LocalHost);
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            QTcpSocket *s = server.nextPendingConnection();
            QObject::connect(s, &QTcpSocket::readyRead, s, [s] {
                const QByteArray richiesta = s->readAll();
                const QByteArray percorso = richiesta.split(' ').value(1);
                if (percorso == "/lento")
                    return;   // never answers
                QByteArray corpo, stato = "200 OK";
                if (percorso == "/archivio.txt")
                    corpo = "05/01/2023 05-17-33-48-90\r\n";
                else if (percorso != "/vuoto")
                    stato = "404 Not Found", corpo = "non trovato";
                s->write("HTTP/1.1 " + stato + "\r\nContent-Length: " + QByteArray::number(corpo.size())
                         + "\r\nConnection: close\r\n\r\n" + corpo);
                s->disconnectFromHost();
            });
        });
    }
    QUrl url(const char *percorso) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(server.serverPort()).arg(QLatin1String(percorso)));
    }
};

} // namespace

TEST(Download, BodyOnSuccessAndAMessageOnEveryFailure)
{
    ServerHttp http;
    ASSERT_TRUE(http.server.isListening());
    const EsitoDownload buono = Download::scarica(http.url("/archivio.txt"));
    EXPECT_TRUE(buono.ok) << buono.errore.toStdString();
    EXPECT_EQ(buono.dati, QByteArray("05/01/2023 05-17-33-48-90\r\n"));
    EXPECT_EQ(Download::ultimoIndirizzo(), http.url("/archivio.txt"));

    for (const char *percorso : {"/manca", "/vuoto"}) {
        const EsitoDownload e = Download::scarica(http.url(percorso));
        EXPECT_FALSE(e.ok) << percorso;
        EXPECT_FALSE(e.errore.isEmpty()) << percorso;
    }
    EXPECT_TRUE(Download::scarica(http.url("/manca")).errore.contains(QStringLiteral("404")));

    // A port where nobody listens: connection refused.
    QTcpServer chiuso;
    chiuso.listen(QHostAddress::LocalHost);
    const quint16 porta = chiuso.serverPort();
    chiuso.close();
    const EsitoDownload rifiutato = Download::scarica(QUrl(QStringLiteral("http://127.0.0.1:%1/x").arg(porta)));
    EXPECT_FALSE(rifiutato.ok);
    EXPECT_FALSE(rifiutato.errore.isEmpty());
}

TEST(Download, TimeLimitAndCancelEndTheWait)
{
    ServerHttp http;
    const int prima = Download::tempoMassimo();
    EXPECT_EQ(prima, 30000);
    Download::impostaTempoMassimo(200);
    const EsitoDownload scaduto = Download::scarica(http.url("/lento"));
    EXPECT_FALSE(scaduto.ok);
    EXPECT_TRUE(scaduto.errore.contains(QStringLiteral("Tempo scaduto")));
    Download::impostaTempoMassimo(prima);

    QTimer::singleShot(50, [] { Download::annulla(); });
    const EsitoDownload annullato = Download::scarica(http.url("/lento"));
    EXPECT_FALSE(annullato.ok);
    EXPECT_TRUE(annullato.errore.contains(QStringLiteral("annullato")));
    Download::annulla();   // nothing running: nothing happens
}

TEST(Download, ReplacementAnswersInsteadOfTheNetwork)
{
    Download::impostaSostituto([](const QUrl &) { return EsitoDownload{true, "dati", {}}; });
    EXPECT_EQ(Download::scarica(QUrl(QStringLiteral("http://sito.invalid/a.txt"))).dati, QByteArray("dati"));
    EXPECT_EQ(Download::ultimoIndirizzo().host(), QStringLiteral("sito.invalid"));
    Download::impostaSostituto({});
}

TEST(FileTesto, Windows1252WithCrLfBothWays)
{
    QTemporaryDir cartella;
    const QString percorso = cartella.filePath(QStringLiteral("memo.txt"));
    const QStringList righe{QStringLiteral("Città è più bella"), QStringLiteral("20° € “ok”"), QString(), QStringLiteral(" 7")};
    ASSERT_TRUE(scriviFileTesto(percorso, righe));
    QFile f(percorso);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("Citt\xE0 \xE8 pi\xF9 bella\r\n20\xB0 \x80 \x93ok\x94\r\n\r\n 7\r\n"));
    EXPECT_EQ(leggiFileTesto(percorso), righe);

    // A file from elsewhere: bare LF ends and no end on the last line.
    f.close();
    QFile g(percorso);
    ASSERT_TRUE(g.open(QIODevice::WriteOnly));
    g.write("uno\ndue\r\ntre");
    g.close();
    EXPECT_EQ(leggiFileTesto(percorso), (QStringList{"uno", "due", "tre"}));
    // A CR alone ends a line too; CR LF is one end, CR CR two.
    QFile h(percorso);
    ASSERT_TRUE(h.open(QIODevice::WriteOnly));
    h.write("uno\rdue\r\rtre\r\nquattro\r");
    h.close();
    EXPECT_EQ(leggiFileTesto(percorso), (QStringList{"uno", "due", "", "tre", "quattro"}));

    EXPECT_EQ(codificaWindows1252(QStringLiteral("✓a")), QByteArray("?a"));
    EXPECT_EQ(leggiFileTesto(cartella.filePath(QStringLiteral("manca.txt"))), std::nullopt);
    const EsitoScrittura esito = scriviFileTesto(cartella.filePath(QStringLiteral("no/cartella/x.txt")), righe);
    EXPECT_EQ(esito.tipo, EsitoScrittura::Rifiutato);
    EXPECT_FALSE(esito.motivo.isEmpty());
}

TEST(FileTesto, LetturaLimitataSoloDiFileOrdinariEntroIlMassimo)
{
    QTemporaryDir cartella;
    const auto scrivi = [&](const char *nome, const QByteArray &byte) {
        QFile f(cartella.filePath(nome));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(byte);
        return f.fileName();
    };
    const QString cento = scrivi("cento.txt", QByteArray(100, 'x'));
    const QString centouno = scrivi("centouno.txt", QByteArray(101, 'x'));
    const QString vuoto = scrivi("vuoto.txt", {});
    const QString coda = cartella.filePath("coda");
    ASSERT_EQ(::mkfifo(QFile::encodeName(coda).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link("/dev/zero", cartella.filePath("zero")));
    ASSERT_TRUE(QDir(cartella.path()).mkdir("sotto"));

    // A bound of 100 bytes: the file of 100 is read whole, anything else is refused with its reason.
    // A FIFO with no writer would hold an open for ever, /dev/zero a read: neither is opened.
    struct
    {
        QString percorso;
        qint64 attesi;          // bytes read, -1 when refused
        QString motivo;
    } casi[] = {
        {cento, 100, {}},
        {vuoto, 0, {}},
        {centouno, -1, "Il file " + centouno + " supera i 100 byte: non viene letto."},
        {"/dev/zero", -1, "Il percorso /dev/zero non è un file ma un dispositivo: non viene letto."},
        {cartella.filePath("sotto/../zero"), -1,
         "Il percorso " + cartella.filePath("sotto/../zero") + " non è un file ma un dispositivo: non viene letto."},
        {coda, -1, "Il percorso " + coda + " non è un file ma una coda (FIFO): non viene letto."},
        {cartella.filePath("sotto"), -1,
         "Il percorso " + cartella.filePath("sotto") + " non è un file ma una cartella: non viene letto."},
        // A file of the system whose size says 0 and that gives more: the read stops past the bound.
        {"/proc/self/maps", -1, "Il file /proc/self/maps supera i 100 byte: non viene letto."},
    };
    for (const auto &c : casi) {
        QString errore;
        const std::optional<QByteArray> letti = leggiFileLimitato(c.percorso, 100, &errore);
        EXPECT_EQ(letti ? letti->size() : -1, c.attesi) << c.percorso.toStdString();
        EXPECT_EQ(errore, c.motivo) << c.percorso.toStdString();
    }
    // The same file of the system, with room for it, is read whole although its size says 0.
    const std::optional<QByteArray> mappe = leggiFileLimitato("/proc/self/maps", 64 * 1024 * 1024);
    ASSERT_TRUE(mappe);
    EXPECT_TRUE(mappe->contains("[stack]"));
    QString errore;
    EXPECT_EQ(leggiFileLimitato(cartella.filePath("manca.txt"), 100, &errore), std::nullopt);
    EXPECT_TRUE(errore.startsWith("Impossibile leggere il file " + cartella.filePath("manca.txt") + ": "))
        << errore.toStdString();
}

TEST(Guida, EveryTopicHasItsPageAndTheWindowIsReused)
{
    for (int t : {200, 220, 250, 270, 280, 290, 300, 310, 320, 330, 340, 350, 360, 370, 380, 390,
                  400, 410, 420, 430, 440, 450, 470, 480})
        EXPECT_TRUE(QFile::exists(QStringLiteral(":/help/%1.html").arg(t))) << t;

    Guida::apri(330);
    QTextBrowser *pagina = Guida::finestra();
    ASSERT_TRUE(pagina);
    EXPECT_EQ(Guida::ultimoArgomento(), 330);
    EXPECT_TRUE(pagina->toPlainText().contains(QStringLiteral("Elenco estrazioni")));
    Guida::apri(999);
    EXPECT_EQ(Guida::finestra(), pagina);
    EXPECT_TRUE(pagina->toPlainText().contains(QStringLiteral("999")));
    pagina->window()->close();
}

TEST(Guida, TheWindowOpensWholeInsideTheScreen)
{
    Guida::apri(220);
    QWidget *w = Guida::finestra()->window();
    const QRect area = w->screen()->availableGeometry();
    EXPECT_TRUE(area.contains(w->frameGeometry())) << w->frameGeometry().bottom() << " > " << area.bottom();
    // Closed after the user dragged it past the bottom right corner: it comes back inside.
    w->close();
    w->move(area.right() - 100, area.bottom() - 50);
    Guida::apri(370);
    EXPECT_TRUE(area.contains(w->frameGeometry())) << w->frameGeometry().bottom() << " > " << area.bottom();
    w->close();
}

TEST(Guida, EscapeClosesTheWindowAsItsCloseButtonDoes)
{
    Guida::apri(220);
    QTextBrowser *pagina = Guida::finestra();
    QWidget *w = pagina->window();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    pagina->setFocus();
    QTest::keyClick(pagina, Qt::Key_Escape);   // the page has the keys, as after a click on it
    EXPECT_FALSE(w->isVisible());
    Guida::apri(250);   // and opens again as before
    EXPECT_TRUE(w->isVisible());
    w->close();
}

TEST(Guida, F1OpensTheInnermostWindowsTopicAndAHelpButtonChangesIt)
{
    // The main window (220) holding a window of its own (320), each with a control.
    QWidget principale;
    auto *barra = new QWidget(&principale);
    auto *finestra = new QWidget(&principale);
    auto *casella = new QWidget(finestra);
    for (QWidget *w : {barra, casella})
        w->setFocusPolicy(Qt::StrongFocus);
    Guida::installa(&principale, 220);
    Guida::installa(finestra, 320);
    principale.show();
    QApplication::setActiveWindow(&principale);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&principale));

    QTest::keyClick(casella, Qt::Key_F1);
    EXPECT_EQ(Guida::ultimoArgomento(), 320);
    QTest::keyClick(barra, Qt::Key_F1);
    EXPECT_EQ(Guida::ultimoArgomento(), 220);

    Guida::pulsante(finestra, 330);   // the help button of the page "Elenco estrazioni"
    Guida::apri(200);
    QTest::keyClick(casella, Qt::Key_F1);
    EXPECT_EQ(Guida::ultimoArgomento(), 330);
    Guida::finestra()->window()->close();
}

TEST(Servizi, ClockFolderClipboardCursorBrowser)
{
    Orologio::fissa(QDate(2023, 1, 5), QTime(20, 0, 5));
    EXPECT_EQ(Orologio::oggi(), QDate(2023, 1, 5));
    EXPECT_EQ(Orologio::adesso(), QTime(20, 0, 5));
    Orologio::libera();
    EXPECT_EQ(Orologio::oggi(), QDate::currentDate());

    CartellaProgramma::imposta(QString());   // a program started earlier in this process set it
    EXPECT_EQ(CartellaProgramma::percorso(), QCoreApplication::applicationDirPath());
    CartellaProgramma::imposta(QStringLiteral("/tmp/rot/"));
    EXPECT_EQ(CartellaProgramma::file(QStringLiteral("DbRotondario.mdb")), QStringLiteral("/tmp/rot/DbRotondario.mdb"));
    CartellaProgramma::imposta(QString());

    Appunti::impostaTesto(QStringLiteral("05/01/2023\t5\t17"));
    EXPECT_EQ(Appunti::testo(), QStringLiteral("05/01/2023\t5\t17"));

    {
        CursoreAttesa attesa;
        ASSERT_TRUE(QGuiApplication::overrideCursor());
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    QList<QUrl> aperti;
    Browser::impostaApertura([&](const QUrl &u) { aperti << u; return true; });
    struct { const char *indirizzo, *aperto; } casi[] = {
        {"http://www.sito.it/archivio", "http://www.sito.it/archivio"},
        {"https://sito.it", "https://sito.it"},
        {" www.sito.it ", "http://www.sito.it"},
        {"file:///etc/passwd", nullptr}, {"mailto:a@b.it", nullptr},
        {"javascript:alert(1)", nullptr}, {"", nullptr}, {"/etc/passwd", nullptr},
    };
    for (auto c : casi) {
        aperti.clear();
        QString errore;
        EXPECT_EQ(Browser::apri(QString::fromLatin1(c.indirizzo), &errore), c.aperto != nullptr) << c.indirizzo;
        if (c.aperto) {
            ASSERT_EQ(aperti.size(), 1) << c.indirizzo;
            EXPECT_EQ(aperti[0].toString(), QLatin1String(c.aperto));
            EXPECT_EQ(Browser::ultimoAperto(), aperti[0]);
        } else {
            EXPECT_TRUE(aperti.isEmpty()) << c.indirizzo;
            EXPECT_FALSE(errore.isEmpty());
        }
    }
    Browser::impostaApertura({});
}

TEST(Stampante, TestsPrintIntoAPdfWithoutDialog)
{
    QTemporaryDir cartella;
    const QString pdf = cartella.filePath(QStringLiteral("griglia.pdf"));
    Stampante::stampaSuPdf(pdf);
    {
        std::unique_ptr<Stampa> p = Stampante::crea(nullptr, QStringLiteral("Ciclo2"));
        ASSERT_TRUE(p);
        {
            QPainter pittore(p.get());
            pittore.drawText(100, 100, QStringLiteral("BA 05 17 33"));
        }
        EXPECT_TRUE(p->concludi(nullptr));
    }
    Stampante::stampaSuPdf(QString());
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(4) == "%PDF");
}

TEST(BarraProgresso, ValueAboveMaximumIsRefusedAndBelowZeroIsZero)
{
    BarraProgresso pb1;
    pb1.setMaximum(1000);
    for (int i = 1; i <= 1000; ++i)
        pb1.setValue(i);
    EXPECT_EQ(pb1.value(), 1000);
    pb1.setValue(1001);                // the caller's error: refused, no crash
    EXPECT_EQ(pb1.value(), 1000);
    pb1.setMaximum(0);
    EXPECT_EQ(pb1.maximum(), 1);
    pb1.setMaximum(50);
    pb1.setValue(-3);
    EXPECT_EQ(pb1.value(), 0);
}

namespace {
// What follows an operation once it has returned: the event loop, and the bar's scheduled paint.
void dopoOperazione()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}
} // namespace

// Operations never yield to the event loop: the bar paints itself by time while one runs, nothing in
// its first AttesaMs, then at most once every IntervalloMs, and its last value once it is over.
TEST(BarraProgresso, PaintsByTimeAndShowsTheLastValueWhenTheOperationEnds)
{
    BarraProgresso pb1;
    pb1.resize(300, 20);
    pb1.show();
    dopoOperazione();

    // A short operation: every value kept, none painted while it runs.
    int prima = pb1.disegni();
    QElapsedTimer t;
    t.start();
    pb1.setMaximum(1000);
    for (int i = 1; i <= 1000; ++i)
        pb1.setValue(i);
    if (t.elapsed() < BarraProgresso::AttesaMs)
        EXPECT_EQ(pb1.disegni(), prima);
    EXPECT_EQ(pb1.value(), 1000);
    dopoOperazione();
    EXPECT_GT(pb1.disegni(), prima);
    EXPECT_EQ(pb1.valoreDipinto(), 1000);

    // A long one, working without a break: painted while it runs, but not at every step.
    prima = pb1.disegni();
    t.start();
    pb1.setMaximum(1'000'000'000);
    int valore = 0;
    qint64 primoDisegno = -1;
    while (t.elapsed() < 6 * BarraProgresso::AttesaMs) {
        pb1.setValue(++valore);
        if (primoDisegno < 0 && pb1.disegni() > prima)
            primoDisegno = t.elapsed();
    }
    const qint64 durata = t.elapsed();
    const int durante = pb1.disegni() - prima;
    EXPECT_GE(durante, 1);
    EXPECT_GE(primoDisegno, BarraProgresso::AttesaMs);
    EXPECT_LE(durante, (durata - BarraProgresso::AttesaMs) / BarraProgresso::IntervalloMs + 1);
    EXPECT_EQ(pb1.value(), valore);
    dopoOperazione();
    EXPECT_EQ(pb1.valoreDipinto(), valore);
}

TEST(BarraProgresso, ALowerMaximumBringsTheValueDownAndAValueAboveItIsRefused)
{
    BarraProgresso pb1;
    pb1.setMaximum(9999);
    pb1.setValue(9000);
    pb1.setMaximum(89);       // the next run's maximum: the value follows it, with no error
    EXPECT_EQ(pb1.maximum(), 89);
    EXPECT_EQ(pb1.value(), 89);
    pb1.setValue(40);
    pb1.setValue(90);         // above the maximum: refused, the bar keeps 40
    EXPECT_EQ(pb1.value(), 40);
    pb1.setMaximum(100);      // a higher maximum keeps the value
    EXPECT_EQ(pb1.value(), 40);
}

TEST(Servizi, QtTextsInItalian)
{
    installaTraduzioniQt();
    installaTraduzioniQt();   // once is enough; a second call changes nothing
    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_it.qm")))
        GTEST_SKIP() << "Qt's Italian translations are not installed";
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Open"), QStringLiteral("Apri"));
}
