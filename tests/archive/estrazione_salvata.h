#pragma once
// A draw saved from the archive window as the user saves one, and what another program reads of
// the files afterwards.
#include "../altroprogramma/altro_programma.h"
#include "archive/archivio.h"
#include "platform/Servizi.h"
#include <QCalendarWidget>
#include <QDate>
#include <gtest/gtest.h>

// All 55 boxes of a draw, as the user copies them: 01 to 55 in order.
const char *const Estrazione55 =
    "01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30 "
    "31 32 33 34 35 36 37 38 39 40 41 42 43 44 45 46 47 48 49 50 51 52 53 54 55";

// Estrazione55 saved on `data`: the day picked in the calendar, "INCOLLA ESTRAZIONE" and "SALVA
// ESTRAZIONE" pressed; what the program says is left to the test.
inline void salva(class archivio &w, const QDate &data)
{
    w.MonthView1->setSelectedDate(data);
    piattaforma::Appunti::impostaTesto(Estrazione55);
    w.Command12_Click();
    w.Command8_Click();
}

// The rows of `sql` on `file`, as another program reads them; a failure of its own fails the test.
inline QStringList leggeLAltro(const QString &file, const QString &sql)
{
    const AltroProgramma lettura(file, sql);
    EXPECT_TRUE(lettura.riuscito) << file.toStdString() << ": " << lettura.errore.toStdString();
    return lettura.righe;
}
