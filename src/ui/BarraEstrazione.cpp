/*
 * Implements the draw bar and its three buttons. A button press calls the bar's vaiUltima,
 * cercaPerIndice or cercaPerData, and each of these, when it has a valid index, ends in vaiA,
 * which raises a lagging maximum and sets the value. Every value change then runs cambia: it may
 * first follow NumeroEstrazioni, then writes the window variable, then the label (or the window's
 * writer), then runs the window's steps. Label dates and date searches read either the model
 * archive or the in-memory archive, as FonteData says.
 */
#include "ui/BarraEstrazione.h"
#include "core/Programma.h"
#include "platform/Dialoghi.h"
#include "ui/Disposizione.h"
#include <QLabel>
#include <QStyle>
#include <cmath>
#include <limits>

using namespace piattaforma;

// Example: " 12.5 " trims to "12.5", parses, and rounds to 12; "40000" parses but lies above
// 32767, so it gives nothing.
std::optional<int> indiceDaRisposta(const QString &risposta)
{
    const QString testo = risposta.trimmed();
    if (testo.isEmpty()) return std::nullopt;
    bool ok = false;
    const double valore = testo.toDouble(&ok);   // "." is the decimal separator
    // NaN must be stopped here, because every comparison with NaN is false and it would pass the
    // range check below.
    if (!ok || !std::isfinite(valore)) return std::nullopt;
    const double arrotondato = std::nearbyint(valore);   // halves to the even one
    if (arrotondato < std::numeric_limits<int16_t>::min() ||
        arrotondato > std::numeric_limits<int16_t>::max())
        return std::nullopt;
    return int(arrotondato);
}

// Modello asks the model archive for position `valore`; Diretta reads the date of draw `valore`
// from the in-memory archive.
static QString dataDa(int valore, FonteData fonte)
{
    return fonte == FonteData::Modello ? dataArchivioModello(valore) : archivioInMemoria().data(valore);
}

QString testoEstrazione(int valore, FonteData fonte)
{
    return QString::number(valore) + ' ' + dataDa(valore, fonte);
}

BarraEstrazione::BarraEstrazione(QWidget *parent) : QScrollBar(Qt::Horizontal, parent)
{
    setRange(1, 1);
    setSingleStep(1);
    setPageStep(25);
    setValue(1);
    // The connection is made after the setup above, so the first range and value run no change
    // steps before the window has set its variable, label and steps.
    connect(this, &QScrollBar::valueChanged, this, [this] { cambia(); });
}

void BarraEstrazione::cambia()
{
    if (m_segueMassimo) {
        // qMax keeps the range at 1..1 rather than 1..0 when there are no draws.
        const int massimo = qMax(1, NumeroEstrazioni());
        if (maximum() != massimo) {
            const int prima = value();
            // A lower maximum pulls the value down with it; the change that causes runs these
            // steps for the new value, so there is nothing left to do here.
            setMaximum(massimo);
            if (value() != prima) return;
        }
    }
    const int v = value();
    // The variable is stored first, so a writer or window step that reads it sees the new value.
    if (m_variabile) *m_variabile = v;
    // A writer set by the window replaces the single label; the label is written only when there
    // is no writer.
    if (m_scrittore)
        m_scrittore(v);
    else if (m_etichetta)
        m_etichetta->setText(testoEstrazione(v, m_fonte));
    if (m_passiFinestra) m_passiFinestra(v);
}

bool BarraEstrazione::vaiA(int indice, int limiteInferiore)
{
    const int n = NumeroEstrazioni();
    // With 500 draws and limiteInferiore 10, the values 5 and 501 give false and 10 gives true; an
    // index below 1 is refused even when the limit is 0 or less.
    if (indice < limiteInferiore || indice > n || indice < 1) return false;
    // Only raises the maximum, so after this step maximum ≥ n ≥ indice and setValue never clamps
    // the index.
    if (maximum() < n) setMaximum(n);
    setValue(indice);
    return true;
}

void BarraEstrazione::vaiUltima()
{
    // With no draws n is 0, vaiA refuses it, and the bar stays as it is.
    vaiA(NumeroEstrazioni());
}

void BarraEstrazione::cercaPerIndice(int limiteInferiore)
{
    const std::optional<QString> risposta = dialoghi().input(
        window(), QStringLiteral("Inserire il n° indice dell'archivio modello."),
        QStringLiteral("Scelta estrazione"), QString());
    // A cancelled prompt gives no answer and changes nothing.
    if (!risposta) return;
    if (const std::optional<int> indice = indiceDaRisposta(*risposta))
        vaiA(*indice, limiteInferiore);
}

int BarraEstrazione::trovaData(const QString &data, FonteData fonte)
{
    // A cancelled or empty answer names no draw, also where a date is missing.
    if (data.isEmpty()) return 0;
    const int n = NumeroEstrazioni();
    // The scan runs from position 1, so where dates repeat the lowest position wins; each call
    // makes one date lookup per draw.
    for (int i = 1; i <= n; ++i)
        if (dataDa(i, fonte) == data) return i;
    return 0;
}

void BarraEstrazione::cercaPerData(RicercaData variante)
{
    const bool conTitolo = variante == RicercaData::ConTitolo;
    const std::optional<QString> risposta =
        dialoghi().input(window(), QStringLiteral("Data ?"),
                         conTitolo ? QStringLiteral("Ricerca per data GG/MM/AAAA") : QString(),
                         QString());
    // A cancelled prompt becomes an empty string, which trovaData answers with 0, so cancelling
    // also shows "Data non trovata".
    const int i = trovaData(risposta.value_or(QString()),
                            conTitolo ? FonteData::Modello : FonteData::Diretta);
    if (i == 0) {
        dialoghi().messaggio(window(), QStringLiteral("Data non trovata"),
                             QStringLiteral("Cerca data"), IconaMessaggio::Informazione);
        return;
    }
    // trovaData returns only positions 1..n, so vaiA with its default limit accepts this one.
    vaiA(i);
}

// The small square buttons beside a bar carry a picture and no caption.
static void preparaPulsante(QPushButton *b, QStyle::StandardPixmap immagine)
{
    b->setIcon(iconaStandard(immagine));
    // With tab focus only, a click does not move the keyboard focus onto the button.
    b->setFocusPolicy(Qt::TabFocus);
}

VaiUltimaEstrazione::VaiUltimaEstrazione(BarraEstrazione *barra, QWidget *parent)
    : QPushButton(parent), m_barra(barra)
{
    preparaPulsante(this, QStyle::SP_MediaSkipForward);
    connect(this, &QPushButton::clicked, this, [this] { premi(); });
}

CercaEstrazionePerIndice::CercaEstrazionePerIndice(BarraEstrazione *barra, int limiteInferiore,
                                                   QWidget *parent)
    : QPushButton(parent), m_barra(barra), m_limite(limiteInferiore)
{
    preparaPulsante(this, QStyle::SP_FileDialogDetailedView);
    connect(this, &QPushButton::clicked, this, [this] { premi(); });
}

CercaEstrazionePerData::CercaEstrazionePerData(BarraEstrazione *barra, RicercaData variante,
                                               QWidget *parent)
    : QPushButton(parent), m_barra(barra), m_variante(variante)
{
    preparaPulsante(this, QStyle::SP_FileDialogContentsView);
    connect(this, &QPushButton::clicked, this, [this] { premi(); });
}
