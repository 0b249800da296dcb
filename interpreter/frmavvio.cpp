/*
 * Builds the main window from a constant design table, binds the named controls back to members
 * and keeps the interpretation current. Each of the seven check boxes copies its state into the
 * result label beside it as + or -. stg then reads the seven labels, joins them into a profile
 * code, looks that code up and shows the heading and situations. The DNA-mode button can drop the
 * seventh marker from the code after a Yes/No question asked through msgBox, which tests can
 * replace. The iconography button opens the figure index modally, and the Fine button closes the
 * window.
 */
#include "interpreter/frmavvio.h"

#include "forms/design.h"
#include "forms/pictures.h"
#include "iconography/frmicon.h"
#include "interpreter/interpretation.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

using forms::Align;
using forms::Control;
using forms::FontSpec;
using forms::Kind;

namespace {

constexpr FontSpec kSans{"MS Sans Serif", 8.25, false};
constexpr FontSpec kPanelFrame{"MS Sans Serif", 8.25, true};
constexpr FontSpec kPanelCheck{"MS Sans Serif", 12, false};
constexpr FontSpec kPanelResult{"Tahoma", 14.25, true};
constexpr forms::VbColour kBlack = 0x00000000;
constexpr forms::VbColour kRed = 0x000000FF;

// Every panel frame sits at the top of the window and is 1095 high; only its left edge, width,
// caption and caption colour vary.
constexpr Control panelFrame(const char* name, const char* caption, int left, int width, forms::VbColour fore)
{
    return {name, Kind::Frame, nullptr, left, 0, width, 1095, caption, forms::kNoColour, fore, kPanelFrame};
}
// The caption rests at +; Check_Click swaps it to - for an uncheck and puts + back afterwards.
constexpr Control panelCheck(const char* name, const char* frame, int left, int top, int width,
                             forms::VbColour fore)
{
    Control c{name, Kind::CheckBox, frame, left, top, width, 300, "+", forms::kNoColour, fore, kPanelCheck};
    c.boxRight = true;
    return c;
}
// Each label starts at -, matching an unchecked box, so the first stg reads seven minus signs.
constexpr Control panelResult(const char* name, const char* frame, int left, int top, int width, int height,
                              forms::VbColour fore)
{
    Control c{name, Kind::Label, frame, left, top, width, height, "-", forms::kTooltipBack, fore, kPanelResult};
    c.align = Align::Centre;
    c.border = true;
    return c;
}

// The design, front to back; a frame's controls follow it, front to back.
const Control kDesign[] = {
    {"Frame8", Kind::Frame, nullptr, 7560, 3000, 1815, 4215, "", forms::kNoColour, forms::kNoColour, kSans},
    {"cmdIconog", Kind::Button, "Frame8", 240, 240, 1335, 615, "&Iconografia", forms::kNoColour,
     forms::kNoColour, kSans},
    {"cmdReset", Kind::Button, "Frame8", 240, 1800, 1335, 615, "&Reset", forms::kNoColour, forms::kNoColour,
     kSans},
    {"Command4", Kind::GraphicalButton, "Frame8", 240, 3360, 1335, 615, "&Fine", forms::kActiveBorder,
     forms::kNoColour, kSans},
    {"cmdNonso", Kind::Button, nullptr, 8280, 1080, 975, 495, "Non conosciuto", forms::kNoColour,
     forms::kNoColour, kSans},
    panelFrame("Frame7", "HBV-DNA", 8280, 975, forms::kButtonText),
    panelCheck("Check7", "Frame7", 180, 705, 450, kBlack),
    panelResult("Label7", "Frame7", 240, 240, 375, 375, kBlack),
    panelFrame("Frame6", "anti-HBs", 7080, 975, forms::kButtonText),
    panelCheck("Check6", "Frame6", 180, 705, 450, kBlack),
    panelResult("Label6", "Frame6", 240, 240, 375, 375, kBlack),
    panelFrame("Frame5", "anti-HBe", 5640, 975, forms::kTooltipText),
    panelCheck("Check5", "Frame5", 180, 720, 420, kBlack),
    panelResult("Label5", "Frame5", 240, 240, 375, 375, kBlack),
    panelFrame("Frame4", "anti-HBc IgG", 3960, 1335, forms::kButtonText),
    panelCheck("Check4", "Frame4", 360, 705, 420, kBlack),
    panelResult("Label4", "Frame4", 480, 240, 375, 375, kBlack),
    panelFrame("Frame3", "anti-HBc IgM", 2580, 1305, forms::kButtonText),
    panelCheck("Check3", "Frame3", 420, 705, 420, kBlack),
    panelResult("Label3", "Frame3", 480, 240, 375, 375, kBlack),
    panelFrame("Frame2", "HBe Ag", 1470, 945, forms::kButtonText),
    panelCheck("Check2", "Frame2", 195, 720, 420, kBlack),
    panelResult("Label2", "Frame2", 240, 240, 375, 375, kBlack),
    panelFrame("Frame1", "HBs Ag", 225, 945, forms::kButtonText),
    panelCheck("Check1", "Frame1", 240, 720, 420, forms::kButtonText),
    panelResult("Label1", "Frame1", 330, 255, 345, 360, forms::kButtonText),
    {"lblSiVerifica", Kind::Label, nullptr, 240, 1680, 9150, 255, "", 0x00FFFF80, 0x000000C0,
     {"MS Sans Serif", 9.75, true}, Align::Centre},
    {"Label11", Kind::Label, nullptr, 240, 1920, 9150, 855, "Label11", 0x00FFFFC0, kRed,
     {"MS Sans Serif", 8.25, true}},
    {"Image1", Kind::StretchedPicture, nullptr, 360, 2880, 6795, 4215, "", forms::kNoColour, forms::kNoColour,
     {}, Align::Left, false, false, pictures::kAvvioChart.path},
    {"lblHBV", Kind::Label, nullptr, 8280, 360, 975, 375, "", forms::kNoColour, forms::kNoColour,
     {"Times New Roman", 8.25, true}},
    {"Label20", Kind::Label, nullptr, 360, 7200, 3735, 375, "Realizzato dal gruppo di sviluppo di Quorvela",
     forms::kNoColour, forms::kNoColour, {"Arial", 8.25, false}},
};

// This must stay above FrmAvvio::kDnaPrompt. Statics in one file are initialised in order of
// definition, so moving it below would build the prompt from an empty string.
const QString kCrLf = QStringLiteral("\r\n");

}  // namespace

