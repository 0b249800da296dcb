#include "interpreter/frmavvio.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvela"));
    // Lets Wayland and the task bar match our windows to the installed desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral(QUORVELA_APP_ID));
    // One look on every desktop, so the fixed designs keep their places.
    QApplication::setStyle(QStringLiteral("Fusion"));
    FrmAvvio window;
    window.show();
    return app.exec();
}
