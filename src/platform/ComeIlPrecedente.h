#pragma once
// The file aside made what the file it is to replace is to everyone else, before a byte of it is
// written: its owner and group, its extended attributes (its access list among them) and the flags
// its owner gave it (chattr's), read from the very file checked at the name.
#include "platform/PostoFile.h"

namespace piattaforma {

struct Somiglianza
{
    enum Tipo {
        Fatta,         // the file aside is all the old file was to others
        NonConcessa,   // this user, or the file system, may not give it something the old file has,
                       // or the user may not read it: a rename would change the file for others
        Fallita,       // the system failed: `numero` (an errno) says how
        Sostituita,    // another file, or none, stands at the name since the check
    };
    Tipo tipo = Fatta;
    int numero = 0;
};

// Gives the file aside open at `fd` what the file at `posto` has; nothing is undone on the way out
// (the file aside goes whole where it is not used).
Somiglianza rendiComeIlPrecedente(int fd, const PostoFile &posto);

} // namespace piattaforma
