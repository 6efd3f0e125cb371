#pragma once
// The main window under its former path, for the ambi-in-cycles selection alone, which still hands
// its numbers to the cycle module through the main window; it goes with that hand-over.
#include "app/Container.h"
