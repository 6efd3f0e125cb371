#include "ui/Disposizione.h"
#include <QApplication>
#include <algorithm>
#include <QHash>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFontDatabase>
#include <qdrawutil.h>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QResource>
#include <QStackedWidget>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>

using namespace piattaforma;

namespace {

// The faces the program carries (fonts/, compiled in) and the family each file holds.
struct FacciaPortata
{
    const char *file, *famiglia;
};
constexpr FacciaPortata FaccePortate[] = {
    {":/fonts/LiberationSans-Regular.ttf", "Liberation Sans"},
    {":/fonts/LiberationSans-Bold.ttf", "Liberation Sans"},
    {":/fonts/LiberationMono-Regular.ttf", "Liberation Mono"},
    {":/fonts/DejaVuSans.ttf", "DejaVu Sans"},
    {":/fonts/DejaVuSans-Bold.ttf", "DejaVu Sans"},
};

// Some windows ask for a face by the name they were designed in, which few systems have: each name
// is drawn in the carried face of the same widths. The fixed-pitch lists take Liberation Mono, made
// to Courier New's widths; the grids of large numbers take DejaVu Sans, whose digits are as wide as
// Verdana's (0.636 of the size against 0.635; bold 0.696 against 0.710), so two of them still fill
// the cells they were drawn for.
constexpr std::pair<const char *, const char *> NomiRichiesti[] = {
    {"Courier New", "Liberation Mono"},
    {"Verdana", "DejaVu Sans"},
};

} // namespace

bool registraFaccia(const QString &file, const QString &famiglia)
{
    // A face compiled into the program is handed over where it lies, not copied: a face registered
    // by its file name would be read again, whole, each time a window first draws in it.
    QByteArray dati;
    const QResource risorsa(file);
    if (risorsa.isValid() && risorsa.compressionAlgorithm() == QResource::NoCompression)
        dati = QByteArray::fromRawData(reinterpret_cast<const char *>(risorsa.data()), qsizetype(risorsa.size()));
    else if (QFile f(file); f.open(QIODevice::ReadOnly))
        dati = f.readAll();
    const int id = dati.isEmpty() ? -1 : QFontDatabase::addApplicationFontFromData(dati);
    if (id >= 0 && QFontDatabase::applicationFontFamilies(id).contains(famiglia))
        return true;
    qWarning("Rotondario: il carattere %s (%s) non si registra: le finestre che lo usano prendono "
             "quello che il sistema mette al suo posto, e i loro testi possono non entrare",
             qPrintable(famiglia), qPrintable(file));
    return false;
}

QFont carattereProgramma()
{
    // The faces are the program's own, so that every window is drawn in the faces its layout was
    // measured in on any machine, whatever faces the system has (or lacks).
    [[maybe_unused]] static const bool registrate = [] {
        bool ok = true;
        for (const FacciaPortata &f : FaccePortate)
            ok = registraFaccia(QString::fromLatin1(f.file), QString::fromLatin1(f.famiglia)) && ok;
        for (const auto &[nome, faccia] : NomiRichiesti)
            QFont::insertSubstitution(QString::fromLatin1(nome), QString::fromLatin1(faccia));
        return ok;
    }();
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPointSizeF(8);
    f.setStyleHint(QFont::SansSerif);
    return f;
}

