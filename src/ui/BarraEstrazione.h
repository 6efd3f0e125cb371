#pragma once
// The draw bar: a horizontal scroll bar whose value is a draw index 1..NumeroEstrazioni, the label
// that shows the chosen draw, and the three small buttons that move it (last draw, by index, by
// date). Every window that works on one draw or on a range of draws owns one or more of these and
// gives only its own values: where the label's date comes from, whether the bar follows reloads,
// the lower bound of the index search, the kind of date prompt.
#include <QPushButton>
#include <QScrollBar>
#include <functional>
#include <optional>

class QLabel;

// Where a draw bar reads the date of the draw at its value.
enum class FonteData {
    Modello,   // the draw at that position of the model archive (IndiciArchivioModello)
    Diretta,   // the draw with that index
};

// The date prompt of a date-search button. With its title the search walks the model archive;
// without, it compares the draws directly.
enum class RicercaData { ConTitolo, SenzaTitolo };

// An answer to an index prompt read as a whole number: the text must be a number as a whole
// (blanks around it allowed), taken to the nearest whole number with halves to the even one, and
// fit in 16 bits. Anything else (empty, letters, "12abc", 40000) gives nothing.
std::optional<int> indiceDaRisposta(const QString &risposta);

// "1234 05/03/1996": the value, one blank and the date of the draw at that value.
QString testoEstrazione(int valore, FonteData fonte);

class BarraEstrazione : public QScrollBar
{
    Q_OBJECT
public:
    // Minimum 1, small change 1, large change 25; maximum and value at 1 until the window's load
    // step sets them.
    explicit BarraEstrazione(QWidget *parent = nullptr);

    // What the change steps do besides storing the value (each is optional).
    void setFonteData(FonteData f) { m_fonte = f; }
    FonteData fonteData() const { return m_fonte; }
    // A bar that follows the maximum takes NumeroEstrazioni as its maximum at each change, so that
    // it reaches the draws a reload added (or stops at the new last draw after a deletion).
    void setSegueMassimo(bool s) { m_segueMassimo = s; }
    // The window variable that holds the bar's value (the window's current or reference draw).
    void setVariabile(int *v) { m_variabile = v; }
    // One label showing "index date" from the date source...
    void setEtichetta(QLabel *l) { m_etichetta = l; }
    // ...or the window's own writer of its labels, called with the value.
    void setScrittoreEtichetta(std::function<void(int)> f) { m_scrittore = std::move(f); }
    // The window's own steps, run last on every change.
    void setPassiFinestra(std::function<void(int)> f) { m_passiFinestra = std::move(f); }

    // The change steps: maximum (when following), window variable, label, window steps. They run
    // by themselves whenever the value changes; a window runs them directly when it wants the
    // draw shown again without a change of value.
    void cambia();

    // Moves the bar to the last draw, raising a maximum that lags behind NumeroEstrazioni.
    void vaiUltima();
    // Moves the bar to `indice` when it lies in limiteInferiore..NumeroEstrazioni (raising a
    // lagging maximum first); returns whether it did.
    bool vaiA(int indice, int limiteInferiore = 1);
    // Asks "Inserire il n° indice dell'archivio modello." and moves the bar to the answer when it
    // lies in limiteInferiore..NumeroEstrazioni; any other answer changes nothing, silently.
    void cercaPerIndice(int limiteInferiore);
    // Asks "Data ?" and moves the bar to the first draw whose date text equals the answer exactly;
    // without one it says "Data non trovata".
    void cercaPerData(RicercaData variante);
    // The first position 1..NumeroEstrazioni whose date equals `data` exactly (0 when none).
    static int trovaData(const QString &data, FonteData fonte);

private:
    FonteData m_fonte = FonteData::Modello;
    bool m_segueMassimo = false;
    int *m_variabile = nullptr;
    QLabel *m_etichetta = nullptr;
    std::function<void(int)> m_scrittore;
    std::function<void(int)> m_passiFinestra;
};

// The three buttons beside a bar. Each acts on its own bar; the window gives the tooltip (none
// unless the window has one) and, for the searches, the lower bound or the prompt variant.
class VaiUltimaEstrazione : public QPushButton
{
    Q_OBJECT
public:
    VaiUltimaEstrazione(BarraEstrazione *barra, QWidget *parent = nullptr);
    void premi() { m_barra->vaiUltima(); }

private:
    BarraEstrazione *m_barra;
};

class CercaEstrazionePerIndice : public QPushButton
{
    Q_OBJECT
public:
    CercaEstrazionePerIndice(BarraEstrazione *barra, int limiteInferiore, QWidget *parent = nullptr);
    void premi() { m_barra->cercaPerIndice(m_limite); }
    int limiteInferiore() const { return m_limite; }

private:
    BarraEstrazione *m_barra;
    int m_limite;
};

class CercaEstrazionePerData : public QPushButton
{
    Q_OBJECT
public:
    CercaEstrazionePerData(BarraEstrazione *barra, RicercaData variante, QWidget *parent = nullptr);
    void premi() { m_barra->cercaPerData(m_variante); }

private:
    BarraEstrazione *m_barra;
    RicercaData m_variante;
};
