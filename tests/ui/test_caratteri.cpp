// The faces the program carries: registered from the program itself, the names windows ask for
// drawn in them, their licences inside the program, and the short lists whole in them.
#include "../app/programma_avviato.h"
#include "analysis/metodi/MetodoAmbata.h"
#include "analysis/quadratomaltese/FineMeseMetodo1.h"
#include "analysis/quadratomaltese/FineMeseMetodo2.h"
#include "analysis/quadratomaltese/FineMeseMetodo3.h"
#include "analysis/quadratomaltese/Metodi_QuadratoMaltese.h"
#include "analysis/quadratomaltese/PaginaQuadrato.h"
#include "archive/archivio.h"
#include "platform/Grid.h"
#include "platform/Guida.h"
#include "ui/Disposizione.h"
#include <QCoreApplication>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRawFont>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QUrl>
#include <QtEndian>

using namespace piattaforma;

namespace {

// The families of every face the program registered itself, whatever the system has.
QStringList famiglieRegistrate()
{
    QStringList famiglie;
    for (int id = 0; id < 64; ++id) famiglie += QFontDatabase::applicationFontFamilies(id);
    return famiglie;
}

// The warnings printed while `fai` runs.
QStringList avvisiDurante(const std::function<void()> &fai)
{
    static QStringList *raccolti = nullptr;
    QStringList avvisi;
    raccolti = &avvisi;
    const QtMessageHandler prima = qInstallMessageHandler([](QtMsgType tipo, const QMessageLogContext &, const QString &t) {
        if (tipo == QtWarningMsg) raccolti->append(t);
    });
    fai();
    qInstallMessageHandler(prima);
    raccolti = nullptr;
    return avvisi;
}

} // namespace

// Each face comes from the program's own resources: on a machine whose system has none of them the
// program has registered them all, regular and bold where the windows draw bold.
TEST(Caratteri, OgniFacciaLaRegistraIlProgramma)
{
    carattereProgramma();
    const QStringList famiglie = famiglieRegistrate();
    EXPECT_EQ(famiglie.count("Liberation Sans"), 2) << famiglie.join(", ").toStdString();
    EXPECT_EQ(famiglie.count("Liberation Mono"), 1) << famiglie.join(", ").toStdString();
    EXPECT_EQ(famiglie.count("DejaVu Sans"), 2) << famiglie.join(", ").toStdString();
    for (const char *file : {":/fonts/LiberationSans-Regular.ttf", ":/fonts/LiberationSans-Bold.ttf",
                             ":/fonts/LiberationMono-Regular.ttf", ":/fonts/DejaVuSans.ttf", ":/fonts/DejaVuSans-Bold.ttf"})
        EXPECT_TRUE(QFile::exists(QString::fromLatin1(file))) << file;

    // The names the windows ask for, in each weight they ask for.
    const struct { const char *nome; bool grassetto; const char *faccia; } casi[] = {
        {"Courier New", false, "Liberation Mono"},
        {"Verdana", false, "DejaVu Sans"},
        {"Verdana", true, "DejaVu Sans"},
    };
    for (const auto &c : casi) {
        QFont f(QString::fromLatin1(c.nome));
        f.setBold(c.grassetto);
        const QFontInfo info(f);
        EXPECT_EQ(info.family(), c.faccia) << c.nome;
        EXPECT_EQ(info.bold(), c.grassetto) << c.nome;
    }
}

// A face that cannot be registered says so; the windows then take what the system has.
TEST(Caratteri, UnaFacciaCheNonSiRegistraLoDice)
{
    QTemporaryDir cartella;
    QFile rotto(cartella.filePath(QStringLiteral("rotto.ttf")));
    ASSERT_TRUE(rotto.open(QIODevice::WriteOnly));
    QFile intero(QStringLiteral(":/fonts/LiberationMono-Regular.ttf"));
    ASSERT_TRUE(intero.open(QIODevice::ReadOnly));
    rotto.write(intero.read(2000));   // a face cut short
    rotto.close();

    const struct { QString file, famiglia; } casi[] = {
        {cartella.filePath(QStringLiteral("manca.ttf")), QStringLiteral("Liberation Mono")},
        {rotto.fileName(), QStringLiteral("Liberation Mono")},
        {QStringLiteral(":/help/220.html"), QStringLiteral("Liberation Mono")},   // no face at all
    };
    for (const auto &c : casi) {
        bool registrata = true;
        const QStringList avvisi = avvisiDurante([&] { registrata = registraFaccia(c.file, c.famiglia); });
        EXPECT_FALSE(registrata) << c.file.toStdString();
        ASSERT_EQ(avvisi.size(), 1) << c.file.toStdString();
        EXPECT_TRUE(avvisi[0].contains(c.file) && avvisi[0].contains(c.famiglia)) << avvisi[0].toStdString();
    }
}

