#include "iconography/modalwindow.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

namespace iconography {

ModalWindow::ModalWindow(QWidget* owner, Start start)
    // Title and close box only: no minimise, maximise or help box.
    : QWidget(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint),
      m_start(start)
{
    setWindowModality(Qt::ApplicationModal);
}

void ModalWindow::placeAtStart()
{
    // The outer rectangle, title bar included, is what gets centred. Our frame
    // is not known before the window is shown: take the owner's, which the
    // window manager draws alike.
    QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    QMargins frame;
    if (owner && owner->isVisible()) {
        const QRect outer = owner->frameGeometry();
        const QRect inner = owner->geometry();
        frame = QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                         outer.bottom() - inner.bottom());
    }
    QPoint centre;
    if (m_start == Start::CentreOwner && owner) {
        centre = owner->frameGeometry().center();
    } else {
        QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
        centre = screen->availableGeometry().center();
    }
    const QSize outerSize = size().grownBy(frame);
    const QPoint outerTopLeft = centre - QPoint(outerSize.width() / 2, outerSize.height() / 2);
    setGeometry(QRect(outerTopLeft + QPoint(frame.left(), frame.top()), size()));
}

void ModalWindow::showModal()
{
    if (m_loop)
        return;
    placeAtStart();
    show();
    QEventLoop loop;
    m_loop = &loop;
    QPointer<ModalWindow> alive(this);
    loop.exec(QEventLoop::DialogExec);
    if (!alive)
        return;
    m_loop = nullptr;
    // The window below takes input again; not every platform hands it the
    // activation by itself.
    if (QWidget* owner = parentWidget(); owner && owner->isVisible())
        owner->window()->activateWindow();
}

void ModalWindow::setVisible(bool visible)
{
    QWidget::setVisible(visible);
    // Closing (by a button or the close box) hides the window: the show call returns.
    if (!visible && m_loop)
        m_loop->exit();
}

}  // namespace iconography
