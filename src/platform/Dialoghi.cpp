#include "platform/Dialoghi.h"

#include "platform/FileProtetti.h"
#include "platform/PostoFile.h"
#include "platform/ScritturaFile.h"
#include "platform/Servizi.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QInputDialog>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QTimer>
#include <QTreeView>
#include <algorithm>
#include <sys/stat.h>

namespace piattaforma {

namespace {

QString titoloMostrato(const QString &titolo)
{
    return titolo.isEmpty() ? QStringLiteral("Rotondario") : titolo;
}

QMessageBox::Icon iconaQt(IconaMessaggio icona)
{
    switch (icona) {
    case IconaMessaggio::Informazione: return QMessageBox::Information;
    case IconaMessaggio::Esclamazione: return QMessageBox::Warning;
    case IconaMessaggio::Critico: return QMessageBox::Critical;
    case IconaMessaggio::Domanda: return QMessageBox::Question;
    case IconaMessaggio::Nessuna: break;
    }
    return QMessageBox::NoIcon;
}

// The window manager writes a box's title in a font of its own, unknown here, beside the box's icon
// and its buttons: a box is at least as wide as its title in the program's font, bold and a quarter
// wider (title bar fonts are larger than the program's), and those.
constexpr int MargineBarraTitolo = 120;

int larghezzaPerIlTitolo(const QWidget &box)
{
    QFont f = QApplication::font();
    f.setBold(true);
    const int larghezza = QFontMetrics(f).horizontalAdvance(box.windowTitle()) * 5 / 4 + MargineBarraTitolo;
    const QScreen *schermo = box.screen();
    return schermo ? std::min(larghezza, schermo->availableGeometry().width()) : larghezza;
}

// Inside its margins: the box sizes itself to its layout.
int internoPerIlTitolo(const QWidget &box)
{
    const QMargins m = box.layout() ? box.layout()->contentsMargins() : QMargins();
    return larghezzaPerIlTitolo(box) - m.left() - m.right();
}

// A message box keeps its width from its layout: an empty item that wide lies across its last row.
void allargaPerIlTitolo(QMessageBox &box)
{
    if (auto *griglia = qobject_cast<QGridLayout *>(box.layout()))
        griglia->addItem(new QSpacerItem(internoPerIlTitolo(box), 0), griglia->rowCount() - 1, 0, 1,
                         griglia->columnCount());
}

// The file list of the file dialogs in Italian whatever the system's language, and only there: sizes
// with the decimal comma, dates as the program writes them, with the time; the types by the file's
// extension, as a folder or "File MDB".
class ElencoFileItaliano : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex &indice, int ruolo) const override
    {
        const auto *file = qobject_cast<const QFileSystemModel *>(sourceModel());
        const int colonna = indice.column();
        if (ruolo != Qt::DisplayRole || !file || (colonna != 1 && colonna != 3))
            return QIdentityProxyModel::data(indice, ruolo);
        const QModelIndex origine = mapToSource(indice);
        const QLocale italiano(QLocale::Italian, QLocale::Italy);
        if (colonna == 3)
            return italiano.toString(file->lastModified(origine), QStringLiteral("dd/MM/yyyy HH:mm"));
        return file->isDir(origine) ? QString() : italiano.formattedDataSize(file->size(origine));
    }
};

class TipiItaliani : public QFileIconProvider
{
public:
    QString type(const QFileInfo &info) const override
    {
        if (info.isDir())
            return QStringLiteral("Cartella");
        return info.suffix().isEmpty() ? QStringLiteral("File") : QStringLiteral("File ") + info.suffix().toUpper();
    }
};

// The columns of a file list, fitted to what they show and to the list's width.
class ColonneDelleCartelle : public QObject
{
public:
    explicit ColonneDelleCartelle(QTreeView *vista) : QObject(vista), m_vista(vista)
    {
        m_adatta.setSingleShot(true);
        m_adatta.setInterval(0);
        connect(&m_adatta, &QTimer::timeout, this, &ColonneDelleCartelle::adatta);
        // The names take what the other columns leave, not the last column.
        vista->header()->setStretchLastSection(false);
        // A column the user sizes by hand keeps the width given it.
        connect(vista->header(), &QHeaderView::sectionResized, this, [this](int colonna) {
            if (!m_adattando) m_aMano.insert(colonna);
        });
        vista->viewport()->installEventFilter(this);
    }

    void richiedi() { m_adatta.start(); }

protected:
    // The list's width changes when the dialog is resized and when the vertical scroll bar comes or goes.
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Resize) richiedi();
        return QObject::eventFilter(o, e);
    }