// The licences travel inside the program and the help shows them: the main page leads to the page
// of the faces, which opens each licence's text.
TEST(Caratteri, LeLicenzeSonoNellaGuida)
{
    QTextBrowser guida;
    guida.setSource(QUrl(QStringLiteral("qrc:/help/220.html")));
    ASSERT_TRUE(guida.toHtml().contains(QStringLiteral("caratteri.html")));
    guida.setSource(QUrl(QStringLiteral("qrc:/help/caratteri.html")));
    const QString pagina = guida.toHtml();
    for (const char *faccia : {"Liberation Sans", "Liberation Mono", "DejaVu Sans"})
        EXPECT_TRUE(pagina.contains(QString::fromLatin1(faccia))) << faccia;
    const struct { const char *licenza, *testo; } licenze[] = {
        {"LICENSE-Liberation.md", "SIL OPEN FONT LICENSE Version 1.1"},
        {"LICENSE-DejaVu.md", "Bitstream Vera Fonts Copyright"},
        {"LICENSE-DejaVu.md", "Arev Fonts Copyright"},
    };
    for (const auto &l : licenze) {
        ASSERT_TRUE(pagina.contains(QString::fromLatin1(l.licenza))) << l.licenza;
        QTextBrowser testo;
        testo.setSource(QUrl(QStringLiteral("qrc:/help/caratteri.html")).resolved(QUrl(QStringLiteral("../fonts/") + QString::fromLatin1(l.licenza))));
        EXPECT_TRUE(testo.toPlainText().contains(QString::fromLatin1(l.testo))) << l.licenza;
        // Paragraphs as the text has them, not run together in one block.
        EXPECT_GT(testo.document()->blockCount(), 10) << l.licenza;
    }
}

namespace {

// The English texts of `nome` (0 the copyright notice, 13 the licence) that the face in `file`
// carries in its own name table, as its authors put them there.
QStringList testiDellaFaccia(const QString &file, quint16 nome)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray tabella = QRawFont(f.readAll(), 12).fontTable("name");
    const auto u16 = [&tabella](qsizetype i) { return qFromBigEndian<quint16>(tabella.constData() + i); };
    QStringList testi;
    if (tabella.size() < 6) return testi;
    const qsizetype conteggio = u16(2), inizio = u16(4);
    for (qsizetype i = 0; i < conteggio && 6 + 12 * i + 12 <= tabella.size(); ++i) {
        const qsizetype r = 6 + 12 * i;
        // Windows, Unicode, US English: big-endian UTF-16.
        if (u16(r) != 3 || u16(r + 2) != 1 || u16(r + 4) != 0x409 || u16(r + 6) != nome) continue;
        const QByteArray byte = tabella.mid(inizio + u16(r + 10), u16(r + 8));
        QString t(byte.size() / 2, Qt::Uninitialized);
        for (qsizetype k = 0; k < t.size(); ++k) t[k] = QChar(qFromBigEndian<quint16>(byte.constData() + 2 * k));
        testi << t;
    }
    return testi;
}

} // namespace

// Each licence reads as its authors wrote it, in the help as on file: the Open Font License with
// the dashes of its definition of a modified version, read in the encoding it is written in; the
// DejaVu faces' notice and licence as the faces themselves carry them, to the last space. No text
// of either has a question mark or a character that failed to decode.
TEST(Caratteri, OgniLicenzaSiLeggeComeLaScrisseroGliAutori)
{
    Guida::apri(220);
    QTextBrowser *guida = Guida::finestra();
    ASSERT_TRUE(guida);
    const auto mostrata = [guida](const char *licenza) {
        guida->setSource(QUrl(QStringLiteral("qrc:/help/caratteri.html")));
        guida->setSource(guida->source().resolved(QUrl(QStringLiteral("../fonts/") + QString::fromLatin1(licenza))));
        return guida->toPlainText();
    };
    const QString liberation = mostrata("LICENSE-Liberation.md");
    EXPECT_TRUE(liberation.contains(QString::fromUtf8("or substituting \u2014 in part or in whole \u2014 any of the components")))
        << liberation.toStdString();
    for (const char *licenza : {"LICENSE-Liberation.md", "LICENSE-DejaVu.md"}) {
        QFile f(QStringLiteral(":/fonts/") + QString::fromLatin1(licenza));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << licenza;
        const QByteArray byte = f.readAll();
        EXPECT_FALSE(byte.contains('?')) << licenza;
        EXPECT_FALSE(QString::fromUtf8(byte).contains(QChar::ReplacementCharacter)) << licenza;
        const QString testo = mostrata(licenza);
        EXPECT_FALSE(testo.contains(QLatin1Char('?')) || testo.contains(QChar::ReplacementCharacter)) << licenza;
        EXPECT_GT(testo.size(), 2000) << licenza;
    }

    QFile dejavu(QStringLiteral(":/fonts/LICENSE-DejaVu.md"));
    ASSERT_TRUE(dejavu.open(QIODevice::ReadOnly));
    const QString file = QString::fromUtf8(dejavu.readAll());
    for (const char *faccia : {":/fonts/DejaVuSans.ttf", ":/fonts/DejaVuSans-Bold.ttf"})
        for (const quint16 nome : {0, 13}) {
            const QStringList testi = testiDellaFaccia(QString::fromLatin1(faccia), nome);
            ASSERT_FALSE(testi.isEmpty()) << faccia << ' ' << nome;
            for (const QString &t : testi) EXPECT_TRUE(file.contains(t)) << faccia << ' ' << nome;
        }
}

