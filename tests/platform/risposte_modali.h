#pragma once
// Answers the real modal dialogs a test opens, from inside their own event loops, as a user would:
// each dialog that comes up gets the next answer in turn. Whatever an answer does (a failed ASSERT
// returns from it halfway), its dialog is closed once the answer ends, so that a test whose check
// fails goes on and fails instead of waiting for ever on a dialog nobody closes.
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>
#include <utility>
#include <vector>

class RisposteModali
{
public:
    using Risposta = std::function<void(QWidget *)>;

    explicit RisposteModali(Risposta prima = {})
    {
        m_guardia.setInterval(5);
        QObject::connect(&m_guardia, &QTimer::timeout, [this] { guarda(); });
        if (prima) *this << std::move(prima);
    }
    RisposteModali(const RisposteModali &) = delete;
    RisposteModali &operator=(const RisposteModali &) = delete;

    // One more answer, for the dialog after those already awaited.
    RisposteModali &operator<<(Risposta r)
    {
        m_coda.push_back(std::move(r));
        m_guardia.start();
        return *this;
    }
    // How many dialogs have been answered.
    int date() const { return m_date; }

private:
    void guarda()
    {
        QWidget *modale = QApplication::activeModalWidget();
        if (!modale || modale == m_ultimo || m_coda.empty()) return;
        // An answer may run an event loop of its own: no other answer starts meanwhile.
        m_guardia.stop();
        m_ultimo = modale;
        const Risposta r = std::move(m_coda.front());
        m_coda.pop_front();
        ++m_date;
        {
            const Chiudi chiudi{m_ultimo};
            r(modale);
        }
        if (!m_coda.empty()) m_guardia.start();
    }

    struct Chiudi
    {
        const QPointer<QWidget> &modale;
        ~Chiudi()
        {
            if (!modale || !modale->isVisible()) return;
            if (auto *d = qobject_cast<QDialog *>(modale.data())) d->reject();
            else modale->close();
        }
    };

    QTimer m_guardia;
    std::deque<Risposta> m_coda;
    QPointer<QWidget> m_ultimo;
    int m_date = 0;
};

// What the user saw of a box a dialog showed over itself to refuse an answer.
struct Rifiuto
{
    QString testo;
    QMessageBox::Icon icona = QMessageBox::NoIcon;
    bool sopraIlDialogo = false;    // the box's parent is the dialog
    bool dialogoVisibile = false;   // the dialog, while the box was shown
};

// Called just before a press in `dialogo` that may bring a box up: the box, if one comes, is read
// into `rifiuti` and closed by its OK from inside its own loop, so that the press returns. Nothing
// is read once the dialog is gone.
inline void leggiIlRifiuto(QWidget *dialogo, std::vector<Rifiuto> &rifiuti)
{
    QTimer::singleShot(0, dialogo, [dialogo, &rifiuti] {
        if (auto *avviso = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            rifiuti.push_back({avviso->text(), avviso->icon(), avviso->parentWidget() == dialogo, dialogo->isVisible()});
            avviso->button(QMessageBox::Ok)->click();
        }
    });
}
