#include "GridDelegate.h"

#include "GridModel.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QHash>
#include <QKeyEvent>
#include <QPainter>
#include <QStaticText>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <vector>

namespace piattaforma {

namespace {

// Marks a list editor on which Enter has been pressed.
const char *const kChiusoDaInvio = "chiusoDaInvio";

const QColor kLines(192, 192, 192);        // between ordinary cells
const QColor kFixedShadow(128, 128, 128);  // bottom and right edge of a fixed cell
const QColor kFixedLight(255, 255, 255);   // top and left edge of a fixed cell

// The cells' texts laid out once for the screen, by font: grids repaint the same few numbers over
// and over, and laying a text out costs several times more than drawing it. The store starts afresh
// when it grows past a few thousand texts (a long list scrolled through), and empties as the
// application ends, before the fonts go.
struct LaidOutText
{
    QStaticText text;
    QSizeF size;   // as drawText() aligns it: the advance of the line and the font's height
};

class LaidOutTexts
{
public:
    static LaidOutTexts &instance()
    {
        static LaidOutTexts *texts = [] {
            qAddPostRoutine([] { instance().m_fonts.clear(); });
            return new LaidOutTexts;
        }();
        return *texts;
    }

    const LaidOutText &get(const QFont &font, const QString &text)
    {
        if (m_count >= kMaxTexts) {
            m_fonts.clear();
            m_count = 0;
        }
        auto f = std::find_if(m_fonts.begin(), m_fonts.end(), [&](const OfFont &o) { return o.font == font; });
        if (f == m_fonts.end())
            f = m_fonts.insert(m_fonts.end(), OfFont{font, {}});
        auto t = f->texts.find(text);
        if (t == f->texts.end()) {
            LaidOutText laid{QStaticText(text), {}};
            laid.text.setTextFormat(Qt::PlainText);
            laid.text.prepare(QTransform(), font);
            const QFontMetricsF metrics(font);
            laid.size = QSizeF(metrics.horizontalAdvance(text), metrics.height());
            t = f->texts.insert(text, laid);
            ++m_count;
        }
        return *t;
    }

private:
    static constexpr int kMaxTexts = 4096;
    struct OfFont
    {
        QFont font;
        QHash<QString, LaidOutText> texts;
    };
    std::vector<OfFont> m_fonts;
    int m_count = 0;
};

// One line of text in `box` where drawText() puts it, from its laid-out form.
void drawLaidOut(QPainter &p, const QRect &box, Qt::Alignment align, const QFont &font, const QString &text)
{
    const LaidOutText &laid = LaidOutTexts::instance().get(font, text);
    const QSizeF size = laid.size;
    qreal x = box.x();
    if (align & Qt::AlignRight)
        x += box.width() - size.width();
    else if (align & Qt::AlignHCenter)
        x += (box.width() - size.width()) / 2;
    const QPointF at(x, box.y() + (box.height() - size.height()) / 2);
    if (size.width() <= box.width() && size.height() <= box.height()) {
        p.drawStaticText(at, laid.text);
        return;
    }
    p.save();   // a text too big for its box is cut at the box, as drawText cuts it
    p.setClipRect(box, Qt::IntersectClip);
    p.drawStaticText(at, laid.text);
    p.restore();
}

bool singleLine(const QString &text)
{
    for (QChar ch : text)
        if (ch.unicode() < 32)
            return false;
    return true;
}

} // namespace

GridDelegate::GridDelegate(const GridModel &model, const GridCurrent &current, QObject *parent)
    : QStyledItemDelegate(parent), m_model(model), m_current(current)
{
}

void GridDelegate::paintCell(QPainter &p, const QRect &rect, const GridModel &m, int r, int c, bool focusFrame,
                             double pixelsPerPoint, bool highlight)
{
    // On screen everything drawn here stays inside the cell and sets the pen and font it needs, so
    // the painter is neither saved nor clipped for each cell, and the lines are one-pixel fills (the
    // very pixels of the lines, at a fraction of their cost). A printed cell is clipped and its
    // lines are lines, at the printer's scale.
    // A cell with no pixel of its own (a column of no width, a merged range of hidden columns) draws
    // nothing: its edges and its text would land on its neighbours.
    if (rect.isEmpty())
        return;
    const bool printing = pixelsPerPoint > 0;
    if (printing) {
        p.save();
        p.setClipRect(rect, Qt::IntersectClip);
    }
    p.fillRect(rect, highlight ? QApplication::palette().color(QPalette::Highlight)
                               : GridModel::toQColor(m.backColor(r, c)));

    const QRect inner = rect.adjusted(0, 0, -1, -1);   // the last pixel row and column are the lines
    if (const int percent = m.barPercent(r, c); percent > 0) {
        QRect bar = inner;
        bar.setWidth(inner.width() * percent / 100);
        p.fillRect(bar, GridModel::toQColor(m.barColor(r, c)));
    }

    // A text is cut at its box, and a box with no room (a cell a few pixels wide) shows none of it:
    // a clip to a box of negative width would take the box's mirror image, outside the cell.
    const QRect box = inner.adjusted(2, 0, -2, 0);
    const QString text = box.isEmpty() ? QString() : m.text(r, c);
    if (!text.isEmpty()) {
        QFont font = m.cellFont(r, c);
        if (printing)
            font.setPixelSize(std::max(1, int(std::lround(font.pointSizeF() * pixelsPerPoint))));
        p.setFont(font);
        p.setPen(highlight ? QApplication::palette().color(QPalette::HighlightedText)
                           : GridModel::toQColor(m.foreColor(r, c)));
        const Qt::Alignment align = m.cellAlignment(r, c);
        // The printer scales its fonts, and a text with breaks or tabs is made one line by drawText,
        // which keeps it inside the box.
        if (printing || !singleLine(text))
            p.drawText(box, int(align) | Qt::TextSingleLine, text);
        else
            drawLaidOut(p, box, align, font, text);
    }

    const auto line = [&](const QPoint &from, const QPoint &to, const QColor &color) {
        if (printing) {
            p.setPen(color);
            p.drawLine(from, to);
        } else {
            p.fillRect(QRect(from, to), color);
        }
    };
    if (m.isFixed(r, c)) {
        line(rect.topLeft(), rect.topRight(), kFixedLight);
        line(rect.topLeft(), rect.bottomLeft(), kFixedLight);
        line(rect.topRight(), rect.bottomRight(), kFixedShadow);
        line(rect.bottomLeft(), rect.bottomRight(), kFixedShadow);
    } else if (m.gridLines()) {
        line(rect.topRight(), rect.bottomRight(), kLines);
        line(rect.bottomLeft(), rect.bottomRight(), kLines);
    }

    if (const QRect frame = rect.adjusted(1, 1, -3, -3); focusFrame && frame.isValid()) {
        QPen pen(Qt::black);
        pen.setStyle(Qt::DotLine);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawRect(frame);
    }
    if (printing)
        p.restore();
}

void GridDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const int r = index.row(), c = index.column();
    const bool current = r == m_current.row && c == m_current.col;
    const bool focus = m_current.focus && current;
    const bool highlight = current && m_current.highlightAlways && !m_model.isFixed(r, c);
    paintCell(*painter, option.rect, m_model, r, c, focus, 0, highlight);
}