private:
    // Sizes, types and dates as wide as their widest text; the names as wide as the room the list
    // has left, which long names share (shown shortened in the middle) rather than push the other
    // columns out of sight. Only when that room falls below a few letters do the columns run past
    // the list, behind a horizontal scroll bar.
    void adatta()
    {
        QHeaderView *testata = m_vista->header();
        const QAbstractItemView *elenco = m_vista;   // the contents' width is public there
        m_adattando = true;
        int altre = 0;
        for (int c = 1; c < testata->count(); ++c) {
            if (testata->isSectionHidden(c)) continue;
            int larghezza = std::max(elenco->sizeHintForColumn(c), testata->sectionSizeHint(c));
            if (m_aMano.contains(c)) larghezza = std::max(larghezza, testata->sectionSize(c));
            testata->resizeSection(c, larghezza);
            altre += larghezza;
        }
        if (!m_aMano.contains(0)) {
            const int minimo = std::max(testata->sectionSizeHint(0), 12 * m_vista->fontMetrics().averageCharWidth());
            testata->resizeSection(0, std::max(m_vista->viewport()->width() - altre, minimo));
        }
        m_adattando = false;
    }

    QTreeView *m_vista;
    QTimer m_adatta;
    QSet<int> m_aMano;
    bool m_adattando = false;
};

// The dialog wide enough for names of some forty letters beside their sizes, types and dates, inside
// the screen and in the middle of the window it opens over; the places on the side as wide as their
// names; the detail view's columns inside the list (ColonneDelleCartelle). A folder's names come
// first and its sizes, types and dates after them, in batches, from a thread of the model's: the
// columns are fitted again after each batch.
void testiInteri(QFileDialog &box)
{
    if (auto *luoghi = box.findChild<QListView *>(QStringLiteral("sidebar")))
        luoghi->setMinimumWidth(luoghi->sizeHintForColumn(0) + 2 * luoghi->frameWidth() + 4);
    QSize dimensione = box.sizeHint().expandedTo(QSize(120 * box.fontMetrics().averageCharWidth(), 0));
    const QScreen *schermo = box.screen();
    if (schermo) dimensione = dimensione.boundedTo(schermo->availableGeometry().size() * 9 / 10);
    box.resize(dimensione);
    // Placed by its frame, which the window manager gives it as it gives the window's own (none
    // before the window first shows): the toolkit guesses one and places the dialog off the middle.
    if (const QWidget *sopra = box.parentWidget() ? box.parentWidget()->window() : nullptr) {
        const QSize cornice = sopra->frameGeometry().size() - sopra->size() + box.size();
        QRect posto(QPoint(), cornice);
        posto.moveCenter(sopra->frameGeometry().center());
        if (schermo) {
            const QRect area = schermo->availableGeometry();
            posto.moveLeft(std::max(area.left(), std::min(posto.left(), area.right() + 1 - posto.width())));
            posto.moveTop(std::max(area.top(), std::min(posto.top(), area.bottom() + 1 - posto.height())));
        }
        box.move(posto.topLeft());
    }
    auto *vista = box.findChild<QTreeView *>(QStringLiteral("treeView"));
    auto *file = box.findChild<QFileSystemModel *>();
    if (!vista || !file)
        return;
    auto *colonne = new ColonneDelleCartelle(vista);
    const auto richiedi = [colonne] { colonne->richiedi(); };
    QObject::connect(file, &QFileSystemModel::directoryLoaded, colonne, richiedi);
    QObject::connect(file, &QAbstractItemModel::dataChanged, colonne, richiedi);
    QObject::connect(file, &QAbstractItemModel::rowsInserted, colonne, richiedi);
    QObject::connect(file, &QAbstractItemModel::rowsRemoved, colonne, richiedi);
}

void inItaliano(QFileDialog &box)
{
    static TipiItaliani tipi;
    box.setLocale(QLocale(QLocale::Italian, QLocale::Italy));
    box.setIconProvider(&tipi);
    box.setProxyModel(new ElencoFileItaliano(&box));
    testiInteri(box);
}

// True, after `d` has told the user why, when `percorso` is refused as `o` asks. A file to be
// written gets the writer's whole check (ScritturaFile: no open database nor a file SQLite keeps
// beside one, nothing but a plain file, a name that leads where a file can be made, nothing the
// system would not let the user write); a file to be read only the first, as its reader refuses
// what is no plain file itself.
bool rifiutato(Dialoghi &d, QWidget *padre, const QString &percorso, const OpzioniFile &o, bool scrittura)
{
    if (!o.rifiutaFileNonUsabili) return false;
    QString motivo;
    if (scrittura) {
        motivo = rifiutoScrittura(percorso, o.databaseAmmesso);
    } else {
        const PostoFile scelto(percorso);
        if (const FileDiDatabase cosa = fileDiDatabase(scelto, o.databaseAmmesso); cosa != FileDiDatabase::Nessuno)
            motivo = messaggioDatabaseAperto(scelto, cosa);
    }
    if (motivo.isEmpty()) return false;
    d.messaggio(padre, motivo, QStringLiteral("Avviso"), IconaMessaggio::Esclamazione);
    return true;
}

