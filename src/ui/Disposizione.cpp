#include "ui/Disposizione.h"
#include <QApplication>
#include <QHash>
#include <QCheckBox>
#include <QComboBox>
#include <qdrawutil.h>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>
#include <QTabWidget>

using namespace piattaforma;

QFont carattereProgramma()
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPointSizeF(8);
    f.setStyleHint(QFont::SansSerif);
    return f;
}

void impostaCarattereProgramma()
{
    QApplication::setFont(carattereProgramma());
}

QWidget *posaWidget(QWidget *w, QWidget *padre, const char *nome, int x, int y, int l, int a)
{
    w->setParent(padre);
    if (nome) w->setObjectName(QString::fromLatin1(nome));
    if (l > 0 && a > 0)
        w->setGeometry(px(x), px(y), px(l), px(a));
    else {
        w->move(px(x), px(y));
        w->adjustSize();
    }
    return w;
}

Grid *griglia(QWidget *padre, const char *nome, int x, int y, int l, int a, int righe, int colonne,
              int fisseR, int fisseC, const QString &formato, int minimo, int massimo)
{
    Grid *g = posa(new Grid, padre, nome, x, y, l, a);
    g->setRows(righe);
    g->setCols(colonne);
    g->setFixedRows(fisseR);
    g->setFixedCols(fisseC);
    if (!formato.isEmpty()) g->setFormatString(formato);
    g->setColWidthMin(minimo);
    g->setColWidthMax(massimo);
    return g;
}

void centraColonne(Grid *g)
{
    for (int c = 0; c < g->cols(); ++c) g->setColAlignment(c, GridAlignment::Center);
}

void striscia(Grid *g, int celle, int larghezza)
{
    g->setFixedRows(0);
    g->setFixedCols(0);
    g->setRows(1);
    g->setCols(celle);
    g->setScrollBars(GridScrollBars::None);
    for (int c = 0; c < celle; ++c) g->setColWidth(c, larghezza);
    centraColonne(g);
}

void inGrassetto(Grid *g)
{
    g->setFontBold(true);
    for (int r = 0; r < g->fixedRows(); ++r)
        for (int c = 0; c < g->cols(); ++c)
            g->setColWidth(c, std::max(g->colWidth(c), g->textWidth(g->textMatrix(r, c), true)));
}

void colonnePer(Grid *g, int c1, int c2, const QString &piuLargo)
{
    const int l = g->textWidth(piuLargo, g->fontBold());
    for (int c = c1; c <= std::max(c1, c2); ++c) g->setColWidth(c, std::max(g->colWidth(c), l));
}

QLabel *etichetta(QWidget *padre, const char *nome, const QString &testo, int x, int y, int l, int a)
{
    return posa(new QLabel(testo), padre, nome, x, y, l, a);
}

QPushButton *pulsante(QWidget *padre, const char *nome, const QString &testo, int x, int y, int l,
                      int a)
{
    return posa(new QPushButton(testo), padre, nome, x, y, l, a);
}

namespace {

// Decoding a picture costs more than everything else a small button does when it is built, and a
// window shows the same few dozens; the icons share the decoded images. The cache goes with the
// application, before the pictures' own memory does.
template <class Chiave>
QHash<Chiave, QIcon> &iconeCaricate()
{
    static QHash<Chiave, QIcon> *icone = [] {
        auto *h = new QHash<Chiave, QIcon>;
        qAddPostRoutine([] { iconeCaricate<Chiave>().clear(); });
        return h;
    }();
    return *icone;
}

} // namespace

QIcon iconaStandard(QStyle::StandardPixmap immagine)
{
    QHash<int, QIcon> &icone = iconeCaricate<int>();
    auto it = icone.constFind(int(immagine));
    if (it == icone.constEnd()) it = icone.insert(int(immagine), QApplication::style()->standardIcon(immagine));
    return *it;
}

QIcon iconaRisorsa(const QString &percorso)
{
    QHash<QString, QIcon> &icone = iconeCaricate<QString>();
    auto it = icone.constFind(percorso);
    if (it == icone.constEnd()) it = icone.insert(percorso, QIcon(percorso));
    return *it;
}

QIcon iconaTema(const QString &nome, QStyle::StandardPixmap riserva)
{
    QHash<QString, QIcon> &icone = iconeCaricate<QString>();
    const QString chiave = QStringLiteral("tema:") + nome;   // never a resource path
    auto it = icone.constFind(chiave);
    if (it == icone.constEnd()) it = icone.insert(chiave, QIcon::fromTheme(nome, iconaStandard(riserva)));
    return *it;
}

