#include "testi_interi.h"
#include "platform/Grid.h"
#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTableView>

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

void controllaGriglia(const Grid *g, QStringList &out)
{
    const QFontMetrics fm(g->model()->font());
    QFont grassetto = g->model()->font();
    grassetto.setBold(true);
    const QFontMetrics fmG(grassetto);
    for (int r = 0; r < g->fixedRows(); ++r)
        for (int c = 0; c < g->cols(); ++c) {
            if (g->colHidden(c)) continue;
            const QString t = g->textMatrix(r, c);
            if (t.trimmed().isEmpty()) continue;
            if (g->mergedRange(r, c).width() > 1) continue;   // a merged header spans its neighbours
            const int serve = (g->cellBold(r, c) ? fmG : fm).horizontalAdvance(t.trimmed()) + 2;
            const int c_e = (g->colWidth(c) + 7) / 15;
            if (serve > c_e) out << riga(g, t, serve, c_e) + QStringLiteral(" (row %1 col %2)").arg(r).arg(c);
        }
    if (g->scrollBars() == GridScrollBars::None || g->scrollBars() == GridScrollBars::Horizontal) {
        int alto = 0;
        for (int r = 0; r < g->rows(); ++r)
            if (!g->rowHidden(r)) alto += (g->rowHeight(r) + 7) / 15;
        const int c_e = g->contentsRect().height();
        if (alto > c_e + 1) out << riga(g, QStringLiteral("%1 rows").arg(g->rows()), alto, c_e);
    }
}

// Grids lay themselves out when control returns to the event loop.
void aggiorna()
{
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

} // namespace

QStringList testiTagliati(QWidget *finestra)
{
    aggiorna();
    QStringList out;
    for (QWidget *w : finestra->findChildren<QWidget *>()) {
        if (nascosto(w, finestra)) continue;
        if (auto *g = qobject_cast<Grid *>(w)) {
            controllaGriglia(g, out);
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

void scatta(QWidget *w, const QString &nome)
{
    const QString cartella = qEnvironmentVariable("ROT_SCATTI");
    if (cartella.isEmpty()) return;
    QDir().mkpath(cartella);
    aggiorna();
    w->grab().save(QDir(cartella).filePath(nome + QStringLiteral(".png")));
}
