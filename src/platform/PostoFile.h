#pragma once
// Where a file name leads, found once as the system finds it when the name is opened: each part of
// the name looked at in the folder reached so far, which is held open, a link met on the way
// followed by the system's own rules (its target read from the link's own folder, "/" for an
// absolute one; "..", bind mounts as the system takes them; no more than the system's 40 links for
// the whole name). Whatever is done with the file afterwards (checked, read, written, replaced)
// acts on the folder held and the name in it, so no later change of the path's links can send it
// elsewhere. The links of the system's process folders (/proc/PID/fd/N, /dev/fd/N, a process's
// cwd or root) are not followed: the system takes them to a file it holds, whatever their text
// says, and their text may name another file or none ("NAME (deleted)"). A name to be written follows
// the system's rule for links in shared folders (sticky and writable by others, as /tmp), whatever
// the machine's setting of it: a link there is followed only when it belongs to the user or to the
// folder's owner, so another user cannot send the name to a file of the user's choosing.
#include <QByteArray>
#include <QString>
#include <sys/stat.h>

namespace piattaforma {

class PostoFile
{
public:
    // How the links met in a shared folder are taken: as any other link, or, for a name to be
    // written, only where they belong to the user or to the folder's owner.
    enum class Condivise { Segue, SoloFidati };

    // Resolves `percorso` (relative names from the current folder). Nothing is opened but folders:
    // the file at the end is looked at, never opened.
    explicit PostoFile(const QString &percorso, Condivise condivise = Condivise::Segue);
    ~PostoFile();
    PostoFile(const PostoFile &) = delete;
    PostoFile &operator=(const PostoFile &) = delete;

    const QString &percorso() const { return m_percorso; }   // as given

    // False when the name leads nowhere: a folder that is not there (a link to one too), a name
    // ending in "/" or "." that is no folder, a loop of links, a link of a process folder, a link of
    // another user's in a shared folder (SoloFidati). errore() says why (an errno; EPERM for a link
    // of a process folder, EACCES for one of another user's).
    bool raggiunto() const { return m_errore == 0; }
    int errore() const { return m_errore; }

    // The folder held, and the name in it (as the folder holds it: letter case counts). A name
    // that leads to a folder itself ("x/", or a link to "y/.") has no name in a folder: nome() is
    // empty, cartella() is that folder, and esiste() and stato() describe it.
    int cartella() const { return m_cartella; }
    const QByteArray &nome() const { return m_nome; }

    // What stands at that name: never a link, since links are followed.
    bool esiste() const { return m_esiste; }
    const struct stat &stato() const { return m_stato; }

    // Whether a link was followed at the last name, and the target of the last one read.
    bool collegamento() const { return !m_bersaglio.isNull(); }
    QString bersaglio() const;

    // Whether the folder of the name as given is itself missing (before any link at its last name
    // is followed).
    bool cartellaMancante() const { return m_cartellaMancante; }

    // Whether the name passes through a link of the system's process folders, which is not followed.
    bool perProcesso() const { return m_perProcesso; }

    // The link of another user's, in a shared folder, at which the way stopped (SoloFidati): its path
    // as the system shows it (the name alone where it cannot); empty when none stopped it.
    const QString &collegamentoAltrui() const { return m_collegamentoAltrui; }

    // The folder held, as it was looked at once reached.
    const struct stat &statoCartella() const { return m_statoCartella; }

    // The same place: the same folder (device and inode) and the same name in it.
    bool stessoPosto(const PostoFile &altro) const;
    // The same file there: both exist and are one on disk (device and inode).
    bool stessoFile(const PostoFile &altro) const;

    // Opens what stands at the name for reading, never following a link put there since, never
    // waiting (a FIFO), never taking a terminal. -1 with errno set on failure.
    int apriInLettura() const;

private:
    void segui(const QByteArray &percorso);
    bool entra(int cartella);
    void raggiunge(const QByteArray &nome, const struct stat *stato);
    void fallisce(int numero);

    QString m_percorso;
    Condivise m_condivise;
    QString m_collegamentoAltrui;
    int m_cartella = -1;
    QByteArray m_nome;
    QByteArray m_bersaglio;
    struct stat m_statoCartella{};
    struct stat m_stato{};
    bool m_esiste = false;
    bool m_cartellaMancante = false;
    bool m_perProcesso = false;
    int m_errore = 0;
};

// What the rule of a shared folder guards. The system guards links only in a folder all may add names
// to (sticky and writable by others, as /tmp), files also in one a group may add names to (sticky and
// writable by the group, a team's folder).
enum class CondivisaPer { Collegamenti, File };

// Whether the folder `cartella` describes is shared, for what `per` says: others may add names to it,
// but remove or rename only their own.
bool cartellaCondivisa(const struct stat &cartella, CondivisaPer per);

} // namespace piattaforma
