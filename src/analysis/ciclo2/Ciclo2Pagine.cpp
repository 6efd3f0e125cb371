// The buttons of the pages "Formazioni classiche", "Serie e ambetti" and "Ambate + abbinamenti":
// laid out with the window and connected here; what each one does comes with its page.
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
             {Command4, &Ciclo2::Command4_Click},   {Command41, &Ciclo2::Command41_Click},
             {Command7, &Ciclo2::Command7_Click},   {Command30, &Ciclo2::Command30_Click},
             {Command9, &Ciclo2::Command9_Click},   {Command60, &Ciclo2::Command60_Click},
             {Command8, &Ciclo2::Command8_Click},   {Command22, &Ciclo2::Command22_Click},
             {Command27, &Ciclo2::Command27_Click}, {Command40, &Ciclo2::Command40_Click},
             {Command21, &Ciclo2::Command21_Click}, {Command14, &Ciclo2::Command14_Click},
             {Command25, &Ciclo2::Command25_Click}, {Command28, &Ciclo2::Command28_Click},
             {Command26, &Ciclo2::Command26_Click}, {Command24, &Ciclo2::Command24_Click},
         })
        connect(b, &QPushButton::clicked, this, h);
}

// ---- Page "Formazioni classiche" ----

void Ciclo2::Command3_Click() {}
void Ciclo2::Command19_Click() {}
void Ciclo2::Command20_Click() {}
void Ciclo2::Command29_Click() {}
void Ciclo2::Command13_Click() {}

void Ciclo2::Command48_Click() {}
void Ciclo2::Command46_Click() {}
void Ciclo2::Command49_Click() {}
void Ciclo2::Command50_Click() {}
void Ciclo2::Command47_Click() {}
void Ciclo2::Label19_Click() {}
void Ciclo2::Label20_Click() {}
void Ciclo2::Label21_Click() {}
void Ciclo2::Label22_Click() {}
void Ciclo2::Label23_Click() {}
void Ciclo2::Label24_Click() {}

// ---- Page "Serie e ambetti" ----

void Ciclo2::ConfiguraAMbetti() {}
void Ciclo2::Command4_Click() {}
void Ciclo2::Command30_Click() {}
void Ciclo2::Command9_Click() {}
void Ciclo2::Command60_Click() {}

void Ciclo2::Command41_Click() {}
void Ciclo2::Command7_Click() {}

// ---- Page "Ambate + abbinamenti" ----

void Ciclo2::Command8_Click() {}
void Ciclo2::Command22_Click() {}
void Ciclo2::Command21_Click() {}
void Ciclo2::Command14_Click() {}
void Ciclo2::Command25_Click() {}
void Ciclo2::Command28_Click() {}
void Ciclo2::Command26_Click() {}

void Ciclo2::Command27_Click() {}
void Ciclo2::Command24_Click() {}

void Ciclo2::Command40_Click() {}