// Whether `percorso` leads to a folder, which a file dialog opens when its name is typed.
bool cartella(const QString &percorso)
{
    const PostoFile posto(percorso);
    return posto.esiste() && S_ISDIR(posto.stato().st_mode);
}

// A file dialog that checks the file when the user accepts it: a refused name keeps the dialog
// open, over which the refusal is shown, so that the user types another one.
class DialogoFile : public QFileDialog
{
public:
    DialogoFile(QWidget *padre, const OpzioniFile &o) : QFileDialog(padre), m_opzioni(o) {}

    void accept() override
    {
        // The names the dialog would hand back, the default extension added; a folder typed is
        // opened by the dialog itself.
        const QStringList scelti = selectedFiles();
        const bool salva = acceptMode() == QFileDialog::AcceptSave;
        if (!scelti.isEmpty() && !(salva && cartella(scelti.constFirst())) &&
            rifiutato(dialoghi(), this, scelti.constFirst(), m_opzioni, salva))
            return;
        QFileDialog::accept();
    }

private:
    OpzioniFile m_opzioni;
};

// The real dialogs, with Italian buttons whatever translations the system has.
class DialoghiQt : public Dialoghi
{
public:
    void messaggio(QWidget *padre, const QString &testo, const QString &titolo,
                   IconaMessaggio icona) override
    {
        QMessageBox box(iconaQt(icona), titoloMostrato(titolo), testo, QMessageBox::Ok, padre);
        box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
        allargaPerIlTitolo(box);
        box.exec();
    }

    bool domanda(QWidget *padre, const QString &testo, const QString &titolo, IconaMessaggio icona,
                 RispostaPredefinita predefinita) override
    {
        QMessageBox box(iconaQt(icona), titoloMostrato(titolo), testo,
                        QMessageBox::Yes | QMessageBox::No, padre);
        box.button(QMessageBox::Yes)->setText(QStringLiteral("Sì"));
        box.button(QMessageBox::No)->setText(QStringLiteral("No"));
        box.setDefaultButton(predefinita == RispostaPredefinita::No ? QMessageBox::No : QMessageBox::Yes);
        allargaPerIlTitolo(box);
        return box.exec() == QMessageBox::Yes;
    }

    std::optional<QString> input(QWidget *padre, const QString &prompt, const QString &titolo,
                                 const QString &predefinito) override
    {
        QInputDialog box(padre);
        box.setWindowTitle(titoloMostrato(titolo));
        box.setLabelText(prompt);
        box.setTextValue(predefinito);
        box.setOkButtonText(QStringLiteral("OK"));
        box.setCancelButtonText(QStringLiteral("Annulla"));
        if (auto *campo = box.findChild<QLineEdit *>())
            campo->setMinimumWidth(internoPerIlTitolo(box));
        if (box.exec() != QDialog::Accepted)
            return std::nullopt;
        return box.textValue();
    }

    std::optional<QString> apriFile(QWidget *padre, const OpzioniFile &o) override
    {
        return file(padre, o, QFileDialog::AcceptOpen);
    }

    std::optional<QString> salvaFile(QWidget *padre, const OpzioniFile &o) override
    {
        return file(padre, o, QFileDialog::AcceptSave);
    }

private:
    static std::optional<QString> file(QWidget *padre, const OpzioniFile &o,
                                       QFileDialog::AcceptMode modo)
    {
        installaTraduzioniQt();
        DialogoFile box(padre, o);
        box.setOption(QFileDialog::DontUseNativeDialog);
        inItaliano(box);
        box.setOption(QFileDialog::DontConfirmOverwrite, !o.chiedeSostituzione);
        box.setAcceptMode(modo);
        box.setFileMode(modo == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                        : QFileDialog::AnyFile);
        box.setWindowTitle(o.titolo.isEmpty()
                               ? (modo == QFileDialog::AcceptOpen ? QStringLiteral("Apri")
                                                                  : QStringLiteral("Salva con nome"))
                               : o.titolo);
        if (!o.cartellaIniziale.isEmpty())
            box.setDirectory(o.cartellaIniziale);
        if (!o.filtro.isEmpty())
            box.setNameFilter(filtroQt(o.filtro));
        // A name like "*.mdb" is a pattern, already served by the filter, not a name to offer.
        if (!o.nomeFile.isEmpty() && !o.nomeFile.contains(QLatin1Char('*'))
            && !o.nomeFile.contains(QLatin1Char('?')))
            box.selectFile(o.nomeFile);
        if (!o.estensionePredefinita.isEmpty())
            box.setDefaultSuffix(o.estensionePredefinita);
        box.setLabelText(QFileDialog::LookIn, QStringLiteral("Cerca in:"));
        box.setLabelText(QFileDialog::FileName, QStringLiteral("Nome file:"));
        box.setLabelText(QFileDialog::FileType, QStringLiteral("Tipo file:"));
        box.setLabelText(QFileDialog::Accept, modo == QFileDialog::AcceptOpen
                                                  ? QStringLiteral("Apri")
                                                  : QStringLiteral("Salva"));
        box.setLabelText(QFileDialog::Reject, QStringLiteral("Annulla"));
        if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty())
            return std::nullopt;
        return box.selectedFiles().constFirst();
    }
};

