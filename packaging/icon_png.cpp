// Converts the program icon to the PNG that freedesktop icon themes take (they
// read no ICO files), so the ICO under assets/icon/ stays the one source.
// Usage: quorvela_icon_png IN.ico OUT.png SIZE
#include <QCoreApplication>
#include <QImage>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);  // loads the image format plugins (ICO)
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s IN.ico OUT.png SIZE\n", argv[0]);
        return 2;
    }
    const QString in = QString::fromLocal8Bit(argv[1]);
    const QString out = QString::fromLocal8Bit(argv[2]);
    const int size = QByteArray(argv[3]).toInt();

    const QImage icon(in);
    if (icon.isNull()) {
        std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
        return 1;
    }
    // The PNG goes into the theme's SIZExSIZE folder: a different size would be a lie there.
    if (icon.width() != size || icon.height() != size) {
        std::fprintf(stderr, "%s: %s is %dx%d, not %dx%d\n", argv[0], argv[1], icon.width(),
                     icon.height(), size, size);
        return 1;
    }
    if (!icon.save(out, "PNG")) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
        return 1;
    }
    return 0;
}
