#include "platform/Guida.h"

#include <QFile>
#include <QPointer>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>

namespace {

const char *proprieta = "argomentoGuida";
int ultimo = 0;
QPointer<QWidget> contenitore;
QPointer<QTextBrowser> pagina;

QTextBrowser *creaFinestra()
{
    if (pagina)
        return pagina;
    // A window of its own, beside the program's: it never keeps the program from ending.
    auto *w = new QWidget(nullptr, Qt::Window);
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
    contenitore->show();
    contenitore->raise();
    contenitore->activateWindow();
}

int Guida::ultimoArgomento() { return ultimo; }

QTextBrowser *Guida::finestra() { return pagina; }

void Guida::installa(QWidget *finestra, int argomento)
{
    impostaArgomento(finestra, argomento);
    auto *f1 = new QShortcut(QKeySequence(Qt::Key_F1), finestra);
    f1->setObjectName(QStringLiteral("GuidaF1"));
    f1->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(f1, &QShortcut::activated, finestra,
                     [finestra] { Guida::apri(Guida::argomento(finestra)); });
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
