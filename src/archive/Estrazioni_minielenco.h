#pragma once
// The one-draw viewer "Mini elenco": one draw of the archive in memory at a time, with its index,
// date and progressive numbers; numbers are marked by clicking them, to pick them out by eye.
#include <QWidget>
#include <array>

class BarraEstrazione;
class CercaEstrazionePerData;
class CercaEstrazionePerIndice;
namespace piattaforma { class Grid; }
class QLabel;
class QPushButton;
class VaiUltimaEstrazione;

class Estrazioni_minielenco : public QWidget
{
    Q_OBJECT
public:
    explicit Estrazioni_minielenco(QWidget *parent = nullptr);

    void Form_Load();
    void hs1_Change();
    void Command42_Click(int indice);   // 0: by index, 1: by date
    void Command56_Click();             // last draw
    void Fg3_Click();
    void Command81_Click();             // "Resetta colorazione"

    CercaEstrazionePerIndice *Command42_0 = nullptr;
    CercaEstrazionePerData *Command42_1 = nullptr;
    VaiUltimaEstrazione *Command56 = nullptr;
    QLabel *Label2 = nullptr, *Label1 = nullptr, *Label3 = nullptr;
    BarraEstrazione *hs1 = nullptr;
    piattaforma::Grid *Fg3 = nullptr;
    QPushButton *Command81 = nullptr;

private:
    void mostraEstrazione(int v);
};
