#include "EventiX.h"
#include "LetturaGriglia.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QWidget>

using namespace piattaforma;

namespace {

EventiX::AvvisiDelleViste *avvisiAttivi = nullptr;
QtMessageHandler gestorePrecedente = nullptr;

void raccogliAvvisi(QtMsgType tipo, const QMessageLogContext &contesto, const QString &testo)
{
    if (avvisiAttivi && testo.startsWith(QLatin1String("QAbstractItemView::")))
        avvisiAttivi->elenco << testo;
    if (gestorePrecedente) gestorePrecedente(tipo, contesto, testo);
}

bool xdotool(const QStringList &argomenti)
{
    QProcess p;
    p.start(QStringLiteral("xdotool"), argomenti);
    if (!p.waitForStarted(5000)) return false;
    // The event loop runs meanwhile: the program answers the server as it would for a user.
    EventiX::attendi([&p] { return p.state() == QProcess::NotRunning; }, 10000);
    return p.state() == QProcess::NotRunning && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

} // namespace

QString EventiX::mancano()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return QStringLiteral("servono eventi X reali: tests/eventi_x.sh avvia questi test su un server X "
                              "virtuale con un window manager");
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        return QStringLiteral("manca xdotool");
    return {};
}

bool EventiX::attendi(const std::function<bool()> &condizione, int ms)
{
    return QTest::qWaitFor(condizione, ms);
}

bool EventiX::attiva(QWidget *finestra)
{
    finestra->show();
    finestra->raise();
    finestra->activateWindow();
    if (!QTest::qWaitForWindowExposed(finestra) || !QTest::qWaitForWindowActive(finestra)) return false;
    cornice(finestra);
    return true;
}

QRect EventiX::cornice(QWidget *finestra)
{
    (void)QTest::qWaitForWindowExposed(finestra);
    // The window manager may still move the window it has just framed, later on a busy machine: its
    // place is taken once it has held still for 150 ms.
    QRect prima = finestra->frameGeometry();
    QElapsedTimer ferma;
    ferma.start();
    attendi([&] {
        const QRect ora = finestra->frameGeometry();
        if (ora != prima) ferma.restart();
        prima = ora;
        return ferma.elapsed() >= 150;
    }, 5000);
    return prima;
}

bool EventiX::clic(QWidget *w, QPoint punto, int volte)
{
    const QPoint g = w->mapToGlobal(punto);
    const QStringList clic{QStringLiteral("click"), QStringLiteral("--repeat"), QString::number(volte),
                           QStringLiteral("--delay"), QStringLiteral("80"), QStringLiteral("1")};
    // "--sync" waits for the pointer to get there, and waits for ever when it is there already.
    if (QCursor::pos() == g) return xdotool(clic);
    return xdotool(QStringList{QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(g.x()),
                               QString::number(g.y())} + clic);
}

bool EventiX::tasto(const QString &nome)
{
    return xdotool({QStringLiteral("key"), nome});
}

QComboBox *EventiX::elencoAperto()
{
    QWidget *popup = QApplication::activePopupWidget();
    return popup ? qobject_cast<QComboBox *>(popup->parentWidget()) : nullptr;
}

bool EventiX::attendiChiuso(QWidget *finestra)
{
    return attendi([finestra] {
        if (QApplication::activePopupWidget()) return false;
        // A list editor lies on the viewport of a grid pane.
        for (const QComboBox *c : finestra->findChildren<QComboBox *>())
            if (c->isVisible() && c->parentWidget()
                && qobject_cast<const QAbstractItemView *>(c->parentWidget()->parentWidget()))
                return false;
        return true;
    });
}

QComboBox *EventiX::apriElencoConDueClic(Grid *g, int r, int c)
{
    const auto [viewport, punto] = doveCella(g, r, c);
    if (!viewport || !clic(viewport, punto)) return nullptr;
    attendi([&] { return elencoAperto() || (g->row() == r && g->col() == c); });
    if (QComboBox *aperto = elencoAperto()) return aperto;
    // Later than a double click: a second click of its own.
    QTest::qWait(QApplication::doubleClickInterval() + 300);
    if (!clic(viewport, punto)) return nullptr;
    attendi([] { return elencoAperto() != nullptr; });
    return elencoAperto();
}

EventiX::AvvisiDelleViste::AvvisiDelleViste()
{
    avvisiAttivi = this;
    gestorePrecedente = qInstallMessageHandler(raccogliAvvisi);
}

EventiX::AvvisiDelleViste::~AvvisiDelleViste()
{
    qInstallMessageHandler(gestorePrecedente);
    avvisiAttivi = nullptr;
}