// The windows that ask for those names draw in the carried faces.
struct FacceDelleFinestre : ProgrammaAvviato
{
    // The window of a button of the main window, as its press leaves it.
    template <class W>
    W *apri(void (Container::*premi)())
    {
        (containerPrincipale()->*premi)();
        QMdiSubWindow *s = containerPrincipale()->area()->activeSubWindow();
        return s ? qobject_cast<W *>(s->widget()) : nullptr;
    }
};

TEST_F(FacceDelleFinestre, LeFinestreDisegnanoNeiCaratteriDelProgramma)
{
    auto *archivio = apri<class archivio>(&Container::Command1_Click);
    ASSERT_TRUE(archivio);
    auto *quadrato = apri<quadratomaltese::Metodi_QuadratoMaltese>(&Container::Command9_Click);
    ASSERT_TRUE(quadrato);
    auto *ambata = apri<metodi::MetodoAmbata>(&Container::Command5_Click);
    ASSERT_TRUE(ambata);

    const struct { QWidget *w; const char *faccia; bool grassetto; } casi[] = {
        {archivio->List4, "Liberation Mono", false},
        {quadrato->paginaQuadrato()->List4, "Liberation Mono", false},
        {quadrato->paginaMetodo1()->List3, "Liberation Mono", false},
        {quadrato->paginaMetodo1()->List1, "Liberation Mono", false},
        {quadrato->paginaMetodo2()->List5, "Liberation Mono", false},
        {quadrato->paginaMetodo3()->List6, "Liberation Mono", false},
        {quadrato->paginaQuadrato()->FgX, "DejaVu Sans", true},
        {quadrato->paginaMetodo3()->Fg55, "DejaVu Sans", true},
        {ambata->fGm, "DejaVu Sans", false},
        {ambata->TxtNumero, "DejaVu Sans", true},
    };
    for (const auto &c : casi) {
        const QFontInfo info(c.w->font());
        EXPECT_EQ(info.family(), c.faccia) << c.w->objectName().toStdString();
        EXPECT_EQ(info.bold(), c.grassetto) << c.w->objectName().toStdString();
    }
}

// A list of six lines or fewer shows them all, without a scroll bar: the summaries of the square
// and of the three month-end methods after a run on the real draws, and the decimals of method 1.
TEST_F(FacceDelleFinestre, GliElenchiCortiMostranoOgniRiga)
{
    auto *f = apri<quadratomaltese::Metodi_QuadratoMaltese>(&Container::Command9_Click);
    ASSERT_TRUE(f);
    f->paginaQuadrato()->Command1_Click();
    f->paginaMetodo1()->Command4_Click();
    f->paginaMetodo2()->Command7_Click();
    f->paginaMetodo3()->Command10_Click();
    f->paginaMetodo1()->Fg2->setRow(1);
    f->paginaMetodo1()->Fg2_Click();
    f->paginaMetodo1()->Command3_Click();

    const struct { QWidget *pagina; QListWidget *lista; int righe; } casi[] = {
        {f->paginaQuadrato(), f->paginaQuadrato()->List4, 4},
        {f->paginaMetodo1(), f->paginaMetodo1()->List3, 4},
        {f->paginaMetodo1(), f->paginaMetodo1()->List1, 5},
        {f->paginaMetodo2(), f->paginaMetodo2()->List5, 4},
        {f->paginaMetodo3(), f->paginaMetodo3()->List6, 4},
    };
    auto *schede = f->findChild<QTabWidget *>(QStringLiteral("SSTab1"));
    ASSERT_TRUE(schede);
    for (const auto &c : casi) {
        const std::string nome = c.lista->objectName().toStdString();
        schede->setCurrentWidget(c.pagina);
        QCoreApplication::processEvents();
        ASSERT_EQ(c.lista->count(), c.righe) << nome;
        // Measured on their own: the frame and every line at the height the face gives it.
        EXPECT_LE(2 * c.lista->frameWidth() + c.righe * c.lista->sizeHintForRow(0), c.lista->height()) << nome;
        EXPECT_FALSE(c.lista->verticalScrollBar()->isVisible()) << nome;
        EXPECT_FALSE(c.lista->horizontalScrollBar()->isVisible()) << nome;
        const QRect vista = c.lista->viewport()->rect();
        for (int i = 0; i < c.lista->count(); ++i)
            EXPECT_TRUE(vista.contains(c.lista->visualItemRect(c.lista->item(i)))) << nome << " line " << i;
    }
}
