#include "EventiX.h"
#include "LetturaGriglia.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <xcb/xcb.h>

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
    return !cornice(finestra).isNull();
}

namespace {

// The place and size of the window `id` as the X server holds them now: its inside, in the
// screen's coordinates, asked on the program's own connection to the server.
std::optional<QRect> nelServer(WId id)
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11) return {};
    xcb_connection_t *c = x11->connection();
    const auto finestra = xcb_window_t(id);
    std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> g(
        xcb_get_geometry_reply(c, xcb_get_geometry(c, finestra), nullptr), &std::free);
    if (!g) return {};
    std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)> t(
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, finestra, g->root, 0, 0), nullptr), &std::free);
    if (!t) return {};
    return QRect(t->dst_x, t->dst_y, g->width, g->height);
}

} // namespace

QRect EventiX::cornice(QWidget *finestra, QSize dimensione)
{
    const QString chi = finestra->objectName().isEmpty() ? finestra->windowTitle() : finestra->objectName();
    const std::string nome = "'" + chi.toStdString() + "'";
    if (!QTest::qWaitForWindowExposed(finestra, 10000)) {
        ADD_FAILURE() << "the window " << nome << " never shows";
        return {};
    }
    // The window manager frames a window, places it and may size it as it maps it, on a busy
    // machine well after the window shows: its place is taken once the window stands in its frame
    // and the toolkit knows the place and size the server holds. The frame is the native window's,
    // which asks the server for it: the widget's own copy of it may not have been brought up to date.
    QWindow *nativa = finestra->windowHandle();
    std::optional<QRect> server;
    const bool ferma = nativa && attendi([&] {
        if (nativa->frameMargins().isNull()) return false;
        server = nelServer(nativa->winId());
        return server && *server == nativa->geometry() && (!dimensione.isValid() || server->size() == dimensione);
    }, 10000);
    if (!ferma) {
        const auto testo = [](const std::optional<QRect> &r) {
            return r ? QStringLiteral("%1,%2 %3x%4").arg(r->x()).arg(r->y()).arg(r->width()).arg(r->height()).toStdString()
                     : std::string("unknown");
        };
        ADD_FAILURE() << "the window " << nome << " never stands framed where the server holds it: here "
                      << testo(nativa ? nativa->geometry() : finestra->geometry()) << ", frame "
                      << testo(nativa ? nativa->frameGeometry() : QRect()) << ", on the server " << testo(server)
                      << (dimensione.isValid() ? ", size asked " + testo(QRect(QPoint(), dimensione)) : std::string());
        return {};
    }
    return nativa->frameGeometry();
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
