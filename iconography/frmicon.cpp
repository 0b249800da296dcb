/*
 * Builds the iconography index window from a fixed table of controls: two etched frames, a close
 * button, a source label, ten coloured topic buttons and ten stretched thumbnails. The constructor
 * builds the table with forms::buildAll, binds each member by its design name, sets the tab chain,
 * and wires each topic button to one page design before filling the label. A topic click opens
 * that page as a FigurePage owned by the index. showIndex shows the index itself the same way.
 */
#include "iconography/frmicon.h"

#include "forms/design.h"
#include "forms/pictures.h"
#include "iconography/pages.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace iconography {
namespace {

using forms::Align;
using forms::Control;
using forms::Kind;

constexpr forms::VbColour kMarkerTopic = 0x00FFFFC0;  // light cyan: the seven markers
constexpr forms::VbColour kOtherTopic = 0x00C0FFFF;   // light yellow: the virus and the chronic course
// Values follow the header's &H00BBGGRR layout, so red is the low byte alone.
constexpr forms::VbColour kRed = 0x000000FF;

// Every topic is a graphical button inside Frame2, 375 twips (25 px) high, so the back colour
// paints its face.
constexpr Control topic(const char* name, const char* caption, int left, int top, int width,
                        forms::VbColour back)
{
    return {name, Kind::GraphicalButton, "Frame2", left, top, width, 375, caption, back};
}

// A thumbnail is decoded straight to its control's size, e.g. 1455 x 975 twips gives 97 x 65 px,
// whatever the file's own size.
constexpr Control thumbnail(const char* name, int left, int top, int width, int height,
                            const pictures::Picture& picture)
{
    Control c{name, Kind::StretchedPicture, "Frame2", left, top, width, height};
    c.picture = picture.path;
    return c;
}

// The caption starts empty; Form_Load fills it after the window is built.
constexpr Control sourceLine()
{
    Control c{"Label1", Kind::Label, "Frame1", 120, 120, 4335, 495, "", forms::kInactiveBorder, kRed,
              {"Tahoma", 8.25, false}};
    c.align = Align::Centre;
    return c;
}

// Front to back in each container. In rows 1 and 2 each button hides the
// bottom 15 twips of its thumbnail.
const Control kDesign[] = {
    {"Frame1", Kind::Frame, nullptr, 240, 5160, 4575, 735},
    {"Command4", Kind::GraphicalButton, nullptr, 5040, 5280, 1455, 495, "Chiudi", forms::kActiveBorder},
    {"Frame2", Kind::Frame, nullptr, 240, 0, 6375, 5055},
    sourceLine(),
    topic("cmdVariante", "Variante HBV", 2760, 4560, 1095, kOtherTopic),
    topic("cmdDNA", "DNA", 4560, 2520, 495, kMarkerTopic),
    topic("cmdAs", "anti-HBs", 2880, 2520, 735, kMarkerTopic),
    topic("cmdAe", "anti-HBe", 1320, 2520, 735, kMarkerTopic),
    topic("cmdG", "anti-HBc IgG", 4920, 1080, 1095, kMarkerTopic),
    topic("cmdEPC", "Epatite cronica", 4800, 4560, 1215, kOtherTopic),
    topic("cmdStruttura", "Struttura HBV", 480, 4560, 1215, kOtherTopic),
    topic("cmdM", "anti-HBc IgM", 3480, 1080, 1095, kMarkerTopic),
    topic("cmdHBeAg", "HBe Ag", 2040, 1080, 855, kMarkerTopic),
    topic("cmdHBsAg", "HBs Ag", 360, 1080, 855, kMarkerTopic),
    thumbnail("Image9", 2400, 3000, 1695, 1545, pictures::kIconImage9),
    thumbnail("Image6", 960, 1560, 1455, 975, pictures::kIconImage6),
    thumbnail("Image7", 2520, 1560, 1455, 975, pictures::kIconImage7),
    thumbnail("Image8", 4080, 1560, 1455, 975, pictures::kIconImage8),
    thumbnail("Image5", 4800, 120, 1455, 975, pictures::kIconImage5),
    thumbnail("Image10", 4560, 3000, 1695, 1545, pictures::kIconImage10),
    thumbnail("Image1", 240, 3000, 1695, 1545, pictures::kIconImage1),
    thumbnail("Image3", 1680, 120, 1455, 975, pictures::kIconImage3),
    thumbnail("Image4", 3240, 120, 1455, 975, pictures::kIconImage4),
    thumbnail("Image2", 120, 120, 1455, 975, pictures::kIconImage2),
};

}  // namespace

