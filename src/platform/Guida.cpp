#include "platform/Guida.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>

namespace piattaforma {

namespace {

const char *proprieta = "argomentoGuida";
int ultimo = 0;
QPointer<QWidget> contenitore;
QPointer<QTextBrowser> pagina;

// Escape closes the help window, as its close button does.
class FinestraGuida : public QWidget
{
public:
    FinestraGuida() : QWidget(nullptr, Qt::Window) {}

protected:
    void keyPressEvent(QKeyEvent *e) override
    {
        if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier)
            close();
        else
            QWidget::keyPressEvent(e);
    }
};

QTextBrowser *creaFinestra()
{
    if (pagina)
        return pagina;
    // A window of its own, beside the program's: it never keeps the program from ending.
    auto *w = new FinestraGuida;
    w->setObjectName(QStringLiteral("FinestraGuida"));
    w->setAttribute(Qt::WA_QuitOnClose, false);
    w->setWindowTitle(QStringLiteral("Guida di Rotondario"));
    w->resize(640, 520);
    auto *layout = new QVBoxLayout(w);
    layout->setContentsMargins(0, 0, 0, 0);
    pagina = new QTextBrowser(w);
    pagina->setObjectName(QStringLiteral("PaginaGuida"));
    pagina->setOpenExternalLinks(true);
    layout->addWidget(pagina);
    contenitore = w;
    return pagina;
}

// The help window lies whole inside the screen of the program's active window: as large as it
// can be up to its own size, centred the first time, pulled back in when it has gone past an edge.
void dentroLoSchermo(QWidget *w, bool centra)
{
    const QWidget *attiva = QApplication::activeWindow();
    QScreen *schermo = attiva && attiva != w ? attiva->screen() : QGuiApplication::primaryScreen();
    if (!schermo)
        return;
    const QRect area = schermo->availableGeometry();
    // Room for the frame the window manager adds around the window (title bar and borders).
    const QSize cornice = w->frameGeometry().size() - w->geometry().size();
    const QSize bordi(std::max(cornice.width(), 16), std::max(cornice.height(), 40));
    w->resize(w->size().boundedTo(area.size() - bordi));
    const QSize fuori = w->size() + bordi;
    QPoint posto = centra ? area.center() - QPoint(fuori.width() / 2, fuori.height() / 2) : w->pos();
    posto.setX(std::max(area.left(), std::min(posto.x(), area.right() + 1 - fuori.width())));
    posto.setY(std::max(area.top(), std::min(posto.y(), area.bottom() + 1 - fuori.height())));
    w->move(posto);
}

// F1 opens the topic of the innermost window around the control that has the key: a window of
// the main window answers with its own topic, not with the main window's.
class FiltroF1 : public QObject
{
protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() != QEvent::KeyPress || static_cast<QKeyEvent *>(e)->key() != Qt::Key_F1
            || static_cast<QKeyEvent *>(e)->modifiers() != Qt::NoModifier || !o->isWidgetType())
            return false;
        for (auto *w = static_cast<QWidget *>(o); w; w = w->parentWidget())
            if (w->property(proprieta).isValid()) {
                Guida::apri(Guida::argomento(w));
                return true;
            }
        return false;
    }
};

} // namespace

void Guida::apri(int argomento)
{
    ultimo = argomento;
    QTextBrowser *p = creaFinestra();
    const QString risorsa = QStringLiteral(":/help/%1.html").arg(argomento);
    if (QFile::exists(risorsa))
        p->setSource(QUrl(QStringLiteral("qrc") + risorsa));
    else
        p->setHtml(QStringLiteral("<h2>Guida di Rotondario</h2><p>Per l'argomento %1 la guida non ha "
                                  "ancora una pagina. Consultare la <a href=\"qrc:/help/220.html\">"
                                  "pagina della finestra principale</a>.</p>").arg(argomento));
    dentroLoSchermo(contenitore, !contenitore->isVisible() && !contenitore->testAttribute(Qt::WA_Moved));
    contenitore->show();
    contenitore->raise();
    contenitore->activateWindow();
}

int Guida::ultimoArgomento() { return ultimo; }

QTextBrowser *Guida::finestra() { return pagina; }

void Guida::installa(QWidget *finestra, int argomento)
{
    impostaArgomento(finestra, argomento);
    static FiltroF1 *filtro = nullptr;
    if (!filtro) {
        filtro = new FiltroF1;
        filtro->setParent(qApp);
        qApp->installEventFilter(filtro);
    }
}

void Guida::impostaArgomento(QWidget *finestra, int argomento)
{
    finestra->setProperty(proprieta, argomento);
}

int Guida::argomento(const QWidget *finestra) { return finestra->property(proprieta).toInt(); }

void Guida::pulsante(QWidget *finestra, int argomento)
{
    impostaArgomento(finestra, argomento);
    apri(argomento);
}

} // namespace piattaforma