void impostaCarattereProgramma()
{
    QApplication::setFont(carattereProgramma());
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

void preparaFigure()
{
    static constexpr QStyle::StandardPixmap usate[] = {
        QStyle::SP_MessageBoxQuestion, QStyle::SP_DialogResetButton, QStyle::SP_ArrowRight,
        QStyle::SP_ArrowLeft, QStyle::SP_ArrowUp, QStyle::SP_ArrowDown, QStyle::SP_ArrowForward,
        QStyle::SP_MediaSkipForward, QStyle::SP_MediaSkipBackward, QStyle::SP_MediaSeekForward,
        QStyle::SP_MediaPlay, QStyle::SP_FileDialogDetailedView, QStyle::SP_FileDialogContentsView,
        QStyle::SP_FileDialogListView, QStyle::SP_DialogApplyButton, QStyle::SP_DialogDiscardButton,
        QStyle::SP_DialogSaveButton, QStyle::SP_BrowserReload, QStyle::SP_TrashIcon,
        QStyle::SP_MessageBoxWarning, QStyle::SP_ComputerIcon, QStyle::SP_CommandLink,
        QStyle::SP_TitleBarMaxButton, QStyle::SP_TitleBarNormalButton};
    const int lato = QApplication::style()->pixelMetric(QStyle::PM_ButtonIconSize);
    for (QStyle::StandardPixmap immagine : usate) iconaStandard(immagine).pixmap(lato);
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

namespace {

// The free pixels a caption keeps on each side of its text, and between a grown control and the
// next one beside it.
constexpr int AriaTesto = 1;
constexpr int SpazioTraControlli = 2;

int testoPiuLargo(const QFontMetrics &fm, const QString &testo)
{
    int l = 0;
    for (const QString &riga : testo.split(QLatin1Char('\n'))) l = std::max(l, fm.horizontalAdvance(riga));
    return l;
}

// The width `w` needs for its text whole, measured with the style's own geometry in the face the
// font is drawn with here; 0 for a control without a caption of its own lines.
int larghezzaPerIlTesto(const QWidget *w)
{
    if (auto *l = qobject_cast<const QLabel *>(w)) {
        const QString t = l->text();
        if (t.isEmpty() || l->wordWrap() || Qt::mightBeRichText(t) || !l->pixmap().isNull()) return 0;
        const QFontMetrics fm(l->font());
        int rientro = l->indent();
        if (rientro < 0) rientro = l->frameWidth() > 0 ? fm.horizontalAdvance(QLatin1Char('x')) / 2 : 0;
        return testoPiuLargo(fm, t) + 2 * l->margin() + rientro + l->width() - l->contentsRect().width() +
               2 * AriaTesto;
    }
    if (qobject_cast<const QCheckBox *>(w) || qobject_cast<const QRadioButton *>(w)) {
        auto *b = static_cast<const QAbstractButton *>(w);
        if (b->text().isEmpty()) return 0;
        QStyleOptionButton o;
        o.initFrom(b);
        o.text = b->text();
        o.icon = b->icon();
        o.iconSize = b->iconSize();
        // The caption is drawn in the style's contents rect, after the mark.
        const QRect testo = b->style()->subElementRect(qobject_cast<const QCheckBox *>(b) ? QStyle::SE_CheckBoxContents
                                                                                           : QStyle::SE_RadioButtonContents,
                                                       &o, b);
        return testo.left() + testoPiuLargo(b->fontMetrics(), QString(b->text()).remove(QLatin1Char('&'))) +
               b->width() - 1 - testo.right() + 2 * AriaTesto;
    }
    if (auto *e = qobject_cast<const QComboBox *>(w)) {
        int voce = 0;
        for (int i = 0; i < e->count(); ++i) voce = std::max(voce, e->fontMetrics().horizontalAdvance(e->itemText(i)));
        if (voce == 0) return 0;
        QStyleOptionComboBox o;
        o.initFrom(e);
        o.editable = e->isEditable();
        o.frame = e->hasFrame();
        o.subControls = QStyle::SC_All;
        // The chosen entry is drawn in the style's edit field, a pixel in from each side.
        const QRect campo = e->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, e);
        return voce + 2 * AriaTesto + e->width() - campo.width();
    }
    return 0;
}

// The width of the area `w` is placed in. A tab page takes it from its tab control, which may not
// have laid its pages out yet: the pages' area inside the control's frame, or the whole control
// for the pages of schedeSovrapposte().
int larghezzaDelPadre(const QWidget *w)
{
    const QWidget *padre = w->parentWidget();
    const QWidget *pila = qobject_cast<const QStackedWidget *>(padre->parentWidget());
    auto *schede = pila ? qobject_cast<const QTabWidget *>(pila->parentWidget()) : nullptr;
    if (!schede) {
        // A parent sized by its own parent's layout gets its width when it first shows: until then
        // only a fixed width is known, and the room to its right is taken as open.
        const QWidget *nonno = padre->parentWidget();
        if (nonno && nonno->layout() && nonno->layout()->indexOf(const_cast<QWidget *>(padre)) >= 0 &&
            padre->minimumWidth() != padre->maximumWidth())
            return QWIDGETSIZE_MAX;
        return padre->width();
    }
    if (dynamic_cast<const SchedeSovrapposte *>(schede)) return schede->width();
    QStyleOptionTabWidgetFrame o;
    o.initFrom(schede);
    o.shape = schede->tabBar()->shape();
    o.tabBarSize = schede->tabBar()->sizeHint();
    o.lineWidth = schede->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, schede);
    return schede->style()->subElementRect(QStyle::SE_TabWidgetTabContents, &o, schede).width();
}

// The free room of `w`'s parent beside the rows `sopra`..`sotto` of `r` (the rows a neighbour above
// or below only touches do not count): from the last control on the left of `r` to the next one on
// its right, a gap apart from each, inside the parent.
struct Spazio
{
    int inizio, fine;
};

Spazio spazioAccanto(const QWidget *w, const QRect &r, int sopra, int sotto)
{
    Spazio s{0, larghezzaDelPadre(w) - 1};
    for (const QObject *o : w->parentWidget()->children()) {
        auto *v = qobject_cast<const QWidget *>(o);
        if (!v || v == w || v->isWindow()) continue;
        const QRect g = v->geometry();
        if (g.bottom() < sopra || g.top() > sotto) continue;
        if (g.left() > r.left()) s.fine = std::min(s.fine, g.left() - SpazioTraControlli - 1);
        else if (g.right() < r.right()) s.inizio = std::max(s.inizio, g.right() + SpazioTraControlli + 1);
    }
    return s;
}

// `r` grows by `manca` pixels into `s`: first on the side given (`primaADestra`), then, where that
// side has no more room, on the other; a centred text (`alCentro`) grows both ways alike.
QRect allargato(QRect r, int manca, const Spazio &s, bool primaADestra, bool alCentro = false)
{
    const int destra = std::max(0, s.fine - r.right()), sinistra = std::max(0, r.left() - s.inizio);
    int aSinistra = 0, aDestra = 0;
    if (alCentro) {
        aSinistra = std::min(manca / 2, sinistra);
        aDestra = std::min(manca - aSinistra, destra);
        aSinistra = std::min(manca - aDestra, sinistra);
    } else if (primaADestra) {
        aDestra = std::min(manca, destra);
        aSinistra = std::min(manca - aDestra, sinistra);
    } else {
        aSinistra = std::min(manca, sinistra);
        aDestra = std::min(manca - aSinistra, destra);
    }
    return r.adjusted(-aSinistra, 0, aDestra, 0);
}

// `w` grows to `serve` pixels into the free room beside its line of text, first on the side its
// text runs to (to the right of a text aligned left, to the left of one aligned right, both ways for
// one centred), then, where that side has no more room, on the other, which moves its text; never
// over another control of its parent beside it, nor past the parent's edge. One placed past that
// edge, wholly or in part, is first brought back inside (a text aligned right or centred comes back
// into view with it, even one that needs no more room), and then grows.
void allarga(QWidget *w, int serve)
{
    if (serve <= 0 || !w->parentWidget()) return;
    const QRect posto = w->geometry();
    const int bordo = larghezzaDelPadre(w) - 1;
    QRect r = posto;
    r.setLeft(std::clamp(r.left(), 0, std::max(0, bordo)));
    r.setRight(std::max(r.left(), std::min(bordo, r.right())));
    const int alto = std::max(1, std::min(r.height(), w->fontMetrics().height()) - 2);
    const int sopra = r.center().y() - alto / 2;
    const Spazio s = spazioAccanto(w, r, sopra, sopra + alto - 1);
    // One that runs under its neighbour shows only up to it.
    r.setRight(std::max(r.left(), std::min(s.fine, r.right())));
    const int manca = serve - r.width();
    // One inside its parent stays as placed where it needs no more room or there is none to give.
    if (manca > 0) {
        Qt::Alignment allineamento = Qt::AlignLeft;
        if (auto *l = qobject_cast<const QLabel *>(w)) allineamento = l->alignment();
        const QRect cresciuto = allargato(r, manca, s, !(allineamento & (Qt::AlignRight | Qt::AlignHCenter)),
                                          bool(allineamento & Qt::AlignHCenter));
        if (cresciuto == r && posto.right() <= bordo) return;
        r = cresciuto;
    } else if (posto.right() <= bordo) {
        return;
    }
    w->setGeometry(r);
}

// A grid without scroll bars as wide as its shown columns and its frame: it grows to the left, its
// right edge where it was placed, and where a control on its left or the parent's edge stops it, to
// the right; never over a control beside it.
void allargaPerLeColonne(Grid *g)
{
    int largo = 2 * g->view()->frameWidth();
    for (int c = 0; c < g->cols(); ++c)
        if (!g->colHidden(c)) largo += px(g->colWidth(c));
    const int manca = largo - g->width();
    if (manca <= 0) return;
    QRect r = g->geometry();
    const Spazio s = g->parentWidget() ? spazioAccanto(g, r, r.top(), r.bottom())
                                       : Spazio{r.left() - manca, r.right()};
    g->setGeometry(allargato(r, manca, s, false));
}

// What the helper does to a control once its window is complete.
void misura(QWidget *w)
{
    if (auto *g = qobject_cast<Grid *>(w)) allargaPerLeColonne(g);
    else allarga(w, larghezzaPerIlTesto(w));
}

// A control is measured once its window is complete, when it is first polished (before it first
// shows, whatever tab page it is on): its neighbours are then all in place. One placed at its
// natural size was polished then; it is measured when its parent is.
constexpr const char *AlPadre = "testoInteroAlPadre";

class AllaPrimaMostra : public QObject
{
protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() != QEvent::Polish) return false;
        auto *w = static_cast<QWidget *>(o);
        w->removeEventFilter(this);
        for (QObject *figlio : w->children())
            if (figlio->property(AlPadre).toBool()) {
                figlio->setProperty(AlPadre, QVariant());
                misura(static_cast<QWidget *>(figlio));
            }
        if (w->property(DaMisurare).toBool()) {
            w->setProperty(DaMisurare, QVariant());
            misura(w);
        }
        return false;
    }

