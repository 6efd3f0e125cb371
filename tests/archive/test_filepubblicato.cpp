#include "archive/FilePubblicato.h"
#include <gtest/gtest.h>

namespace {
// A full line of the published file: the date, then eleven 14-character wheel fields, each
// followed by one blank, then "pr".
QString riga(const QString &data, const std::array<QString, NumeroRuote> &ruote,
             const QString &fine = QStringLiteral("pr"))
{
    QString s = data + QLatin1Char(' ');
    for (const QString &r : ruote) s += r.leftJustified(14, QLatin1Char(' ')) + QLatin1Char(' ');
    return s + fine;
}
const QString Vuota(14, QLatin1Char(' '));
}

TEST(FilePubblicato, TagliaUnaRigaNeiCampi)
{
    // The first line of the real file: Cagliari and Nazionale were not drawn that day.
    const QString r = QStringLiteral(
        "07/01/1939 58.22.47.49.69                27.57.81.43.61                40.38.57.67.07 "
        "85.44.48.88.55 73.80.39.38.57 73.24.04.39.22 19.43.10.31.27 09.43.61.14.75                pr");
    ASSERT_EQ(r.size(), LunghezzaRigaPubblicata);
    const RigaPubblicata p = rigaDaRecord(r);
    EXPECT_EQ(p.data, "07/01/1939");
    EXPECT_EQ(p.ruote[BA], "58.22.47.49.69");
    EXPECT_EQ(p.ruote[CA], Vuota);
    EXPECT_EQ(p.ruote[FI], "27.57.81.43.61");
    EXPECT_EQ(p.ruote[VE], "09.43.61.14.75");
    EXPECT_EQ(p.ruote[NZ], Vuota);
    EXPECT_TRUE(p.intera);
    EXPECT_TRUE(validaRiga(p).valida());
    EXPECT_TRUE(primaRigaValida(r + "\r\n"));

    // A short line gives the fields it has, for the import list to show, and is no draw.
    const RigaPubblicata corta = rigaDaRecord(QStringLiteral("05/01/2023 01.02.03.04.05 06.07"));
    EXPECT_EQ(corta.ruote[BA], "01.02.03.04.05");
    EXPECT_EQ(corta.ruote[CA], "06.07");
    EXPECT_EQ(corta.ruote[FI], "");
    EXPECT_FALSE(corta.intera);
    EXPECT_EQ(validaRiga(corta).motivo, ValidazioneRiga::RigaIncompleta);
}

TEST(FilePubblicato, UnaRigaTroncataNonEUnaEstrazione)
{
    // Every wheel drawn but the Nazionale, left blank as the file writes a wheel not drawn.
    std::array<QString, NumeroRuote> ruote;
    ruote.fill(QStringLiteral("01.02.03.04.05"));
    ruote[NZ] = QString();
    const QString intera = riga("05/01/2023", ruote);
    ASSERT_EQ(intera.size(), LunghezzaRigaPubblicata);
    struct { const char *caso; QString record; bool valida; } casi[] = {
        {"intera", intera, true},
        {"con altro dopo la fine", intera + "  x", true},
        {"solo la data", intera.left(10), false},
        {"tre ruote", intera.left(11 + 15 * 3), false},
        {"tre ruote e il separatore", intera.left(11 + 15 * 3 + 1), false},
        {"nella quarta ruota", intera.left(11 + 15 * 3 + 7), false},
        {"senza Nazionale", intera.left(11 + 15 * 10), false},
        {"Nazionale senza fine", intera.left(11 + 15 * 10 + 14), false},
        {"senza pr", intera.left(176), false},
        {"un carattere in meno", intera.left(177), false},
    };
    for (const auto &c : casi) {
        const RigaPubblicata r = rigaDaRecord(c.record);
        EXPECT_EQ(r.intera, c.valida) << c.caso;
        EXPECT_EQ(validaRiga(r).motivo, c.valida ? ValidazioneRiga::Valida : ValidazioneRiga::RigaIncompleta) << c.caso;
    }
    // A last line known to be cut (the download stopped on it) is refused however long it is;
    // the lines before it, and a last line that is only short of its line end, are whole.
    const QString testo = intera + "\r\n" + intera;
    for (bool troncata : {false, true}) {
        const std::vector<RigaPubblicata> righe = leggiTestoPubblicato(testo, troncata);
        ASSERT_EQ(righe.size(), 2u);
        EXPECT_TRUE(righe[0].intera);
        EXPECT_EQ(righe[1].intera, !troncata);
    }
}

