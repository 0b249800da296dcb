// The iconography: the index window frmIcon and the figure pages it opens.
#pragma once

#include "iconography/modalwindow.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace iconography {

struct PageDesign;

// Shows the index modally over `owner` and returns once it has been closed.
void showIndex(QWidget* owner);

// The index: ten topic buttons under their thumbnails, the source line and "Chiudi".
class FrmIcon : public ModalWindow {
    Q_OBJECT
public:
    explicit FrmIcon(QWidget* owner);

    static const QString kSourceSentence;
    static const QString kSourceAddress;

    // The controls, under their design names.
    QGroupBox *Frame1, *Frame2;
    QLabel* Label1;
    QPushButton* Command4;
    QPushButton *cmdHBsAg, *cmdHBeAg, *cmdM, *cmdG, *cmdAe, *cmdAs, *cmdDNA, *cmdStruttura, *cmdVariante, *cmdEPC;
    QLabel *Image1, *Image2, *Image3, *Image4, *Image5, *Image6, *Image7, *Image8, *Image9, *Image10;

public slots:
    void Form_Load();
    void Command4_Click();

public:
    // The Click of every topic button: shows its page and waits until it is closed.
    void topic_Click(const PageDesign& page);
};

}  // namespace iconography
