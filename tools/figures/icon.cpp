#include "tools/figures/icon.h"

#include <QPainter>
#include <QtEndian>

namespace figures {

namespace {

void put16(QByteArray& b, quint16 v)
{
    char c[2];
    qToLittleEndian(v, c);
    b.append(c, 2);
}

void put32(QByteArray& b, quint32 v)
{
    char c[4];
    qToLittleEndian(v, c);
    b.append(c, 4);
}

}  // namespace

QByteArray icoFile(const QImage& source)
{
    const QImage img = source.convertToFormat(QImage::Format_RGB32);
    const int w = img.width(), h = img.height();
    const int xorStride = (w * 3 + 3) / 4 * 4;        // rows padded to 32 bits
    const int andStride = ((w + 31) / 32) * 4;
    const quint32 imageBytes = quint32(40 + xorStride * h + andStride * h);

    QByteArray b;
    // ICONDIR: reserved, type 1 (icon), one image.
    put16(b, 0);
    put16(b, 1);
    put16(b, 1);
    // ICONDIRENTRY: 256 is written as 0; no palette; 1 plane, 24 bits.
    b.append(char(w >= 256 ? 0 : w));
    b.append(char(h >= 256 ? 0 : h));
    b.append(char(0));
    b.append(char(0));
    put16(b, 1);
    put16(b, 24);
    put32(b, imageBytes);
    put32(b, 6 + 16);
    // BITMAPINFOHEADER: the height counts the colour rows and the mask rows.
    put32(b, 40);
    put32(b, quint32(w));
    put32(b, quint32(h * 2));
    put16(b, 1);
    put16(b, 24);
    put32(b, 0);  // BI_RGB
    put32(b, quint32(xorStride * h + andStride * h));
    put32(b, 0);
    put32(b, 0);
    put32(b, 0);
    put32(b, 0);
    // Colour rows bottom-up, blue, green, red.
    for (int y = h - 1; y >= 0; --y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        QByteArray row(xorStride, '\0');
        for (int x = 0; x < w; ++x) {
            row[3 * x] = char(qBlue(line[x]));
            row[3 * x + 1] = char(qGreen(line[x]));
            row[3 * x + 2] = char(qRed(line[x]));
        }
        b.append(row);
    }
    // The mask: every pixel opaque.
    b.append(QByteArray(andStride * h, '\0'));
    return b;
}

QImage iconImage(const QImage& chart)
{
    QImage icon(32, 32, QImage::Format_RGB32);
    icon.fill(Qt::white);
    const QImage small = chart.convertToFormat(QImage::Format_RGB32)
                             .scaled(32, 20, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPainter p(&icon);
    p.drawImage(0, 6, small);
    return icon;
}

}  // namespace figures