QPushButton *figura(QWidget *padre, const char *nome, QStyle::StandardPixmap immagine,
                    const QString &suggerimento, int x, int y, int l, int a)
{
    QPushButton *b = pulsante(padre, nome, QString(), x, y, l, a);
    b->setIcon(iconaStandard(immagine));
    b->setToolTip(suggerimento);
    return b;
}

namespace {

// The toolkit's own group box draws its caption above the frame; this one draws the line through the
// middle of the caption, a few pixels in from the left edge, as the window was designed.
class Cornice : public QGroupBox
{
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        const QFontMetrics fm(font());
        qDrawShadeRect(&p, rect().adjusted(0, fm.height() / 2, 0, 0), palette(), true, 1, 0);
        if (title().isEmpty()) return;
        const QRect testo(RientroTitolo, 0, fm.horizontalAdvance(title()) + 4, fm.height());
        p.fillRect(testo, palette().window());
        p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
        p.drawText(testo.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, title());
    }

private:
    static constexpr int RientroTitolo = 6;
};

} // namespace

QGroupBox *cornice(QWidget *padre, const char *nome, const QString &titolo, int x, int y, int l, int a)
{
    return posa(new Cornice(titolo), padre, nome, x, y, l, a);
}

QCheckBox *casella(QWidget *padre, const char *nome, const QString &testo, int x, int y, bool spunta,
                   int l, int a)
{
    QCheckBox *c = posa(new QCheckBox(testo), padre, nome, x, y, l, a);
    c->setChecked(spunta);
    return c;
}

QComboBox *elenco(QWidget *padre, const char *nome, int x, int y, int l, int a)
{
    return posa(new QComboBox, padre, nome, x, y, l, a);
}

QTabWidget *schede(QWidget *padre, const char *nome, int x, int y, int l, int a,
                   const QStringList &titoli)
{
    QTabWidget *t = posa(new QTabWidget, padre, nome, x, y, l, a);
    for (const QString &titolo : titoli) t->addTab(new QWidget, titolo);
    return t;
}

QWidget *pagina(QTabWidget *schede, int indice)
{
    return schede->widget(indice);
}

void linguetteUguali(QTabWidget *schede)
{
    // In document mode the tab bar spans the whole control, and expanding tabs share it evenly.
    schede->setDocumentMode(true);
    schede->tabBar()->setExpanding(true);
}

void aggiungiScheda(QTabWidget *schede, QWidget *pagina, const QString &titolo)
{
    schede->addTab(pagina, titolo);
}

void sullaLinguetta(QTabWidget *schede, int indice, QWidget *w)
{
    w->raise();
    w->setVisible(schede->currentIndex() == indice);
    QObject::connect(schede, &QTabWidget::currentChanged, w,
                     [w, indice](int corrente) { w->setVisible(corrente == indice); });
}

namespace {

// The tab control of schedeSovrapposte(): after every layout of its own, the pages are spread over
// the whole control and the tabs put back at their place over the pages' top strip.
class SchedeSovrapposte : public QTabWidget
{
public:
    explicit SchedeSovrapposte(int xLinguette) : m_x(px(xLinguette)) {}

protected:
    bool event(QEvent *e) override
    {
        const bool r = QTabWidget::event(e);
        if (e->type() == QEvent::LayoutRequest) disponi();
        return r;
    }
    void resizeEvent(QResizeEvent *e) override
    {
        QTabWidget::resizeEvent(e);
        disponi();
    }
    void showEvent(QShowEvent *e) override
    {
        QTabWidget::showEvent(e);
        disponi();
    }
    void changeEvent(QEvent *e) override
    {
        QTabWidget::changeEvent(e);
        disponi();
    }
    void tabInserted(int indice) override
    {
        QTabWidget::tabInserted(indice);
        disponi();
    }
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        QStyleOptionTabWidgetFrame opzioni;
        initStyleOption(&opzioni);
        opzioni.rect = rect();
        style()->drawPrimitive(QStyle::PE_FrameTabWidget, &opzioni, &p, this);
    }

private:
    void disponi()
    {
        QTabBar *linguette = tabBar();
        const QSize s = linguette->sizeHint();
        linguette->setGeometry(m_x, 0, std::min(s.width(), std::max(0, width() - m_x)), s.height());
        if (auto *pile = findChild<QStackedWidget *>(QString(), Qt::FindDirectChildrenOnly))
            pile->setGeometry(rect());
        linguette->raise();
    }

    int m_x;
};

} // namespace

QTabWidget *schedeSovrapposte(QWidget *padre, const char *nome, int x, int y, int l, int a,
                              int xLinguette)
{
    return posa(new SchedeSovrapposte(xLinguette), padre, nome, x, y, l, a);
}

void grassetto(QWidget *w, bool si)
{
    QFont f = w->font();
    f.setBold(si);
    w->setFont(f);
}
