#include "testi_interi.h"
#include "LetturaGriglia.h"
#include "inchiostro.h"
#include "platform/Grid.h"
#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegion>
#include <QSet>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTableView>
#include <QToolButton>
#include <functional>
#include <optional>

using namespace piattaforma;

namespace {

QString riga(const QWidget *w, const QString &testo, int serve, int c_e)
{
    return QStringLiteral("%1: '%2' %3 > %4 px").arg(w->objectName(), testo).arg(serve).arg(c_e);
}

// Hidden on purpose (by the window) rather than on a tab page not shown.
bool nascosto(const QWidget *w, const QWidget *finestra)
{
    for (const QWidget *p = w; p && p != finestra; p = p->parentWidget())
        if (p->isHidden() && !p->parentWidget()->inherits("QStackedWidget")) return true;
    return false;
}

int pixel(int twips) { return (twips + 7) / 15; }

// A cell draws its text inside its lines (the last pixel column) and a margin of 2 px each side.
constexpr int BordoCella = 5;

// The pane of a grid's cells as the user has it (made, its fixed cells left where they stand, for a
// grid not shown yet).
const QTableView *celle(const Grid *g)
{
    g->topRow();
    return panoCelle(g);
}

// The pixels column `c` has on screen: its width, or more for a last column stretched to the edge.
int larghezzaColonna(const Grid *g, int c, int ultima)
{
    const int l = pixel(g->colWidth(c));
    if (c != ultima || !g->extendLastCol()) return l;
    return std::max(l, celle(g)->horizontalHeader()->sectionSize(c));
}

// Widths of texts in the fonts of one grid, measured once each: a big grid repeats a few texts.
class Misure
{
public:
    int larghezza(const QFont &f, const QString &t)
    {
        QHash<QString, int> &m = m_cache[f.key()];
        auto it = m.constFind(t);
        if (it == m.constEnd()) it = m.insert(t, QFontMetrics(f).horizontalAdvance(t));
        return *it;
    }

private:
    QHash<QString, QHash<QString, int>> m_cache;
};

// The room of a grid's cells: inside the frame of its pane, scroll bars included.
QRect dentroCornice(const Grid *g)
{
    const int f = celle(g)->frameWidth();
    return g->rect().adjusted(f, f, -f, -f);
}

int spessoreBarra(const Grid *g) { return g->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, g); }

// The scroll bars a grid shows for its cells: the sums of its columns and rows against its room,
// each bar taking room from the other direction, as the grid's pane lays them out.
BarreGriglia barre(const Grid *g)
{
    BarreGriglia b{g->rows(), g->cols(), false, false};
    int largo = 0, alto = 0;
    for (int c = 0; c < g->cols(); ++c)
        if (!g->colHidden(c)) largo += pixel(g->colWidth(c));
    for (int r = 0; r < g->rows(); ++r)
        if (!g->rowHidden(r)) alto += pixel(g->rowHeight(r));
    b.largo = largo;
    b.alto = alto;
    const QRect dentro = dentroCornice(g);
    const int spessore = spessoreBarra(g);
    const bool puoO = g->scrollBars() == GridScrollBars::Horizontal || g->scrollBars() == GridScrollBars::Both;
    const bool puoV = g->scrollBars() == GridScrollBars::Vertical || g->scrollBars() == GridScrollBars::Both;
    b.orizzontale = puoO && largo > dentro.width();
    b.verticale = puoV && alto > dentro.height();
    if (b.orizzontale && puoV) b.verticale = alto > dentro.height() - spessore;
    if (b.verticale && puoO) b.orizzontale = largo > dentro.width() - spessore;
    return b;
}

// The columns of one grid reported one by one; the others are counted.
constexpr int ColonneNominate = 12;

// A column of a grid: the widest of its cut texts and how many cells cut it.
struct Taglio
{
    QString testo;
    int serve = 0, c_e = 0, riga = 0, celle = 0;
};

