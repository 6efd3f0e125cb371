#pragma once
// A step run as a real user of the machine runs it: in a child process of the test that has dropped
// to another user and group (setgroups, setresgid, setresuid: no privilege left), optionally with a
// folder on read-only storage (a read-only bind mount in a mount namespace of the child's own, which
// nobody else sees). The child hands back the bytes the step returns; the test looks at the files
// from outside. Only root can start such a child: elsewhere possibile() is false.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

struct Utente
{
    uid_t uid;
    gid_t gid;
    std::vector<gid_t> gruppi;   // supplementary groups

    static bool possibile() { return ::geteuid() == 0; }

    // What `passo` returns, run as this user; nullopt when the child could not become the user (or
    // protect the folder) or did not end normally. `solaLettura`: a folder the child sees read-only.
    std::optional<QByteArray> esegue(const std::function<QByteArray()> &passo, const QString &solaLettura = {}) const
    {
        int tubo[2];
        if (::pipe(tubo) != 0) return std::nullopt;
        const QByteArray protetta = QFile::encodeName(solaLettura);
        const pid_t figlio = ::fork();
        if (figlio < 0) return std::nullopt;
        if (figlio == 0) {
            ::close(tubo[0]);
            if (!protetta.isEmpty() &&
                (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                 ::mount(protetta.constData(), protetta.constData(), nullptr, MS_BIND, nullptr) != 0 ||
                 ::mount(nullptr, protetta.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0))
                ::_exit(101);
            if (::setgroups(gruppi.size(), gruppi.data()) != 0 || ::setresgid(gid, gid, gid) != 0 ||
                ::setresuid(uid, uid, uid) != 0)
                ::_exit(102);
            const QByteArray uscita = passo();
            for (qsizetype scritti = 0; scritti < uscita.size();) {
                const ssize_t n = ::write(tubo[1], uscita.constData() + scritti, size_t(uscita.size() - scritti));
                if (n <= 0) ::_exit(103);
                scritti += n;
            }
            ::_exit(0);
        }
        ::close(tubo[1]);
        QByteArray letti;
        char b[4096];
        for (ssize_t n; (n = ::read(tubo[0], b, sizeof b)) != 0;)
            if (n > 0) letti.append(b, n);
            else if (errno != EINTR) break;
        ::close(tubo[0]);
        int stato = 0;
        while (::waitpid(figlio, &stato, 0) < 0 && errno == EINTR) {}
        if (!WIFEXITED(stato) || WEXITSTATUS(stato) != 0) return std::nullopt;
        return letti;
    }
};
