#pragma once
// The ink of what a window draws, read as an eye reads it: the same thing drawn twice, with the text
// (or whatever is looked for) and without it; the pixels that change are its ink.
#include <QImage>
#include <QRect>
#include <QRegion>
#include <algorithm>
#include <cstdlib>
#include <vector>

class Inchiostro
{
public:
    // The ink of the text: how far each pixel of `con` differs from `senza` (0 to 255).
    Inchiostro(const QImage &con, const QImage &senza) : m_l(con.width()), m_a(con.height())
    {
        const QImage a = con.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QImage b = senza.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        m_d.resize(size_t(m_l) * size_t(m_a));
        for (int y = 0; y < m_a && y < b.height(); ++y) {
            const auto *pa = reinterpret_cast<const QRgb *>(a.constScanLine(y));
            const auto *pb = reinterpret_cast<const QRgb *>(b.constScanLine(y));
            for (int x = 0; x < m_l && x < b.width(); ++x) {
                const int d = std::max({std::abs(qRed(pa[x]) - qRed(pb[x])), std::abs(qGreen(pa[x]) - qGreen(pb[x])),
                                        std::abs(qBlue(pa[x]) - qBlue(pb[x])), std::abs(qAlpha(pa[x]) - qAlpha(pb[x]))});
                m_d[size_t(y) * size_t(m_l) + size_t(x)] = uchar(d);
            }
        }
    }
    // The ink inside `dove`: its sum, and how many columns and rows of pixels hold some.
    struct Misura
    {
        qint64 somma = 0;
        int colonne = 0, righe = 0;
    };
    Misura in(const QRegion &dove) const
    {
        Misura m;
        std::vector<bool> colonne(static_cast<size_t>(m_l)), righe(static_cast<size_t>(m_a));
        for (const QRect &r : dove & QRect(0, 0, m_l, m_a))
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    if (const uchar d = m_d[size_t(y) * size_t(m_l) + size_t(x)]) {
                        m.somma += d;
                        colonne[size_t(x)] = righe[size_t(y)] = true;
                    }
        m.colonne = int(std::count(colonne.begin(), colonne.end(), true));
        m.righe = int(std::count(righe.begin(), righe.end(), true));
        return m;
    }
    Misura tutto() const { return in(QRect(0, 0, m_l, m_a)); }

private:
    int m_l, m_a;
    std::vector<uchar> m_d;
};