const QString FrmAvvio::kDnaTitle = QStringLiteral("Profili senza HBV-DNA");
// The lines are joined with CR LF and shown as plain text by showMessageBox.
const QString FrmAvvio::kDnaPrompt =
    QStringLiteral(" In assenza del test HBV-DNA non sono") + kCrLf + QStringLiteral(" valutabili i profili di:") +
    kCrLf + kCrLf + kCrLf + QStringLiteral(" - Infezione occulta (criptogenetica) ") + kCrLf + kCrLf +
    QStringLiteral(" - Portatore cronico (variante pre-core minus) ") + kCrLf + kCrLf +
    QStringLiteral(" - Portatore inattivo HBV-DNA+ (<100.000 copie/ml) ") + kCrLf + kCrLf +
    QStringLiteral(" - Infezione attiva (variante pre-core minus)") + kCrLf + kCrLf +
    QStringLiteral(" - Portatore cronico ad alta o bassa infettività") + kCrLf + kCrLf + kCrLf +
    QStringLiteral("          Continuare? ");

// Order matters here: the controls are built before they are bound, and m_checks and m_results are
// filled before connect and Form_Load call check() and result(), which index those arrays.
FrmAvvio::FrmAvvio(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmAvvio"));
    setWindowTitle(QStringLiteral("Quorvela"));
    setWindowIcon(pictures::programIcon());
    setFont(forms::font({"System", 9.75, true}));
    forms::setClientSize(this, 9660, 7500, true);
    forms::setBackground(this, forms::kButtonFace);
    forms::buildAll(kDesign, this);

    // Each member gets the control that was built under the same design name.
    auto find = [this](auto*& member, const char* name) { forms::bind(this, member, name); };
    find(Frame1, "Frame1"); find(Frame2, "Frame2"); find(Frame3, "Frame3"); find(Frame4, "Frame4");
    find(Frame5, "Frame5"); find(Frame6, "Frame6"); find(Frame7, "Frame7"); find(Frame8, "Frame8");
    find(Check1, "Check1"); find(Check2, "Check2"); find(Check3, "Check3"); find(Check4, "Check4");
    find(Check5, "Check5"); find(Check6, "Check6"); find(Check7, "Check7");
    find(Label1, "Label1"); find(Label2, "Label2"); find(Label3, "Label3"); find(Label4, "Label4");
    find(Label5, "Label5"); find(Label6, "Label6"); find(Label7, "Label7");
    find(cmdNonso, "cmdNonso"); find(cmdIconog, "cmdIconog"); find(cmdReset, "cmdReset");
    find(Command4, "Command4");
    find(lblSiVerifica, "lblSiVerifica"); find(Label11, "Label11"); find(Image1, "Image1");
    find(lblHBV, "lblHBV"); find(Label20, "Label20");
    // Panel n's box and label sit at index n-1, which check() and result() rely on; at() throws
    // for a panel outside 1 to 7.
    m_checks = {Check1, Check2, Check3, Check4, Check5, Check6, Check7};
    m_results = {Label1, Label2, Label3, Label4, Label5, Label6, Label7};

    // Ten setTabOrder calls chain the eleven widgets: the seven boxes, then cmdNonso, Fine, Reset
    // and Iconografia.
    QWidget* order[] = {Check1, Check2, Check3, Check4, Check5, Check6, Check7,
                        cmdNonso, Command4, cmdReset, cmdIconog};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);

    // toggled fires on a click, on the keyboard toggle and when the program
    // changes the value, and not when the value stays: the boxes' click event.
    for (int panel = 1; panel <= 7; ++panel)
        connect(check(panel), &QCheckBox::toggled, this, [this, panel] { Check_Click(panel); });
    connect(cmdReset, &QPushButton::clicked, this, &FrmAvvio::cmdReset_Click);
    connect(cmdNonso, &QPushButton::clicked, this, &FrmAvvio::cmdNonso_Click);
    connect(cmdIconog, &QPushButton::clicked, this, &FrmAvvio::cmdIconog_Click);
    connect(Command4, &QPushButton::clicked, this, &FrmAvvio::Command4_Click);

    // The default shows the real box over this window. A replacement must return kDnaUnknown or
    // kDnaKnown, because cmdNonso_Click compares against those.
    msgBox = [this](const QString& prompt, int style, const QString& title) {
        return showMessageBox(this, prompt, style, title);
    };

    Check1->setFocus();
    // Runs stg once, so both text labels show the reading of the all-minus code before any click.
    Form_Load();
}

