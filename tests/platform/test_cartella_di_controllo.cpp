// The folder of a check made on a copy of a database: the sweep that follows a killed check removes
// only what a check made, and a folder that cannot be made and held leaves nothing behind.
#include "attributi.h"
#include "platform/CartellaDiControllo.h"
#include "platform/FileAccanto.h"
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace piattaforma;

namespace {

// Every name under `cartella`, hidden ones and those of subfolders included, as paths below it.
QStringList contenuto(const QString &cartella)
{
    QStringList l;
    const QDir d(cartella);
    for (const QFileInfo &f : d.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                              QDir::Name)) {
        l << f.fileName();
        if (f.isDir() && !f.isSymLink())
            for (const QString &sotto : contenuto(f.filePath())) l << f.fileName() + '/' + sotto;
    }
    return l;
}

void scrivi(const QString &file, const QByteArray &byte = "dati dell'utente")
{
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << file.toStdString();
    f.write(byte);
}

// A check's folder in `cartella` with its copy and the copy's journal, as a program killed in the
// middle of the check leaves it: made by a child process that ends without removing it.
QString controlloInterrotto(const QString &cartella)
{
    int tubo[2];
    if (::pipe(tubo) != 0) return {};
    const pid_t figlio = ::fork();
    if (figlio == 0) {
        ::close(tubo[0]);
        auto *controllo = new CartellaDiControllo(cartella);   // never destroyed: the program dies
        for (const QString &nome : {controllo->copia(), controllo->copia() + CodaGiornale}) {
            QFile f(nome);
            if (!f.open(QIODevice::WriteOnly)) ::_exit(1);
            f.write("pagine");
            f.close();
        }
        const QByteArray percorso = QFile::encodeName(controllo->percorso());
        ::_exit(::write(tubo[1], percorso.constData(), size_t(percorso.size())) == percorso.size() ? 0 : 1);
    }
    ::close(tubo[1]);
    QByteArray percorso(4096, '\0');
    const ssize_t n = ::read(tubo[0], percorso.data(), size_t(percorso.size()));
    ::close(tubo[0]);
    int stato = 0;
    ::waitpid(figlio, &stato, 0);
    return n > 0 && WIFEXITED(stato) && WEXITSTATUS(stato) == 0 ? QFile::decodeName(percorso.left(n)) : QString();
}

// The names in `cartella` that begin as a check's folder does.
QStringList nomiDiControllo(const QString &cartella)
{
    return QDir(cartella)
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
        .filter(QRegularExpression(QStringLiteral("^\\.rotondario-controllo-")));
}

} // namespace

// A folder whose flags would keep for good what is made in it (append-only: nothing made there can be
// removed; immutable: nothing can be made) gets no check's folder, and the flag is named.
TEST(CartellaDiControllo, NonSiFaDoveNonSiPotrebbeTogliere)
{
    const struct
    {
        int attributo;
        QString causa;
    } casi[] = {
        {FS_APPEND_FL, "la cartella è in modalità solo aggiunta: un suo attributo consente di crearvi file ma non di "
                       "rinominarli né di toglierli, quali che siano i permessi"},
        {FS_IMMUTABLE_FL, "la cartella è immutabile: un suo attributo vieta di crearvi, rinominarvi o togliervi file, "
                          "quali che siano i permessi"},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.causa.toStdString());
        QTemporaryDir cartella;
        const AttributoCartella attributo(cartella.path(), c.attributo);
        if (!attributo.dato()) GTEST_SKIP() << "serve root, su un file system che tiene gli attributi a e i (chattr)";
        const CartellaDiControllo controllo(cartella.path());
        EXPECT_FALSE(controllo.fatta());
        EXPECT_EQ(controllo.errore(), EPERM);
        EXPECT_EQ(controllo.causa(), c.causa);
        EXPECT_EQ(nomiDiControllo(cartella.path()), QStringList());
    }
}

// What the sweep removes: a killed check's folder with what the check wrote in it. What it keeps: a
// folder of the user's named as a check's, however close the name (with a copy's name inside it, a
// subfolder); a file the user put in a killed check's folder, and so that folder; another user's
// killed check in a folder they share; a check under way.
TEST(CartellaDiControllo, LaPuliziaToglieSoloCioCheHaFatto)
{
    QTemporaryDir cartella;
    const QDir d(cartella.path());
    const QString mia = ".rotondario-controllo-mie", simile = ".rotondario-controllo-abcdefghijkl-0123abcd";
    ASSERT_TRUE(d.mkpath(mia + "/dentro"));
    scrivi(d.filePath(mia + "/note.txt"));
    scrivi(d.filePath(mia + "/dentro/altre.txt"));
    ASSERT_TRUE(d.mkdir(simile));
    scrivi(d.filePath(simile + "/copia.mdb"));

    const QString lasciata = controlloInterrotto(cartella.path());
    const QString conUnFileDellUtente = controlloInterrotto(cartella.path());
    const QString diUnAltro = controlloInterrotto(cartella.path());
    ASSERT_FALSE(lasciata.isEmpty() || conUnFileDellUtente.isEmpty() || diUnAltro.isEmpty());
    scrivi(conUnFileDellUtente + "/mio.txt");
    const bool root = ::geteuid() == 0;
    if (root) ASSERT_EQ(::chown(QFile::encodeName(diUnAltro).constData(), 65534, 65534), 0);
    const CartellaDiControllo inCorso(cartella.path());
    ASSERT_TRUE(inCorso.fatta());
    scrivi(inCorso.copia());

    const QStringList prima = contenuto(cartella.path());
    rimuoviCartelleDiControllo(cartella.path());

    QStringList atteso = prima;
    const auto tolto = [&](const QString &cartellaControllo, const QString &nome) {
        atteso.removeAll(QFileInfo(cartellaControllo).fileName() + (nome.isEmpty() ? QString() : '/' + nome));
    };
    for (const QString &nome : {QStringLiteral("copia.mdb"), QStringLiteral("copia.mdb-journal"), QString()})
        tolto(lasciata, nome);
    for (const QString &nome : {QStringLiteral("copia.mdb"), QStringLiteral("copia.mdb-journal")})
        tolto(conUnFileDellUtente, nome);
    if (!root)   // without root the folder is this user's too, and goes
        for (const QString &nome : {QStringLiteral("copia.mdb"), QStringLiteral("copia.mdb-journal"), QString()})
            tolto(diUnAltro, nome);
    EXPECT_EQ(contenuto(cartella.path()), atteso);
}

