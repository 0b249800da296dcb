#include "iconography/figurepage.h"

#include <QGroupBox>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace iconography {

FigurePage::FigurePage(const PageDesign& design, QWidget* owner) : ModalWindow(owner, design.start)
{
    setObjectName(QString::fromLatin1(design.name));
    setWindowTitle(QString::fromUtf8(design.caption));
    // No icon of its own; an empty one, since a window otherwise shows its owner's.
    setWindowIcon(QIcon());
    forms::setClientSize(this, design.width, design.height, !design.sizable);
    forms::setBackground(this, forms::kNoColour);
    forms::buildAll(design.controls, this);

    Command4 = findChild<QPushButton*>(QStringLiteral("Command4"));
    Image1 = findChild<QLabel*>(QStringLiteral("Image1"));
    Image2 = findChild<QLabel*>(QStringLiteral("Image2"));
    Frame1 = findChild<QGroupBox*>(QStringLiteral("Frame1"));
    cmdFig1 = findChild<QPushButton*>(QStringLiteral("cmdFig1"));
    cmdFig2 = findChild<QPushButton*>(QStringLiteral("cmdFig2"));
    Q_ASSERT(Command4);

    if (design.background) {
        // Only the part of the window's own picture that its figure leaves free
        // can ever show (on frm04IgG a strip 6 pixels wide): decode just that.
        // A page with a background picture has one figure, never hidden.
        QImageReader reader(QString::fromLatin1(design.background));
        QRegion shown(QRect(QPoint(0, 0), reader.size()));
        if (Image1 && !Image2 && !Image1->pixmap().isNull())
            shown -= Image1->geometry();
        m_backgroundPart = shown.boundingRect();
        if (!m_backgroundPart.isEmpty()) {
            reader.setClipRect(m_backgroundPart);
            m_background = QPixmap::fromImage(reader.read());
        }
    }

    connect(Command4, &QPushButton::clicked, this, &FigurePage::Command4_Click);
    if (cmdFig1 && cmdFig2) {
        Q_ASSERT(Image1 && Image2);
        // The design state: figure 1 shown, and only "Fig. 2" can switch.
        Image2->hide();
        cmdFig1->setEnabled(false);
        connect(cmdFig1, &QPushButton::clicked, this, &FigurePage::cmdFig1_Click);
        connect(cmdFig2, &QPushButton::clicked, this, &FigurePage::cmdFig2_Click);
    }

    QWidget* first = nullptr;
    QWidget* previous = nullptr;
    for (const char* name : design.focusOrder) {
        auto* w = findChild<QWidget*>(QString::fromLatin1(name));
        Q_ASSERT(w);
        if (previous)
            setTabOrder(previous, w);
        if (!first && w->isEnabled())
            first = w;
        previous = w;
    }
    if (first)
        first->setFocus();
}

void FigurePage::Command4_Click() { close(); }

// Each switch sets the four properties in this order and reads none of them.
void FigurePage::cmdFig1_Click()
{
    Image1->setVisible(true);
    Image2->setVisible(false);
    cmdFig1->setEnabled(false);
    cmdFig2->setEnabled(true);
}

void FigurePage::cmdFig2_Click()
{
    Image2->setVisible(true);
    Image1->setVisible(false);
    cmdFig2->setEnabled(false);
    cmdFig1->setEnabled(true);
}

void FigurePage::paintEvent(QPaintEvent*)
{
    // The window's own picture: at its own size from the corner, behind every control.
    if (!m_background.isNull()) {
        QPainter p(this);
        p.drawPixmap(m_backgroundPart.topLeft(), m_background);
    }
}

}  // namespace iconography