TEST(FilePubblicato, RigheVuoteSpariscono_VirgoleSpezzano)
{
    const std::array<QString, NumeroRuote> ruote{"01.02.03.04.05"};
    const QString testo = riga("02/01/2023", ruote) + "\r\n\r\n" + riga("05/01/2023", ruote) +
                          "\r\n" + "07/01/2023 01,02\r\n\r\n";
    const std::vector<RigaPubblicata> righe = leggiTestoPubblicato(testo);
    ASSERT_EQ(righe.size(), 4u);
    EXPECT_EQ(righe[0].data, "02/01/2023");
    EXPECT_EQ(righe[1].data, "05/01/2023");
    EXPECT_EQ(righe[2].data, "07/01/2023");
    EXPECT_EQ(righe[2].ruote[BA], "01");
    EXPECT_EQ(righe[3].data, "02");
    EXPECT_TRUE(leggiTestoPubblicato("\r\n\r\n").empty());
    EXPECT_TRUE(leggiTestoPubblicato("").empty());
}

TEST(FilePubblicato, PrimaRigaDiUnFileScelto)
{
    const std::array<QString, NumeroRuote> ruote{"01.02.03.04.05"};
    const QString buona = riga("02/01/2023", ruote);
    struct
    {
        QString testo;
        bool atteso;
    } casi[] = {
        {buona + "\r\nqualcosa", true},
        {buona, true},
        {riga("02/01/2023", ruote, "PR"), false},      // letter case counts
        {buona.left(175) + "pr", false},                // 177 characters
        {buona + "x", false},                           // 179 characters
        {buona.left(100) + "," + buona.mid(101), false}, // a comma cuts the first record
        {"", false},
    };
    for (const auto &c : casi) EXPECT_EQ(primaRigaValida(c.testo), c.atteso) << c.testo.toStdString();
}

TEST(FilePubblicato, SoloRigheValideSonoEstrazioni)
{
    const QString b = "01.02.03.04.05";
    struct
    {
        QString data;
        QString bari;
        QString nazionale;
        ValidazioneRiga::Motivo motivo;
        int ruota;
    } casi[] = {
        {"05/01/2023", b, b, ValidazioneRiga::Valida, -1},
        {"05/01/2023", b, Vuota, ValidazioneRiga::Valida, -1},         // wheel not drawn
        {"05/01/2023", b, "", ValidazioneRiga::RuotaErrata, NZ},       // missing, not blank
        {"05-01-2023", b, b, ValidazioneRiga::DataErrata, -1},
        {"31/02/2023", b, b, ValidazioneRiga::DataErrata, -1},
        {"5/1/2023  ", b, b, ValidazioneRiga::DataErrata, -1},
        {"", b, b, ValidazioneRiga::DataErrata, -1},
        {"05/01/2023", "01.02.03.04.91", b, ValidazioneRiga::RuotaErrata, BA},
        {"05/01/2023", "00.02.03.04.05", b, ValidazioneRiga::RuotaErrata, BA},
        {"05/01/2023", "01.02.03.04", b, ValidazioneRiga::RuotaErrata, BA},
        {"05/01/2023", " 1.02.03.04.05", b, ValidazioneRiga::RuotaErrata, BA},
        {"05/01/2023", b, "01.02.xx.04.05", ValidazioneRiga::RuotaErrata, NZ},
        {"05/01/2023", Vuota, Vuota, ValidazioneRiga::NessunaRuota, -1},
    };
    for (const auto &c : casi) {
        RigaPubblicata r;
        r.data = c.data;
        for (QString &s : r.ruote) s = b;
        r.ruote[BA] = c.bari;
        r.ruote[NZ] = c.nazionale;
        if (c.motivo == ValidazioneRiga::NessunaRuota)
            for (QString &s : r.ruote) s = Vuota;
        const ValidazioneRiga v = validaRiga(r);
        EXPECT_EQ(v.motivo, c.motivo) << c.data.toStdString() << " " << c.bari.toStdString();
        EXPECT_EQ(v.ruota, c.ruota) << c.data.toStdString() << " " << c.bari.toStdString();
    }
}

TEST(FilePubblicato, IndirizzoSoloHttpSulPercorsoDelSito)
{
    struct
    {
        QString host;
        QString atteso;
    } casi[] = {
        {"www.archiviomorgalti.it", "http://www.archiviomorgalti.it/archiviomorgalti/archiviomorgalti2023.txt"},
        {"127.0.0.1:8080", "http://127.0.0.1:8080/archiviomorgalti/archiviomorgalti2023.txt"},
        {" esempio.it ", "http://esempio.it/archiviomorgalti/archiviomorgalti2023.txt"},
        {"http://esempio.it", ""},
        {"esempio.it/altro", ""},
        {"utente@esempio.it", ""},
        {"esempio.it:99999", ""},
        {"", ""},
    };
    for (const auto &c : casi)
        EXPECT_EQ(indirizzoFilePubblicato(c.host).toString(), c.atteso) << c.host.toStdString();
}

