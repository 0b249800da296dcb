// The program icon: the main chart in miniature, written as an ICO with one
// 32 x 32 image at 24 bits a pixel, uncompressed, with an all-zero mask. Qt's
// ICO writer does not write this form, so we write it ourselves.
#pragma once

#include <QByteArray>
#include <QImage>

namespace figures {

// The ICO file of one image (any size up to 256 x 256), 24 bpp BI_RGB, mask all zero.
QByteArray icoFile(const QImage& image);

// The 32 x 32 icon image: `chart` reduced to 32 x 20 with 6 white rows above and below.
QImage iconImage(const QImage& chart);

}  // namespace figures