// Form_Load joins the sentence and the address with CR LF into the label's two lines.
const QString FrmIcon::kSourceSentence = QStringLiteral(" Documentazione ed iconografia sono stati tratti dal sito:");
const QString FrmIcon::kSourceAddress = QStringLiteral("https://quorvela.example/iconografia/");

// The index exists only for the duration of showModal and is destroyed when this returns.
void showIndex(QWidget* owner)
{
    FrmIcon index(owner);
    index.showModal();
}

// 6825 x 6000 twips fixes the client area at 455 x 400 pixels.
FrmIcon::FrmIcon(QWidget* owner) : ModalWindow(owner, Start::CentreOwner)
{
    setObjectName(QStringLiteral("frmIcon"));
    setWindowTitle(QStringLiteral("Icononografia"));
    setWindowIcon(pictures::programIcon());
    forms::setClientSize(this, 6825, 6000, true);
    forms::setBackground(this, forms::kInactiveBorder);
    // Must run before the lookups below, which find each control by the object name that build()
    // gave it.
    forms::buildAll(kDesign, this);

    // The generic lambda lets bind deduce each member's class, so findChild looks for that type.
    auto find = [this](auto*& member, const char* name) { forms::bind(this, member, name); };
    find(Frame1, "Frame1"); find(Frame2, "Frame2"); find(Label1, "Label1"); find(Command4, "Command4");
    find(cmdHBsAg, "cmdHBsAg"); find(cmdHBeAg, "cmdHBeAg"); find(cmdM, "cmdM"); find(cmdG, "cmdG");
    find(cmdAe, "cmdAe"); find(cmdAs, "cmdAs"); find(cmdDNA, "cmdDNA"); find(cmdStruttura, "cmdStruttura");
    find(cmdVariante, "cmdVariante"); find(cmdEPC, "cmdEPC");
    find(Image1, "Image1"); find(Image2, "Image2"); find(Image3, "Image3"); find(Image4, "Image4");
    find(Image5, "Image5"); find(Image6, "Image6"); find(Image7, "Image7"); find(Image8, "Image8");
    find(Image9, "Image9"); find(Image10, "Image10");

    // Not the order of the rows: after row 1's first three, row 3's ends, then the rest.
    QWidget* order[] = {cmdHBsAg, cmdHBeAg, cmdM, cmdStruttura, cmdEPC, cmdG,
                        cmdAe,    cmdAs,    cmdDNA, cmdVariante, Command4};
    // Links consecutive pairs: 11 widgets give 10 setTabOrder calls.
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);

    const std::pair<QPushButton*, const PageDesign*> topics[] = {
        {cmdHBsAg, &pages::frm01HBsAg},   {cmdHBeAg, &pages::frm02HBeAg},  {cmdM, &pages::frm03IgM},
        {cmdG, &pages::frm04IgG},         {cmdAe, &pages::frm05antiHBe},   {cmdAs, &pages::frm06antiHBs},
        {cmdDNA, &pages::frm07DNA},       {cmdStruttura, &pages::frmStruttura},
        {cmdVariante, &pages::frmVariante}, {cmdEPC, &pages::frmEC},
    };
    for (const auto& [button, page] : topics)
        connect(button, &QPushButton::clicked, this, [this, page = page] { topic_Click(*page); });
    connect(Command4, &QPushButton::clicked, this, &FrmIcon::Command4_Click);

    cmdHBsAg->setFocus();
    Form_Load();
}

void FrmIcon::Form_Load()
{
    Label1->setText(kSourceSentence + QStringLiteral("\r\n") + kSourceAddress);
}

void FrmIcon::Command4_Click() { close(); }

// A fresh page is made for each click, owned by the index, so it always opens in its design state
// and is destroyed when showModal returns.
void FrmIcon::topic_Click(const PageDesign& design)
{
    FigurePage page(design, this);
    page.showModal();
}

}  // namespace iconography
