// frmAvvio, the main window: the seven marker panels, the interpretation and
// the DNA mode.
#pragma once

#include <QWidget>

#include <array>
#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

class FrmAvvio : public QWidget {
    Q_OBJECT
public:
    explicit FrmAvvio(QWidget* parent = nullptr);

    // The modal message box: given prompt, style value and title, returns the
    // button pressed (6 Yes, 7 No). Tests replace it to answer for the user.
    using MessageBox = std::function<int(const QString& prompt, int style, const QString& title)>;
    MessageBox msgBox;
    static int showMessageBox(QWidget* parent, const QString& prompt, int style, const QString& title);

    // The warning dialog of the DNA-mode button.
    static const QString kDnaPrompt;
    static const QString kDnaTitle;
    static constexpr int kDnaStyle = 52;  // Yes and No buttons (4) + exclamation icon (48)

    int dnaMode() const { return m_dnaMode; }

    // The controls, under their design names.
    QGroupBox *Frame1, *Frame2, *Frame3, *Frame4, *Frame5, *Frame6, *Frame7, *Frame8;
    QCheckBox *Check1, *Check2, *Check3, *Check4, *Check5, *Check6, *Check7;
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7;
    QPushButton *cmdNonso, *cmdIconog, *cmdReset, *Command4;
    QLabel *lblSiVerifica, *Label11, *Image1, *lblHBV, *Label20;

signals:
    // After every run of stg, with the profile code it interpreted.
    void stgRan(const QString& code);

public slots:
    void Form_Load();
    void Check_Click(int panel);  // the result handler of Check1 to Check7 (panel 1 to 7)
    void cmdReset_Click();
    void cmdNonso_Click();
    void cmdIconog_Click();
    void Command4_Click();

private:
    void stg();
    QCheckBox* check(int panel) const { return m_checks.at(panel - 1); }
    QLabel* result(int panel) const { return m_results.at(panel - 1); }

    std::array<QCheckBox*, 7> m_checks{};
    std::array<QLabel*, 7> m_results{};
    int m_dnaMode = 0;
};
