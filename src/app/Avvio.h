#pragma once
#include <QString>
#include <functional>

class INIZIO;

// Starts the program on `cartellaProgramma`: on a first start creates the settings database and the
// demo archive, then shows the start window. False when the program cannot work (the settings
// database does not open): the user has been told and the program should end.
bool AvviaProgramma(const QString &cartellaProgramma);

// The start window while it is open (null after "PROCEDI" or before the start).
INIZIO *finestraIniziale();

// Closes the settings and archive connections (at the end of the program, before the database
// driver goes away).
void chiudiConnessioni();

// Closes every open file and window and ends the program. Tests replace the ending.
void terminaProgramma();
void impostaFineProgramma(std::function<void()> fine);   // empty restores QApplication::quit
