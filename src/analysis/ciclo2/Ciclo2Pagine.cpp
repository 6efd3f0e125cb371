// The buttons of the page "Formazioni classiche", laid out with the window, connected here; each
// page connects its other controls itself and holds its handlers: Ciclo2Classi.cpp ("Formazioni
// classiche"), Ciclo2Ambetti.cpp ("Serie e ambetti"), Ciclo2Ambate.cpp ("Ambate + abbinamenti").
#include "analysis/ciclo2/Ciclo2.h"
#include <QPushButton>
#include <initializer_list>
#include <utility>

void Ciclo2::collegaAltrePagine()
{
    for (auto [b, h] : std::initializer_list<std::pair<QPushButton *, void (Ciclo2::*)()>>{
             {Command3, &Ciclo2::Command3_Click},   {Command19, &Ciclo2::Command19_Click},
             {Command20, &Ciclo2::Command20_Click}, {Command29, &Ciclo2::Command29_Click},
             {Command13, &Ciclo2::Command13_Click}, {Command48, &Ciclo2::Command48_Click},
             {Command46, &Ciclo2::Command46_Click}, {Command49, &Ciclo2::Command49_Click},
             {Command50, &Ciclo2::Command50_Click}, {Command47, &Ciclo2::Command47_Click},
         })
        connect(b, &QPushButton::clicked, this, h);
    collegaFormazioniClassiche();
    collegaSerieEAmbetti();
    collegaAmbateEAbbinamenti();
}