// Yes means the DNA result is unknown, so it maps to kDnaUnknown. No, Escape or the close box keep
// DNA known.
int FrmAvvio::showMessageBox(QWidget* parent, const QString& prompt, int style, const QString& title)
{
    // Style 52: Yes and No with the exclamation icon, the only style used.
    Q_UNUSED(style);
    QMessageBox box(QMessageBox::Warning, title, prompt, QMessageBox::Yes | QMessageBox::No, parent);
    // Plain text keeps the < in the prompt from being read as markup.
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Yes)->setText(QStringLiteral("Sì"));
    box.button(QMessageBox::No)->setText(QStringLiteral("No"));
    box.setEscapeButton(QMessageBox::No);  // Escape and the close box answer No
    return box.exec() == QMessageBox::Yes ? quorvela::kDnaUnknown : quorvela::kDnaKnown;
}

void FrmAvvio::Form_Load()
{
    m_dnaMode = quorvela::kDnaKnown;
    stg();
}

void FrmAvvio::stg()
{
    // Reads the labels rather than the boxes, so the code follows whatever the result labels show
    // at this moment.
    QStringList results;
    for (int panel = 1; panel <= 7; ++panel)
        results << result(panel)->text();
    // With DNA known and the labels + - - + - - +, the code is +--+--+, which is row 16. With DNA
    // unknown the seventh result is dropped, giving +--+--, which is row 37.
    const QString code = quorvela::profileCode(results, m_dnaMode);
    const quorvela::Interpretation found = quorvela::interpret(code);
    lblSiVerifica->setText(found.heading);
    Label11->setText(found.situations);
    emit stgRan(code);
}

static void setTextColour(QLabel* label, forms::VbColour c)
{
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, forms::colour(c));
    label->setPalette(pal);
}

void FrmAvvio::Check_Click(int panel)
{
    QCheckBox* box = check(panel);
    QLabel* label = result(panel);
    // A positive shows in red. An unchecked box switches back to the button-text colour and turns
    // its caption to -.
    setTextColour(label, kRed);
    if (!box->isChecked()) {
        setTextColour(label, forms::kButtonText);
        box->setText(QStringLiteral("-"));
    }
    // The box's caption carries the new result into its label.
    label->setText(box->text());
    // The caption is restored to + only after stg, ready for the next change, because the label
    // has already taken the - from it.
    stg();
    box->setText(QStringLiteral("+"));
}

void FrmAvvio::cmdReset_Click()
{
    // Each box that changes runs its own handler inside setChecked.
    for (int panel = 1; panel <= 7; ++panel)
        check(panel)->setChecked(false);
    // Boxes that are already clear do not fire. This final run covers the case where nothing
    // changed; otherwise stg runs once per cleared box and once more here.
    stg();
}

void FrmAvvio::cmdNonso_Click()
{
    // lblHBV sits where Frame7 is and behind it in the design, so this text shows only while
    // Frame7 is hidden.
    lblHBV->setText(QStringLiteral("HBV-DNA") + kCrLf + QStringLiteral("sconosciuto"));
    // A hidden Frame7 means DNA is currently unknown. Pressing again restores it without asking
    // and leaves the markers as they are.
    if (Frame7->isHidden()) {
        Frame7->show();
        cmdNonso->setText(QStringLiteral("Non conosciuto"));
        m_dnaMode = quorvela::kDnaKnown;
        stg();
        return;
    }
    // Yes hides the DNA panel. Its box keeps whatever state it had, but profileCode ignores the
    // seventh result while the mode is unknown.
    m_dnaMode = msgBox(kDnaPrompt, kDnaStyle, kDnaTitle);
    if (m_dnaMode == quorvela::kDnaUnknown) {
        Frame7->hide();
        cmdNonso->setText(QStringLiteral("Conosciuto"));
    } else {
        Frame7->show();
        cmdNonso->setText(QStringLiteral("Non conosciuto"));
    }
    stg();
    // Clears every marker after either answer, so the next profile starts from all minus; the
    // reset runs stg again itself.
    cmdReset_Click();
}

// Returns only after the index has been closed, since showIndex shows it modally.
void FrmAvvio::cmdIconog_Click() { iconography::showIndex(this); }

void FrmAvvio::Command4_Click() { close(); }