TEST(FilePubblicato, CampoRuotaSoloNelFormatoPubblicato)
{
    // Two digits, ".", two digits ... or 14 blanks. Any other character between the numbers is a
    // file from another code page or a damaged one, whose numbers cannot be trusted.
    struct
    {
        QString campo;
        bool valido;
    } casi[] = {
        {"01.02.03.04.05", true},
        {"90.89.88.87.86", true},
        {Vuota, true},
        {"", false},                                      // a field missing, not a blank one
        {"   ", false},
        {"01\u00e902\u00e903\u00e904\u00e905", false},   // é of Windows-1252
        {"01\u20ac02.03.04.05", false},                   // €
        {"01.02\u00a003.04.05", false},                   // non-breaking space
        {QString::fromUtf16(u"01.02.03\u000004.05", 14), false},   // NUL
        {"01-02-03-04-05", false},
        {"01 02 03 04 05", false},
        {"01.02.03.04.05 ", false},                       // 15 characters
        {"01.02.03.04.5", false},
        {"\u0661\u0662.02.03.04.05", false},               // digits of another script
        {"01.02.03.04.05\u00e9", false},
        {" \u00a0 ", false},                               // not blank: a non-breaking space
    };
    for (const auto &c : casi) EXPECT_EQ(campoRuotaValido(c.campo), c.valido) << c.campo.toStdString();
}

TEST(FilePubblicato, SoloDateDelPeriodoENumeriDiversi)
{
    const QDate oggi(2023, 12, 5);
    const QString b = "01.02.03.04.05";
    struct
    {
        QString data;
        QString bari;
        ValidazioneRiga::Motivo motivo;
        int numero;
    } casi[] = {
        {"01/01/1871", b, ValidazioneRiga::Valida, 0},
        {"31/12/1870", b, ValidazioneRiga::DataFuoriPeriodo, 0},
        {"05/12/2023", b, ValidazioneRiga::Valida, 0},            // today
        {"06/12/2023", b, ValidazioneRiga::DataFutura, 0},
        {"05/12/2024", b, ValidazioneRiga::DataFutura, 0},
        {"05/01/9999", b, ValidazioneRiga::DataFutura, 0},
        {"05/01/2023", "17.02.03.17.05", ValidazioneRiga::NumeroRipetuto, 17},
        {"05/01/2023", "01.02.03.04.04", ValidazioneRiga::NumeroRipetuto, 4},
        {"05/01/2023", "90.89.88.87.90", ValidazioneRiga::NumeroRipetuto, 90},
    };
    for (const auto &c : casi) {
        RigaPubblicata r;
        r.data = c.data;
        r.ruote.fill(b);
        r.ruote[BA] = c.bari;
        const ValidazioneRiga v = validaRiga(r, oggi);
        EXPECT_EQ(v.motivo, c.motivo) << c.data.toStdString() << " " << c.bari.toStdString();
        EXPECT_EQ(v.numero, c.numero) << c.bari.toStdString();
        EXPECT_EQ(v.ruota, c.numero ? BA : -1) << c.bari.toStdString();
    }
    EXPECT_EQ(numeroRipetuto({5, 0, 0, 0, 0}), 0);   // a 0 is no number
    EXPECT_EQ(numeroRipetuto({1, 2, 3, 4, 5}), 0);
    EXPECT_EQ(numeroRipetuto({1, 2, 3, 2, 1}), 2);
}

TEST(FilePubblicato, OgniFineRigaChiudeUnaRiga)
{
    // CR LF, LF alone and CR alone all end a line; CR LF is one end, not two.
    const QString a = riga("02/01/2023", {"01.02.03.04.05"}), b = riga("05/01/2023", {"06.07.08.09.10"}),
                  c = riga("07/01/2023", {"11.12.13.14.15"});
    for (const QString &fine : {QStringLiteral("\r\n"), QStringLiteral("\n"), QStringLiteral("\r")}) {
        const QString testo = a + fine + b + fine + fine + c + fine;
        const std::vector<RigaPubblicata> righe = leggiTestoPubblicato(testo);
        ASSERT_EQ(righe.size(), 3u) << fine.size();
        EXPECT_EQ(righe[0].data, "02/01/2023");
        EXPECT_EQ(righe[1].ruote[BA], "06.07.08.09.10");
        EXPECT_EQ(righe[2].data, "07/01/2023");
        EXPECT_EQ(primoRecord(testo), a);
        EXPECT_TRUE(primaRigaValida(testo));
    }
    // Mixed in one text.
    EXPECT_EQ(leggiTestoPubblicato(a + "\r" + b + "\n" + c + "\r\n").size(), 3u);
}