// How much of each column (or row) is in view. A grid that scrolls that way shows each one whole in
// turn; one that cannot shows of each the part that lies inside its room.
std::vector<int> partiInVista(const std::vector<int> &misure, const std::vector<bool> &nascoste, int spazio,
                              bool scorre)
{
    std::vector<int> v(misure.size());
    int inizio = 0;
    for (size_t i = 0; i < misure.size(); ++i) {
        if (nascoste[i]) continue;
        v[i] = scorre ? misure[i] : std::clamp(spazio - inizio, 0, misure[i]);
        inizio += misure[i];
    }
    return v;
}

// One line for the columns (or rows) of a grid that stand mostly out of a room that does not scroll.
void fuoriVista(const Grid *g, const std::vector<int> &misure, const std::vector<bool> &nascoste,
                const std::vector<int> &inVista, const char *cosa, QStringList &out)
{
    int fuori = 0, primo = -1;
    for (size_t i = 0; i < misure.size(); ++i)
        if (!nascoste[i] && misure[i] > 0 && inVista[i] < misure[i] / 2 && fuori++ == 0) primo = int(i);
    if (fuori > 0)
        out << QStringLiteral("%1: %2 %3 out of view, from %4").arg(g->objectName()).arg(fuori).arg(cosa).arg(primo);
}

void controllaGriglia(const Grid *g, int righe, QStringList &out)
{
    const GridModel *m = g->model();
    const int colonne = g->cols(), tutte = g->rows();
    int ultima = -1;
    for (int c = 0; c < colonne; ++c)
        if (!g->colHidden(c)) ultima = c;
    std::vector<int> larghe(size_t(std::max(0, colonne))), alte(size_t(std::max(0, tutte)));
    std::vector<bool> colNascoste(larghe.size()), righeNascoste(alte.size());
    for (int c = 0; c < colonne; ++c) {
        larghe[size_t(c)] = larghezzaColonna(g, c, ultima);
        colNascoste[size_t(c)] = g->colHidden(c);
    }
    for (int r = 0; r < tutte; ++r) {
        alte[size_t(r)] = pixel(g->rowHeight(r));
        righeNascoste[size_t(r)] = g->rowHidden(r);
    }
    const BarreGriglia b = barre(g);
    const QRect dentro = dentroCornice(g);
    const bool scorreO = g->scrollBars() == GridScrollBars::Horizontal || g->scrollBars() == GridScrollBars::Both;
    const bool scorreV = g->scrollBars() == GridScrollBars::Vertical || g->scrollBars() == GridScrollBars::Both;
    const std::vector<int> vistaL =
        partiInVista(larghe, colNascoste, dentro.width() - (b.verticale ? spessoreBarra(g) : 0), scorreO);
    const std::vector<int> vistaA =
        partiInVista(alte, righeNascoste, dentro.height() - (b.orizzontale ? spessoreBarra(g) : 0), scorreV);
    fuoriVista(g, larghe, colNascoste, vistaL, "columns", out);
    fuoriVista(g, alte, righeNascoste, vistaA, "rows", out);

    Misure misure;
    std::vector<Taglio> tagli(larghe.size());
    int bassi = 0, primoBasso = -1;
    const int fine = std::min(tutte, g->fixedRows() + righe);
    for (int r = 0; r < fine; ++r) {
        if (g->rowHidden(r)) continue;
        for (int c = 0; c < colonne; ++c) {
            if (g->colHidden(c)) continue;
            const QString t = m->text(r, c).trimmed();
            if (t.isEmpty()) continue;
            // A merged range reads once, from its first cell, over the columns it spans.
            int c_e = vistaL[size_t(c)];
            if (const QRect unite = g->mergedRange(r, c); unite.width() > 1 || unite.height() > 1) {
                if (unite.left() != c || unite.top() != r) continue;
                c_e = 0;
                for (int k = unite.left(); k <= unite.right(); ++k) c_e += vistaL[size_t(k)];
            }
            const QFont font = m->cellFont(r, c);
            if (vistaA[size_t(r)] < QFontMetrics(font).height() && bassi++ == 0) primoBasso = r;
            const int serve = misure.larghezza(font, t) + BordoCella;
            if (serve <= c_e) continue;
            Taglio &tg = tagli[size_t(c)];
            if (tg.celle++ == 0 || serve - c_e > tg.serve - tg.c_e) tg = {t, serve, c_e, r, tg.celle};
        }
    }
    // A few columns by name; a wide grid's others in one line.
    int colonneTagliate = 0, celleTagliate = 0;
    for (int c = 0; c < int(tagli.size()); ++c) {
        const Taglio &tg = tagli[size_t(c)];
        if (tg.celle == 0) continue;
        if (++colonneTagliate <= ColonneNominate)
            out << riga(g, tg.testo, tg.serve, tg.c_e) +
                       QStringLiteral(" (row %1 col %2; %3 cells cut in the column)").arg(tg.riga).arg(c).arg(tg.celle);
        else
            celleTagliate += tg.celle;
    }
    if (colonneTagliate > ColonneNominate)
        out << QStringLiteral("%1: %2 more columns with %3 cells cut")
                   .arg(g->objectName()).arg(colonneTagliate - ColonneNominate).arg(celleTagliate);
    if (bassi > 0)
        out << QStringLiteral("%1: %2 cells cut at the bottom, from row %3").arg(g->objectName()).arg(bassi).arg(primoBasso);
}