public:
    static constexpr const char *DaMisurare = "misuraAllaPrimaMostra";
};

// Measures `w` when its window is complete. True when that is still to come; false when `w` and its
// parent have shown already (or `w` has no parent to wait for).
bool allaPrimaMostra(QWidget *w)
{
    static QPointer<AllaPrimaMostra> filtro;
    if (!filtro) {
        filtro = new AllaPrimaMostra;
        filtro->setParent(qApp);
    }
    if (!w->testAttribute(Qt::WA_WState_Polished)) {
        w->setProperty(AllaPrimaMostra::DaMisurare, true);
        w->installEventFilter(filtro);
        return true;
    }
    QWidget *padre = w->parentWidget();
    if (padre && !padre->testAttribute(Qt::WA_WState_Polished)) {
        w->setProperty(AlPadre, true);
        padre->installEventFilter(filtro);
        return true;
    }
    return false;
}

void tieniIlTestoIntero(QWidget *w)
{
    if (qobject_cast<QLabel *>(w) || qobject_cast<QCheckBox *>(w) || qobject_cast<QRadioButton *>(w) ||
        qobject_cast<QComboBox *>(w))
        allaPrimaMostra(w);
}

} // namespace

void larghezzaDelleColonne(Grid *g)
{
    if (!allaPrimaMostra(g)) allargaPerLeColonne(g);
}

QWidget *posaWidget(QWidget *w, QWidget *padre, const char *nome, int x, int y, int l, int a)
{
    w->setParent(padre);
    if (nome) w->setObjectName(QString::fromLatin1(nome));
    if (l > 0 && a > 0)
        w->setGeometry(px(x), px(y), px(l), px(a));
    else {
        // The natural size keeps the same free pixels beside the caption as a designed one must.
        w->move(px(x), px(y));
        w->adjustSize();
        w->resize(std::max(w->width(), larghezzaPerIlTesto(w)), w->height());
    }
    tieniIlTestoIntero(w);
    return w;
}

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
