// The iconography's windows: modal, created when shown and destroyed when closed.
#pragma once

#include <QWidget>

class QEventLoop;

namespace iconography {

// A window that blocks every other window of the program while it is open.
// Deliberately not a QDialog: QDialog closes on Escape and, when shown, makes
// one of its buttons the default; these windows have neither behaviour.
class ModalWindow : public QWidget {
    Q_OBJECT
public:
    enum class Start { CentreOwner, CentreScreen };

    // `owner` is the window below, which waits while this one is open.
    ModalWindow(QWidget* owner, Start start);

    // Shows the window at its start position and returns once it has been closed.
    void showModal();

    void setVisible(bool visible) override;

private:
    void placeAtStart();

    Start m_start;
    QEventLoop* m_loop = nullptr;
};

}  // namespace iconography