QWidget *GridDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &index) const
{
    const QString list = m_model.colComboList(index.column());
    QWidget *editor = nullptr;
    if (!list.isEmpty()) {
        // "|a|b|c": a list the user may also type into; "a|b|c": a choice from the list only.
        QStringList items = list.split(u'|');
        const bool typing = list.startsWith(u'|');
        if (typing)
            items.removeFirst();
        auto *combo = new QComboBox(parent);
        combo->setEditable(typing);
        combo->addItems(items);
        // A choice commits the list and closes it, unless Enter chose it: that key commits and
        // closes the editor by a step of its own, queued, which would find it closed already.
        connect(combo, &QComboBox::activated, this, [this, combo] {
            if (combo->property(kChiusoDaInvio).toBool())
                return;
            emit const_cast<GridDelegate *>(this)->commitData(combo);
            emit const_cast<GridDelegate *>(this)->closeEditor(combo);
        });
        // The list drops down once the editor is in place, unless it was closed in between or
        // the user is typing into it.
        if (!typing || !m_current.editByTyping)
            QTimer::singleShot(0, combo, [combo] {
                if (combo->isVisible())
                    combo->showPopup();
            });
        editor = combo;
    } else {
        auto *line = new QLineEdit(parent);
        line->setFrame(false);
        editor = line;
    }
    editor->setFont(m_model.cellFont(index.row(), index.column()));
    return editor;
}

bool GridDelegate::eventFilter(QObject *editor, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && qobject_cast<QComboBox *>(editor)) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            editor->setProperty(kChiusoDaInvio, true);
    }
    return QStyledItemDelegate::eventFilter(editor, event);
}

void GridDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    const QString text = index.data(Qt::EditRole).toString();
    if (auto *combo = qobject_cast<QComboBox *>(editor)) {
        // The list's current entry is the cell's own. An editable list whose text differs from its
        // current entry takes the entry of that text as chosen when its line loses the focus, and
        // opening the popup takes the focus: the choice would close the editor at once.
        combo->setCurrentIndex(combo->findText(text, Qt::MatchExactly));
        if (combo->isEditable())
            combo->setEditText(text);
    } else if (auto *line = qobject_cast<QLineEdit *>(editor)) {
        line->setText(text);
    }
}

void GridDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    QString text;
    if (auto *combo = qobject_cast<QComboBox *>(editor)) {
        if (!combo->isEditable() && combo->currentIndex() < 0)   // nothing chosen keeps the old text
            return;
        text = combo->currentText();
    } else if (auto *line = qobject_cast<QLineEdit *>(editor)) {
        text = line->text();
    } else {
        return;
    }
    bool cancel = false;
    emit const_cast<GridDelegate *>(this)->validateEdit(index.row(), index.column(), text, cancel);
    if (!cancel)
        model->setData(index, text);
}

void GridDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option, const QModelIndex &) const
{
    editor->setGeometry(option.rect.adjusted(0, 0, -1, -1));
}

} // namespace piattaforma
