#include "platform/Dialoghi.h"

#include "platform/Servizi.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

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

// The real dialogs, with Italian buttons whatever translations the system has.
class DialoghiQt : public Dialoghi
{
public:
    void messaggio(QWidget *padre, const QString &testo, const QString &titolo,
                   IconaMessaggio icona) override
    {
        QMessageBox box(iconaQt(icona), titoloMostrato(titolo), testo, QMessageBox::Ok, padre);
        box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
        box.exec();
    }

    bool domanda(QWidget *padre, const QString &testo, const QString &titolo,
                 IconaMessaggio icona) override
    {
        QMessageBox box(iconaQt(icona), titoloMostrato(titolo), testo,
                        QMessageBox::Yes | QMessageBox::No, padre);
        box.button(QMessageBox::Yes)->setText(QStringLiteral("Sì"));
        box.button(QMessageBox::No)->setText(QStringLiteral("No"));
        box.setDefaultButton(QMessageBox::Yes);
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
        QFileDialog box(padre);
        box.setOption(QFileDialog::DontUseNativeDialog);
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

// ---------------------------------------------------------------------------------------------

void DialoghiProgrammati::messaggio(QWidget *, const QString &testo, const QString &titolo,
                                    IconaMessaggio icona)
{
    mostrati.push_back({QStringLiteral("messaggio"), titoloMostrato(titolo), testo, icona, {}, {}});
}

bool DialoghiProgrammati::domanda(QWidget *, const QString &testo, const QString &titolo,
                                  IconaMessaggio icona)
{
    mostrati.push_back({QStringLiteral("domanda"), titoloMostrato(titolo), testo, icona, {}, {}});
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
    return prossima(d.risposteFile, std::optional<QString>());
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
