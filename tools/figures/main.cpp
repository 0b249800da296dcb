// Draws every figure of the program into OUTDIR/figures/ (default: the
// repository's assets/). Usage: quorvela_figures [OUTDIR] [NAME...]
// where NAME (e.g. frmAvvio_Image1) limits the run to some pictures.
#include "tools/figures/figures.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    // The bundled faces, so a rerun draws the same pixels on any machine.
    for (const QString& f : QDir(QStringLiteral(QUORVELA_ASSETS_DIR "/fonts")).entryList({"*.ttf"}))
        QFontDatabase::addApplicationFont(QStringLiteral(QUORVELA_ASSETS_DIR "/fonts/") + f);

    const QStringList args = app.arguments().mid(1);
    const QString outDir = args.isEmpty() ? QStringLiteral(QUORVELA_ASSETS_DIR) : args.first();
    const QStringList only = args.mid(1);
    if (!QDir().mkpath(outDir + QStringLiteral("/figures"))) {
        std::fprintf(stderr, "cannot create %s/figures\n", qPrintable(outDir));
        return 1;
    }

    int failures = 0;
    for (const figures::Entry& e : figures::registry()) {
        const QString name = QString::fromLatin1(e.picture->file).chopped(4);
        if (!only.isEmpty() && !only.contains(name))
            continue;
        const QSize size(e.picture->width, e.picture->height);
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter p(&image);
            p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
            e.draw(p, size);
        }
        const QString path = outDir + QStringLiteral("/figures/") + QString::fromLatin1(e.picture->file);
        QImageWriter writer(path, "jpeg");
        writer.setQuality(95);  // keeps the small type of the notes crisp
        if (!writer.write(image)) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(writer.errorString()));
            ++failures;
        }
    }
    return failures ? 1 : 0;
}
