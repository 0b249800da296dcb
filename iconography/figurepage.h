// The figure page: one template for the ten pages of the iconography, each
// page given by its design (pages.h).
#pragma once

#include "forms/design.h"
#include "iconography/modalwindow.h"

#include <QPixmap>

#include <span>

class QGroupBox;
class QLabel;
class QPushButton;

namespace iconography {

struct PageDesign {
    const char* name;
    const char* caption;
    int width, height;  // client area, twips
    ModalWindow::Start start;
    bool sizable;                             // only frmEC; the others have a fixed border
    const char* background;                   // resource path of the window's own picture, or nullptr
    std::span<const forms::Control> controls;  // front to back; a frame's buttons after the frame
    std::span<const char* const> focusOrder;
};

class FigurePage : public ModalWindow {
    Q_OBJECT
public:
    FigurePage(const PageDesign& design, QWidget* owner);

    // The controls, under their design names; those a page lacks stay null
    // (frmStruttura has no Image1; only the two-figure pages have the rest).
    QPushButton* Command4 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Image2 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QPushButton* cmdFig1 = nullptr;
    QPushButton* cmdFig2 = nullptr;

public slots:
    void Command4_Click();
    void cmdFig1_Click();
    void cmdFig2_Click();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_background;     // the part of the window's picture that can show
    QRect m_backgroundPart;   // where that part lies in the picture and the window
};

}  // namespace iconography
