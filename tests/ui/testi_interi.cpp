#include "testi_interi.h"
#include "platform/Grid.h"
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFontMetrics>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTableView>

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

// The pixels column `c` has on screen: its width, or more for a last column stretched to the edge.
int larghezzaColonna(const Grid *g, int c, int ultima)
{
    const int l = pixel(g->colWidth(c));
    if (c != ultima || !g->extendLastCol()) return l;
    return std::max(l, g->view()->horizontalHeader()->sectionSize(c));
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
    const int f = g->view()->frameWidth();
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

// The text a closed drop-down list shows is drawn in its edit field, a pixel in from each side.
void controllaElenco(const QComboBox *e, QStringList &out)
{
    QStyleOptionComboBox o;
    o.initFrom(e);
    o.editable = e->isEditable();
    o.frame = e->hasFrame();
    o.subControls = QStyle::SC_All;
    const int c_e = e->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, e).width() - 2;
    const QFontMetrics fm(e->font());
    int tagliate = 0, largo = -1, serveLargo = 0;
    for (int i = 0; i < e->count(); ++i) {
        const int serve = fm.horizontalAdvance(e->itemText(i));
        if (serve <= c_e) continue;
        ++tagliate;
        if (serve > serveLargo) largo = i, serveLargo = serve;
    }
    if (tagliate > 0)
        out << riga(e, e->itemText(largo), serveLargo, c_e) +
                   QStringLiteral(" (entry %1; %2 entries cut)").arg(largo).arg(tagliate);
}

// Grids lay themselves out when control returns to the event loop.
void aggiorna()
{
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

} // namespace

QStringList testiTagliati(QWidget *finestra, int righe)
{
    aggiorna();
    QStringList out;
    for (QWidget *w : finestra->findChildren<QWidget *>()) {
        if (nascosto(w, finestra)) continue;
        if (auto *g = qobject_cast<Grid *>(w)) {
            controllaGriglia(g, righe, out);
            continue;
        }
        if (auto *e = qobject_cast<QComboBox *>(w)) {
            controllaElenco(e, out);
            continue;
        }
        if (auto *l = qobject_cast<QLabel *>(w)) {
            const QString t = l->text();
            if (t.isEmpty() || l->wordWrap() || Qt::mightBeRichText(t)) continue;
            const QFontMetrics fm(l->font());
            int serve = 0;
            for (const QString &parte : t.split('\n')) serve = std::max(serve, fm.horizontalAdvance(parte));
            const int c_e = l->contentsRect().width() - 2 * l->margin();
            if (serve > c_e) out << riga(l, t, serve, c_e);
            const int alto = fm.height() * int(t.count('\n') + 1);
            if (alto > l->contentsRect().height() + 2) out << riga(l, t, alto, l->contentsRect().height()) + " (height)";
            continue;
        }
        if (auto *b = qobject_cast<QAbstractButton *>(w)) {
            const QString t = b->text().remove('&');
            if (t.isEmpty()) continue;
            const QFontMetrics fm(b->font());
            int serve = 0;
            for (const QString &parte : t.split('\n')) serve = std::max(serve, fm.horizontalAdvance(parte));
            if (qobject_cast<QCheckBox *>(b) || qobject_cast<QRadioButton *>(b)) {
                const QStyle *s = b->style();
                serve += s->pixelMetric(qobject_cast<QCheckBox *>(b) ? QStyle::PM_IndicatorWidth
                                                                     : QStyle::PM_ExclusiveIndicatorWidth,
                                        nullptr, b) +
                         s->pixelMetric(qobject_cast<QCheckBox *>(b) ? QStyle::PM_CheckBoxLabelSpacing
                                                                     : QStyle::PM_RadioButtonLabelSpacing,
                                        nullptr, b);
            } else {
                serve += 4;   // the button's frame
            }
            if (serve > b->width()) out << riga(b, t, serve, b->width());
            if (fm.height() > b->height()) out << riga(b, t, fm.height(), b->height()) + " (height)";
        }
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
