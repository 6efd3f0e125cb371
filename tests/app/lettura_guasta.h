#pragma once
// A disk that fails under some files, as SQLite meets it: for the life of the object, SQLite's reads
// of every file whose name `guasto` picks fail with an I/O error (EIO), as a bad disk makes them.
// The files are opened through a file system layer of SQLite's (a VFS) made the default over the
// system's own, which it calls for everything else; connections already open keep the one they
// have.
#include <QByteArray>
#include <cerrno>
#include <cstring>
#include <functional>
#include <sqlite3.h>

class LetturaGuasta
{
public:
    explicit LetturaGuasta(std::function<bool(const char *nome)> guasto)
    {
        m_sotto = sqlite3_vfs_find(nullptr);
        guastoAttivo() = std::move(guasto);
        sotto() = m_sotto;
        m_vfs = *m_sotto;
        m_vfs.zName = "rotondario-lettura-guasta";
        m_vfs.szOsFile = int(sizeof(File)) + m_sotto->szOsFile;
        m_vfs.xOpen = apri;
        m_vfs.xGetLastError = [](sqlite3_vfs *, int, char *) { return ultimoErrore(); };
        sqlite3_vfs_register(&m_vfs, 1);
    }
    ~LetturaGuasta()
    {
        sqlite3_vfs_unregister(&m_vfs);
        sqlite3_vfs_register(m_sotto, 1);
        guastoAttivo() = {};
    }
    LetturaGuasta(const LetturaGuasta &) = delete;
    LetturaGuasta &operator=(const LetturaGuasta &) = delete;

private:
    // A file of this layer: the system's own file follows it in the same block.
    struct File
    {
        sqlite3_file base;
        bool guasto;
        sqlite3_file *vero() { return reinterpret_cast<sqlite3_file *>(this + 1); }
    };

    static std::function<bool(const char *)> &guastoAttivo()
    {
        static std::function<bool(const char *)> f;
        return f;
    }
    static sqlite3_vfs *&sotto()
    {
        static sqlite3_vfs *v = nullptr;
        return v;
    }
    static int &ultimoErrore()
    {
        static int e = 0;
        return e;
    }
    static File *di(sqlite3_file *f) { return reinterpret_cast<File *>(f); }
    static sqlite3_file *vero(sqlite3_file *f) { return di(f)->vero(); }

    static int apri(sqlite3_vfs *, const char *nome, sqlite3_file *f, int opzioni, int *aperto)
    {
        File *file = di(f);
        std::memset(file, 0, sizeof(File));
        const int esito = sotto()->xOpen(sotto(), nome, file->vero(), opzioni, aperto);
        if (file->vero()->pMethods) {
            file->guasto = nome && guastoAttivo() && guastoAttivo()(nome);
            file->base.pMethods = &Metodi;
        }
        return esito;
    }

    static int leggi(sqlite3_file *f, void *dove, int quanti, sqlite3_int64 da)
    {
        if (di(f)->guasto) {
            ultimoErrore() = errno = EIO;
            return SQLITE_IOERR_READ;
        }
        ultimoErrore() = 0;
        return vero(f)->pMethods->xRead(vero(f), dove, quanti, da);
    }

    // Every other call goes to the system's file as it is.
    static int chiudi(sqlite3_file *f) { return vero(f)->pMethods->xClose(vero(f)); }
    static int scrivi(sqlite3_file *f, const void *d, int n, sqlite3_int64 da)
    {
        return vero(f)->pMethods->xWrite(vero(f), d, n, da);
    }
    static int tronca(sqlite3_file *f, sqlite3_int64 n) { return vero(f)->pMethods->xTruncate(vero(f), n); }
    static int sincronizza(sqlite3_file *f, int o) { return vero(f)->pMethods->xSync(vero(f), o); }
    static int dimensione(sqlite3_file *f, sqlite3_int64 *n) { return vero(f)->pMethods->xFileSize(vero(f), n); }
    static int blocca(sqlite3_file *f, int l) { return vero(f)->pMethods->xLock(vero(f), l); }
    static int sblocca(sqlite3_file *f, int l) { return vero(f)->pMethods->xUnlock(vero(f), l); }
    static int riservato(sqlite3_file *f, int *r) { return vero(f)->pMethods->xCheckReservedLock(vero(f), r); }
    static int controllo(sqlite3_file *f, int o, void *a) { return vero(f)->pMethods->xFileControl(vero(f), o, a); }
    static int settore(sqlite3_file *f) { return vero(f)->pMethods->xSectorSize(vero(f)); }
    static int caratteristiche(sqlite3_file *f) { return vero(f)->pMethods->xDeviceCharacteristics(vero(f)); }
    static int mappa(sqlite3_file *f, int i, int n, int b, void volatile **p)
    {
        return vero(f)->pMethods->xShmMap(vero(f), i, n, b, p);
    }
    static int bloccaMappa(sqlite3_file *f, int o, int n, int l) { return vero(f)->pMethods->xShmLock(vero(f), o, n, l); }
    static void barriera(sqlite3_file *f) { vero(f)->pMethods->xShmBarrier(vero(f)); }
    static int smappa(sqlite3_file *f, int c) { return vero(f)->pMethods->xShmUnmap(vero(f), c); }
    // No reads through memory: every read comes to leggi().
    static int prendi(sqlite3_file *, sqlite3_int64, int, void **p)
    {
        *p = nullptr;
        return SQLITE_OK;
    }
    static int rilascia(sqlite3_file *, sqlite3_int64, void *) { return SQLITE_OK; }

    static constexpr sqlite3_io_methods Metodi = {
        3,        chiudi,     leggi,        scrivi,     tronca,  sincronizza, dimensione, blocca,  sblocca, riservato,
        controllo, settore,   caratteristiche, mappa,   bloccaMappa, barriera, smappa,     prendi,  rilascia,
    };

    sqlite3_vfs *m_sotto = nullptr;
    sqlite3_vfs m_vfs{};
};