// The part of `w`, in its own coordinates, that the window shows: its rect cut by each parent's,
// up to the window's own (a control that runs past its page or past the window is cut there).
// A tab page not shown is read as it would be shown: over the whole of its stack.
QRect inVista(const QWidget *w, const QWidget *finestra)
{
    const auto rettangolo = [](const QWidget *x) {
        const QWidget *pila = x->parentWidget();
        return qobject_cast<const QStackedWidget *>(pila) ? QRect(QPoint(), pila->size()) : x->rect();
    };
    QRect r = rettangolo(w);
    QPoint scostamento;
    for (const QWidget *p = w; p != finestra && p->parentWidget(); p = p->parentWidget()) {
        if (!qobject_cast<const QStackedWidget *>(p->parentWidget())) scostamento += p->pos();
        r &= rettangolo(p->parentWidget()).translated(-scostamento);
    }
    return r;
}

// A control that hides what lies under it where it stands: one with a background of its own, a
// grid or list, a push button, a box to type in, the tabs of a tab control.
bool opaco(const QWidget *w)
{
    return w->autoFillBackground() || qobject_cast<const Grid *>(w) || qobject_cast<const QAbstractScrollArea *>(w) ||
           qobject_cast<const QPushButton *>(w) || qobject_cast<const QToolButton *>(w) ||
           qobject_cast<const QComboBox *>(w) || qobject_cast<const QLineEdit *>(w) ||
           qobject_cast<const QAbstractSlider *>(w) || qobject_cast<const QTabBar *>(w) ||
           qobject_cast<const QProgressBar *>(w);
}

// `vista` (the part of `w` in view, in its own coordinates) less what the neighbours of `w` drawn over
// it (after it among its parent's children) and hiding what they stand on cover of it.
QRegion senzaVicini(const QWidget *w, const QRect &vista)
{
    QRegion r(vista);
    if (!w->parentWidget()) return r;
    const QObjectList &fratelli = w->parentWidget()->children();
    for (qsizetype i = fratelli.indexOf(const_cast<QWidget *>(w)) + 1; i < fratelli.size(); ++i) {
        auto *s = qobject_cast<const QWidget *>(fratelli[i]);
        if (!s || s->isWindow() || s->isHidden() || !opaco(s)) continue;
        r -= s->geometry().translated(-w->pos());
    }
    return r;
}

// A caption is read the way an eye reads it: by its ink (Inchiostro). The control is drawn twice with its text and
// without it, once as placed and once with room to spare around it; the pixels that change are the
// text's. A caption is whole when all the ink it has with room to spare lies, as placed, in the part
// of the control the window shows. Nothing here knows where a control puts its text.