// A folder made that cannot be opened (too many files open) or held (a file system without locks)
// is removed at once, and the real cause is told; nothing named as a check's is left.
TEST(CartellaDiControllo, UnaCartellaCheNonSiTieneNonResta)
{
    enum Guasto { TroppiFileAperti, SenzaBlocchi };
    for (const Guasto guasto : {TroppiFileAperti, SenzaBlocchi}) {
        SCOPED_TRACE(guasto == TroppiFileAperti ? "troppi file aperti" : "senza blocchi");
        QTemporaryDir cartella;
        int errore = 0;
        bool fatta = true;
        if (guasto == TroppiFileAperti) {
            // Room for one descriptor more: the folder above is opened, the one made is not.
            std::vector<int> liberi;
            for (int fd = 0; liberi.size() < 2; ++fd)
                if (::fcntl(fd, F_GETFD) < 0 && errno == EBADF) liberi.push_back(fd);
            rlimit prima{};
            ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &prima), 0);
            rlimit stretto = prima;
            stretto.rlim_cur = rlim_t(liberi[1]);
            ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &stretto), 0);
            {
                const CartellaDiControllo controllo(cartella.path());
                fatta = controllo.fatta();
                errore = controllo.errore();
            }
            ::setrlimit(RLIMIT_NOFILE, &prima);
            EXPECT_EQ(errore, EMFILE);
        } else {
            impostaBloccoCartella([](int, int) {
                errno = ENOLCK;
                return -1;
            });
            {
                const CartellaDiControllo controllo(cartella.path());
                fatta = controllo.fatta();
                errore = controllo.errore();
            }
            impostaBloccoCartella({});
            EXPECT_EQ(errore, ENOLCK);
        }
        EXPECT_FALSE(fatta);
        EXPECT_EQ(nomiDiControllo(cartella.path()), QStringList());
    }
}

// A folder just made that another start holds already (its sweep met it between its making and its
// hold) is that start's: it is left as it is and another is made, and held, in its place. The sweep
// keeps the other's while it is held, and takes it once released.
TEST(CartellaDiControllo, UnaCartellaTenutaDaUnAltroAvvioSiLascia)
{
    QTemporaryDir cartella;
    int altroAvvio = -1;
    impostaBloccoCartella([&](int fd, int operazione) {
        // The other start's hold, on a description of the folder of its own, comes first.
        if (altroAvvio < 0 && (altroAvvio = ::openat(fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)) >= 0)
            EXPECT_EQ(::flock(altroAvvio, LOCK_EX | LOCK_NB), 0);
        return ::flock(fd, operazione);
    });
    {
        const CartellaDiControllo controllo(cartella.path());
        impostaBloccoCartella({});
        ASSERT_GE(altroAvvio, 0);
        ASSERT_TRUE(controllo.fatta()) << controllo.causa().toStdString();
        const QString nostra = QFileInfo(controllo.percorso()).fileName();
        QStringList altra = nomiDiControllo(cartella.path());
        EXPECT_TRUE(altra.removeOne(nostra));
        ASSERT_EQ(altra.size(), 1) << "la cartella tenuta dall'altro avvio non c'è più";

        QStringList entrambe{altra[0], nostra};
        entrambe.sort();
        rimuoviCartelleDiControllo(cartella.path());
        EXPECT_EQ(nomiDiControllo(cartella.path()), entrambe);
        ::close(altroAvvio);
        rimuoviCartelleDiControllo(cartella.path());
        EXPECT_EQ(nomiDiControllo(cartella.path()), QStringList{nostra});
    }
    EXPECT_EQ(nomiDiControllo(cartella.path()), QStringList());
}

// A link that carries the name of a check's folder, mark and all (put in a temporary folder shared
// with others, say), is not followed by the sweep: the user's folder it leads to keeps its files,
// named as a check's copy though they are.
TEST(CartellaDiControllo, LaPuliziaNonSegueUnCollegamento)
{
    QTemporaryDir cartella, dellUtente;
    QString nome;
    {
        const CartellaDiControllo controllo(cartella.path());   // a name the program makes
        ASSERT_TRUE(controllo.fatta());
        nome = QFileInfo(controllo.percorso()).fileName();
    }
    const QStringList file{"copia.mdb", "copia.mdb-journal"};
    for (const QString &f : file) scrivi(dellUtente.filePath(f));
    ASSERT_TRUE(QFile::link(dellUtente.path(), cartella.filePath(nome)));

    rimuoviCartelleDiControllo(cartella.path());
    EXPECT_EQ(contenuto(dellUtente.path()), file);
    EXPECT_EQ(contenuto(cartella.path()), QStringList{nome});
}