Dialoghi *installati = nullptr;

// The next scripted answer, or the default when the script has run out.
template <typename T>
T prossima(std::deque<T> &coda, T predefinita)
{
    if (coda.empty())
        return predefinita;
    struct Togli { std::deque<T> &c; ~Togli() { c.pop_front(); } } togli{coda};
    return coda.front();
}

} // namespace

QString filtroQt(const QString &filtro)
{
    if (!filtro.contains(QLatin1Char('|')))
        return filtro;
    const QStringList parti = filtro.split(QLatin1Char('|'));
    QStringList filtri;
    for (int i = 0; i + 1 < parti.size(); i += 2) {
        const QString descrizione = parti[i].trimmed();
        const QString modelli = QString(parti[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' ')).trimmed();
        // "Testo (*.txt)|*.txt" already names its patterns.
        filtri << (descrizione.contains(QLatin1Char('(')) ? descrizione
                                                          : QStringLiteral("%1 (%2)").arg(descrizione, modelli));
    }
    return filtri.join(QStringLiteral(";;"));
}

Dialoghi &dialoghi()
{
    static DialoghiQt reali;
    return installati ? *installati : reali;
}

void impostaDialoghi(Dialoghi *d) { installati = d; }

bool fileLibero(QWidget *padre, const QString &percorso, const QString &ammesso)
{
    OpzioniFile o;
    o.databaseAmmesso = ammesso;
    return !rifiutato(dialoghi(), padre, percorso, o, true);
}

// ---------------------------------------------------------------------------------------------

void DialoghiProgrammati::messaggio(QWidget *, const QString &testo, const QString &titolo,
                                    IconaMessaggio icona)
{
    mostrati.push_back({QStringLiteral("messaggio"), titoloMostrato(titolo), testo, icona, {}, {}});
}

bool DialoghiProgrammati::domanda(QWidget *, const QString &testo, const QString &titolo,
                                  IconaMessaggio icona, RispostaPredefinita predefinita)
{
    const QString pulsante = predefinita == RispostaPredefinita::No ? QStringLiteral("No") : QStringLiteral("Sì");
    mostrati.push_back({QStringLiteral("domanda"), titoloMostrato(titolo), testo, icona, pulsante, {}});
    return prossima(risposteDomanda, true);
}

std::optional<QString> DialoghiProgrammati::input(QWidget *, const QString &prompt,
                                                  const QString &titolo, const QString &predefinito)
{
    mostrati.push_back({QStringLiteral("input"), titoloMostrato(titolo), prompt,
                        IconaMessaggio::Nessuna, predefinito, {}});
    return prossima(risposteInput, std::optional<QString>());
}

static std::optional<QString> rispostaFile(DialoghiProgrammati &d, const QString &tipo,
                                           const OpzioniFile &o)
{
    d.mostrati.push_back({tipo, o.titolo, o.filtro, IconaMessaggio::Nessuna, {}, o});
    for (;;) {
        const std::optional<QString> scelto = prossima(d.risposteFile, std::optional<QString>());
        if (!scelto || !rifiutato(d, nullptr, *scelto, o, tipo == QLatin1String("salva"))) return scelto;
    }
}

std::optional<QString> DialoghiProgrammati::apriFile(QWidget *, const OpzioniFile &o)
{
    return rispostaFile(*this, QStringLiteral("apri"), o);
}

std::optional<QString> DialoghiProgrammati::salvaFile(QWidget *, const OpzioniFile &o)
{
    return rispostaFile(*this, QStringLiteral("salva"), o);
}

} // namespace piattaforma