// A size with room to spare around a control's text: wider and taller by even amounts, so that a
// text centred in it stands on the same pixel grid as in the control's own size. A control that
// paints a shaded face behind its text (a drop-down list) grows only in width: in another height its
// shading, and so the text's ink over it, would change.
QSize conSpazio(const QWidget *w, bool ancheInAltezza)
{
    const QSize s = w->size(), h = w->sizeHint().expandedTo(w->minimumSizeHint());
    const auto pari = [](int n) { return n + (n & 1); };
    return s + QSize(pari(std::max(s.width(), h.width()) + 100),
                     ancheInAltezza ? pari(std::max(s.height(), h.height()) + 20) : 0);
}

// The line for a caption whose ink the window does not show whole; nothing when it is whole. The
// text's ink is compared in sums: drawn alike, a whole text gives the same sum in both sizes. A
// wrapped text (`aCapo`) breaks its lines elsewhere with room to spare, and its words stand on other
// fractions of a pixel there: its sums agree to a part in a thousand, and its lines cannot be
// compared column by column.
std::optional<QString> inchiostroTagliato(const QWidget *w, const QString &testo, const Inchiostro &posto,
                                          const QRegion &vista, const Inchiostro &libero, bool aCapo = false)
{
    const Inchiostro::Misura visto = posto.in(vista), intero = libero.tutto();
    if (intero.somma == 0 || visto.somma >= intero.somma - (aCapo ? intero.somma / 1000 : 0)) return {};
    if (!aCapo && visto.colonne < intero.colonne) return riga(w, testo, intero.colonne, visto.colonne);
    if (!aCapo && visto.righe < intero.righe)
        return riga(w, testo, intero.righe, visto.righe) + QStringLiteral(" (height)");
    return riga(w, testo, int(intero.somma / 255), int(visto.somma / 255)) + QStringLiteral(" (ink)");
}

// Draws `w` as it is now, without and with its text, by `conTesto` (which leaves the text on).
Inchiostro disegna(QWidget *w, const std::function<void(bool)> &conTesto)
{
    conTesto(false);
    const QImage senza = w->grab().toImage();
    conTesto(true);
    return Inchiostro(w->grab().toImage(), senza);
}

// A label or button's caption, by its ink, as placed and with room to spare: the control is taken
// off its text and resized for a moment, and left as it was.
void controllaDidascalia(QWidget *w, const QString &testo, const QRegion &vista, QStringList &out,
                         const std::function<void(bool)> &conTesto, bool aCapo = false)
{
    const QSize posto = w->size();
    const Inchiostro comeSta = disegna(w, conTesto);
    w->resize(conSpazio(w, true));
    const Inchiostro libero = disegna(w, conTesto);
    w->resize(posto);
    if (const auto t = inchiostroTagliato(w, testo, comeSta, vista, libero, aCapo)) out << *t;
}

void controllaEtichetta(QLabel *l, const QRegion &vista, QStringList &out)
{
    const QString t = l->text();
    if (t.isEmpty() || !l->pixmap().isNull()) return;
    controllaDidascalia(l, t, vista, out, [l, t](bool si) { l->setText(si ? t : QString()); }, l->wordWrap());
}

// What a control of `w`'s palette and background leaves where nothing is drawn on it.
QImage fondo(const QWidget *w)
{
    QWidget vuoto;
    vuoto.setAttribute(Qt::WA_DontShowOnScreen);
    vuoto.setPalette(w->palette());
    vuoto.setBackgroundRole(w->backgroundRole());
    vuoto.setAutoFillBackground(w->autoFillBackground());
    vuoto.resize(w->size());
    return vuoto.grab().toImage();
}

// The mark of a check box or option button (its box or circle and the tick in it), read by its ink as
// a caption is: the control drawn without its caption against its bare background, as placed and
// with room to spare. The mark is whole when all its ink with room to spare is in view as placed.
void controllaSegno(QAbstractButton *b, const QRegion &vista, QStringList &out)
{
    const QString t = b->text();
    const auto segno = [b, t] {
        b->setText(QString());
        const QImage senzaDidascalia = b->grab().toImage();
        b->setText(t);
        return Inchiostro(senzaDidascalia, fondo(b));
    };
    const QSize posto = b->size();
    const Inchiostro comeSta = segno();
    b->resize(conSpazio(b, true));
    const Inchiostro libero = segno();
    b->resize(posto);
    const Inchiostro::Misura visto = comeSta.in(vista), intero = libero.tutto();
    if (intero.somma == 0 || visto.somma >= intero.somma) return;
    out << QStringLiteral("%1: the mark of '%2' %3 x %4 > %5 x %6 px")
               .arg(b->objectName(), t)
               .arg(intero.colonne).arg(intero.righe).arg(visto.colonne).arg(visto.righe);
}

