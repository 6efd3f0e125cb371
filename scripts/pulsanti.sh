#!/usr/bin/env bash
# Draws the pictures of the main window's buttons into images/ (not the program's icon nor the start
# window's picture): a coloured square filled by its letters or sign, white with a dark edge, at the
# size the buttons show them. The pictures are committed; run this after changing one of them.
set -euo pipefail
cd "$(dirname "$0")/.."
lavoro=$(mktemp -d)
trap 'rm -rf "$lavoro"' EXIT
cat > "$lavoro/pulsanti.cpp" <<'FINE'
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cstdio>

namespace {

constexpr int Lato = 34;   // the main window's buttons show their pictures at this size

struct Pulsante
{
    const char *nome;
    QColor colore;
    QString segno;   // empty: the square of nine cells
};

// The sign's outline scaled, keeping its shape, to fill the space, and centred in it.
QPainterPath riempie(const QPainterPath &segno, const QRectF &spazio)
{
    const QRectF b = segno.boundingRect();
    const qreal k = std::min(spazio.width() / b.width(), spazio.height() / b.height());
    QTransform t;
    t.translate(spazio.center().x(), spazio.center().y());
    t.scale(k, k);
    t.translate(-b.center().x(), -b.center().y());
    return t.map(segno);
}

QPainterPath segnoDi(const Pulsante &p)
{
    QPainterPath segno;
    if (p.segno.isEmpty()) {
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                segno.addRect(c * 10, r * 10, 8, 8);
        return segno;
    }
    QFont f(QStringLiteral("Liberation Sans"));
    f.setBold(true);
    f.setPixelSize(100);
    segno.addText(0, 0, f, p.segno);
    return segno;
}

QImage disegna(const Pulsante &p)
{
    QImage im(Lato, Lato, QImage::Format_ARGB32);
    im.fill(Qt::transparent);
    QPainter g(&im);
    g.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sfondo(0, 0, 0, Lato);
    sfondo.setColorAt(0, p.colore.lighter(135));
    sfondo.setColorAt(1, p.colore.darker(160));
    g.setPen(QPen(QColor(40, 40, 40), 1));
    g.setBrush(sfondo);
    g.drawRoundedRect(QRectF(0.5, 0.5, Lato - 1, Lato - 1), 3, 3);
    const QPainterPath segno = riempie(segnoDi(p), QRectF(3, 5, Lato - 6, Lato - 10));
    g.setPen(QPen(QColor(0, 0, 0, 190), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    g.setBrush(Qt::NoBrush);
    g.drawPath(segno);
    g.setPen(Qt::NoPen);
    g.setBrush(Qt::white);
    g.drawPath(segno);
    return im;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    // The program's own face, whatever the system has.
    if (QFontDatabase::addApplicationFont(QStringLiteral("fonts/LiberationSans-Bold.ttf")) < 0) {
        std::fprintf(stderr, "non trovo fonts/LiberationSans-Bold.ttf\n");
        return 1;
    }
    const QString cartella = QString::fromLocal8Bit(argv[1]);
    const Pulsante pulsanti[] = {
        {"archivio", QColor(0x32, 0x5a, 0x91), QStringLiteral("DB")},
        {"rotondario", QColor(0xa4, 0x69, 0x0f), QStringLiteral("Σ")},
        {"ciclo2", QColor(0x1f, 0x77, 0x37), QStringLiteral("C")},
        {"ritardi", QColor(0x87, 0x1f, 0x1f), QStringLiteral("R")},
        {"ambata", QColor(0x5f, 0x27, 0x87), QStringLiteral("A")},
        {"cicliambi", QColor(0x0f, 0x77, 0x77), QStringLiteral("AC")},
        {"ilandro", QColor(0x77, 0x5f, 0x0f), QStringLiteral("2R")},
        {"quadrato", QColor(0x3f, 0x3f, 0x3f), QString()},
        {"minielenco", QColor(0x1f, 0x3f, 0x86), QStringLiteral("E")},
    };
    for (const Pulsante &p : pulsanti)
        if (!disegna(p).save(cartella + QLatin1Char('/') + QLatin1String(p.nome) + QStringLiteral(".png"))) {
            std::fprintf(stderr, "non riesco a scrivere %s.png\n", p.nome);
            return 1;
        }
    return 0;
}
FINE
# shellcheck disable=SC2046  # the flags of pkg-config are separate words
g++ -std=c++17 -fPIC "$lavoro/pulsanti.cpp" -o "$lavoro/pulsanti" $(pkg-config --cflags --libs Qt6Gui)
QT_QPA_PLATFORM=offscreen "$lavoro/pulsanti" images