void controllaCasella(QAbstractButton *b, const QRegion &vista, QStringList &out)
{
    const QString t = b->text();
    controllaDidascalia(b, t, vista, out, [b, t](bool si) { b->setText(si ? t : QString()); });
    controllaSegno(b, vista, out);
}

// A closed drop-down list draws its chosen entry: a list of the same kind, face, style and size,
// made here so that the window's own list keeps its choice, draws each entry in turn.
void controllaElenco(const QComboBox *e, const QRegion &vista, QStringList &out)
{
    if (e->count() == 0) return;
    QComboBox copia;
    copia.setAttribute(Qt::WA_DontShowOnScreen);
    copia.setStyle(e->style());
    copia.setFont(e->font());
    copia.setPalette(e->palette());
    copia.setEnabled(e->isEnabled());
    copia.setEditable(e->isEditable());
    copia.setFrame(e->hasFrame());
    copia.setIconSize(e->iconSize());
    copia.setLayoutDirection(e->layoutDirection());
    for (int i = 0; i < e->count(); ++i) copia.addItem(e->itemIcon(i), e->itemText(i));
    const auto voce = [&copia](int i) {
        return [&copia, i](bool si) {
            copia.setCurrentIndex(si ? i : -1);
            if (copia.isEditable()) copia.setEditText(si ? copia.itemText(i) : QString());
        };
    };
    const QSize posto = e->size(), largo = conSpazio(e, false);
    int tagliate = 0, primo = -1;
    QString primaRiga;
    QSet<QString> viste;
    for (int i = 0; i < copia.count(); ++i) {
        if (copia.itemText(i).isEmpty() || viste.contains(copia.itemText(i))) continue;
        viste.insert(copia.itemText(i));
        copia.resize(posto);
        const Inchiostro comeSta = disegna(&copia, voce(i));
        copia.resize(largo);
        const Inchiostro libero = disegna(&copia, voce(i));
        if (const auto t = inchiostroTagliato(e, copia.itemText(i), comeSta, vista, libero); t && tagliate++ == 0) {
            primo = i;
            primaRiga = *t;
        }
    }
    if (tagliate > 0) out << primaRiga + QStringLiteral(" (entry %1; %2 entries cut)").arg(primo).arg(tagliate);
}

// Widest line of a text in a font.
int larghezzaTesto(const QFontMetrics &fm, const QString &t)
{
    int serve = 0;
    for (const QString &parte : t.split('\n')) serve = std::max(serve, fm.horizontalAdvance(parte));
    return serve;
}

// A text of width `serve` drawn in `spazio` with `allineamento`: the room it has in view, or, when
// it is whole, nothing. The room reported is the part of `spazio` the window shows.
std::optional<int> tagliato(const QRect &spazio, const QRect &vista, int serve, Qt::Alignment allineamento)
{
    const QRect testo = QStyle::alignedRect(Qt::LeftToRight, allineamento & Qt::AlignHorizontal_Mask,
                                            QSize(serve, spazio.height()), spazio);
    const QRect visto = spazio & vista;
    if (serve <= spazio.width() && testo.left() >= visto.left() && testo.right() <= visto.right()) return {};
    return std::max(0, visto.width());
}

// A push button centres its caption inside its frame.
void controllaPulsante(const QAbstractButton *b, const QRect &vista, QStringList &out)
{
    const QString t = b->text().remove('&');
    const QFontMetrics fm(b->font());
    const int serve = larghezzaTesto(fm, t) + 4;   // the button's frame
    if (const auto c_e = tagliato(b->rect(), vista, serve, Qt::AlignHCenter)) out << riga(b, t, serve, *c_e);
    if (fm.height() > b->height()) out << riga(b, t, fm.height(), b->height()) + " (height)";
}

// A frame's caption stands on its top line, a few pixels in from the left edge.
void controllaCornice(const QGroupBox *g, const QRect &vista, QStringList &out)
{
    const int serve = g->fontMetrics().horizontalAdvance(g->title()) + 8;
    if (const auto c_e = tagliato(g->rect(), vista, serve, Qt::AlignLeft)) out << riga(g, g->title(), serve, *c_e);
}

// Every tab of a tab control shows its whole title.
void controllaLinguette(const QTabBar *b, const QRect &vista, QStringList &out)
{
    for (int i = 0; i < b->count(); ++i) {
        const QRect linguetta = b->tabRect(i);
        const int serve = b->fontMetrics().horizontalAdvance(QString(b->tabText(i)).remove('&')) +
                          b->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, b);
        if (serve > linguetta.width() || (linguetta & vista) != linguetta)
            out << QStringLiteral("%1: tab '%2' %3 > %4 px")
                       .arg(b->parentWidget() ? b->parentWidget()->objectName() : b->objectName(), b->tabText(i))
                       .arg(serve).arg((linguetta & vista).width());
    }
}

// Grids lay themselves out when control returns to the event loop.
void aggiorna()
{
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

} // namespace

QStringList testiTagliati(QWidget *finestra, int righe, const QStringList *griglie)
{
    aggiorna();
    QStringList out;
    for (QWidget *w : finestra->findChildren<QWidget *>()) {
        if (nascosto(w, finestra)) continue;
        if (auto *g = qobject_cast<Grid *>(w)) {
            if (!griglie || griglie->contains(g->objectName())) controllaGriglia(g, righe, out);
            continue;
        }
        // A grid's own parts (its pane, headers and editors) are the grid's.
        bool inGriglia = false;
        for (QWidget *p = w->parentWidget(); p && p != finestra && !inGriglia; p = p->parentWidget())
            inGriglia = qobject_cast<Grid *>(p);
        if (inGriglia) continue;
        const QRect vista = inVista(w, finestra);
        if (auto *e = qobject_cast<QComboBox *>(w))
            controllaElenco(e, senzaVicini(e, vista), out);
        else if (auto *l = qobject_cast<QLabel *>(w))
            controllaEtichetta(l, senzaVicini(l, vista), out);
        else if (auto *b = qobject_cast<QAbstractButton *>(w); b && !b->text().isEmpty()) {
            if (qobject_cast<QCheckBox *>(b) || qobject_cast<QRadioButton *>(b))
                controllaCasella(b, senzaVicini(b, vista), out);
            else
                controllaPulsante(b, vista, out);
        } else if (auto *c = qobject_cast<QGroupBox *>(w); c && !c->title().isEmpty())
            controllaCornice(c, vista, out);
        else if (auto *t = qobject_cast<QTabBar *>(w))
            controllaLinguette(t, vista, out);
    }
    return out;
}


BarreGriglie barreGriglie(QWidget *finestra)
{
    aggiorna();
    BarreGriglie out;
    for (const Grid *g : finestra->findChildren<Grid *>())
        if (!nascosto(g, finestra)) out.insert(g->objectName(), barre(g));
    return out;
}

QStringList barreComparse(const BarreGriglie &prima, QWidget *finestra)
{
    QStringList out;
    const BarreGriglie dopo = barreGriglie(finestra);
    for (auto it = dopo.cbegin(); it != dopo.cend(); ++it) {
        const auto p = prima.constFind(it.key());
        if (p == prima.cend()) continue;
        if (it->orizzontale && !p->orizzontale && it->colonne == p->colonne)
            out << it.key() + QStringLiteral(": a horizontal scroll bar");
        if (it->verticale && !p->verticale && it->righe == p->righe)
            out << it.key() + QStringLiteral(": a vertical scroll bar");
    }
    return out;
}

void scatta(QWidget *w, const QString &nome)
{
    const QString cartella = qEnvironmentVariable("ROT_SCATTI");
    if (cartella.isEmpty()) return;
    QDir().mkpath(cartella);
    aggiorna();
    w->grab().save(QDir(cartella).filePath(nome + QStringLiteral(".png")));
}
