/*
 * Holds the designs of the ten figure pages as constant tables of controls, built by small
 * constexpr helpers, with one PageDesign per page. Each design gives a name, a title, a width and
 * height, a start position, whether the border is sizable, an optional window picture, its
 * controls front to back and a list of button names. One-figure pages have only the close button
 * besides their figure. Two-figure pages add a frame that holds Fig. 1 and Fig. 2 buttons.
 */
#include "iconography/pages.h"

#include "forms/pictures.h"

namespace iconography::pages {
namespace {

using forms::Control;
using forms::Kind;
using Start = ModalWindow::Start;

// Every page's close button has the same name, size, caption and border, and only its position
// varies, so each focus list can name it as Command4.
constexpr Control chiudi(int left, int top)
{
    return {"Command4", Kind::GraphicalButton, nullptr, left, top, 1335, 615, "&Chiudi", forms::kActiveBorder};
}

// A figure at its own size: the control is as large as the picture.
constexpr Control figure(const char* name, int left, int top, int width, int height,
                         const pictures::Picture& picture)
{
    // The aggregate leaves the fields it does not name at their default member initialisers or
    // value-initialised; only the picture path is set afterwards.
    Control c{name, Kind::Picture, nullptr, left, top, width, height};
    c.picture = picture.path;
    return c;
}

// Named Frame1 on every page, because figButton places its buttons inside it by that name and the
// two must agree.
constexpr Control frame1(int left, int top, int width, int height)
{
    return {"Frame1", Kind::Frame, nullptr, left, top, width, height};
}

// left and top are inside Frame1: on kHBsAg the Fig. 2 button at 3960, in a frame at 360, sits
// 4320 from the window's left edge.
constexpr Control figButton(const char* name, const char* caption, int left, int top, int width, int height)
{
    return {name, Kind::Button, "Frame1", left, top, width, height, caption};
}

// The focus list of every one-figure page, whose close button is its only button.
constexpr const char* kChiudiOnly[] = {"Command4"};

// One-figure pages: the close button in front of the figure.

constexpr Control kIgM[] = {
    chiudi(7560, 7680),
    figure("Image1", 0, 0, 9000, 7575, pictures::kIgMFig),
};
constexpr Control kIgG[] = {
    chiudi(7440, 7680),
    // Starts left of the client area: the figure's 8 leftmost columns never show.
    figure("Image1", -120, 0, 8970, 7515, pictures::kIgGFig),
};
constexpr Control kAntiHBe[] = {
    chiudi(6720, 6000),
    figure("Image1", 0, 0, 8205, 5865, pictures::kAntiHBeFig),
};
constexpr Control kAntiHBs[] = {
    chiudi(6720, 7080),
    figure("Image1", -120, 0, 8295, 7020, pictures::kAntiHBsFig),
};
constexpr Control kStruttura[] = {
    chiudi(4560, 6600),  // the figure is the window's own picture
};
constexpr Control kVariante[] = {
    chiudi(6480, 6000),
    figure("Image1", 0, 0, 7815, 5790, pictures::kVarianteFig),
};

// Two-figure pages: the figures overlap each other, never the buttons.

constexpr Control kHBsAg[] = {
    frame1(360, 6240, 5535, 735),
    figButton("cmdFig1", "Fig. 1", 600, 240, 855, 435),
    figButton("cmdFig2", "Fig. 2", 3960, 240, 855, 435),
    chiudi(6000, 6360),
    figure("Image1", 120, 120, 7215, 6105, pictures::kHBsAgFig1),
    figure("Image2", 840, 0, 6030, 6240, pictures::kHBsAgFig2),
};
// Each focus list names the page's buttons in the reverse of their design order: here Command4,
// cmdFig2, cmdFig1 against cmdFig1, cmdFig2, Command4 in kHBsAg.
constexpr const char* kHBsAgFocus[] = {"Command4", "cmdFig2", "cmdFig1"};

constexpr Control kHBeAg[] = {
    frame1(240, 7320, 5415, 855),
    figButton("cmdFig2", "Fig. 2", 3600, 240, 1215, 375),
    figButton("cmdFig1", "Fig. 1", 240, 240, 1215, 375),
    chiudi(7080, 7440),
    figure("Image1", 0, 0, 8565, 7320, pictures::kHBeAgFig1),
    figure("Image2", 1485, 360, 6030, 5700, pictures::kHBeAgFig2),
};
constexpr const char* kHBeAgFocus[] = {"Command4", "cmdFig1", "cmdFig2"};

constexpr Control kDna[] = {
    chiudi(5160, 6900),
    frame1(120, 6840, 4575, 735),
    figButton("cmdFig1", "Fig. 1", 360, 240, 855, 435),
    figButton("cmdFig2", "Fig. 2", 3240, 240, 855, 435),
    figure("Image1", 0, 0, 6570, 6825, pictures::kDnaFig1),
    figure("Image2", 360, 120, 5970, 6495, pictures::kDnaFig2),
};
// Reversed like the others; this puts cmdFig2 first because the close button leads kDna's design.
constexpr const char* kDnaFocus[] = {"cmdFig2", "cmdFig1", "Command4"};

constexpr Control kChronic[] = {
    frame1(120, 5400, 5535, 735),
    figButton("cmdFig2", "Fig. 2", 3960, 240, 855, 435),
    figButton("cmdFig1", "Fig. 1", 600, 240, 855, 435),
    chiudi(6000, 5520),
    figure("Image1", 0, 0, 7470, 5295, pictures::kChronicFig1),
    // Above and left of the client area: 13 columns and 7 rows never show.
    figure("Image2", -195, -105, 7500, 5325, pictures::kChronicFig2),
};
constexpr const char* kChronicFocus[] = {"Command4", "cmdFig1", "cmdFig2"};

}  // namespace

// The fields in order are name, title, width, height, start, sizable border, window picture or
// nullptr, controls and focus list. CentreOwner pages centre on their owner's frame, and the
// others on the available area of a screen.
const PageDesign frm01HBsAg{"frm01HBsAg", "Antigene HBs", 7500, 7170, Start::CentreOwner, false, nullptr,
                            kHBsAg, kHBsAgFocus};
const PageDesign frm02HBeAg{"frm02HBeAg", "HBe Ag", 8655, 8250, Start::CentreOwner, false, nullptr,
                            kHBeAg, kHBeAgFocus};
const PageDesign frm03IgM{"frm03IgM", "anti-HBc IgM", 9090, 8370, Start::CentreOwner, false, nullptr,
                          kIgM, kChiudiOnly};
// One of two pages with a window picture. Here it comes with a figure as well, while frmStruttura
// has no figure.
const PageDesign frm04IgG{"frm04IgG", "anti-HBc IgG", 9120, 8505, Start::CentreOwner, false,
                          pictures::kIgGBackground.path, kIgG, kChiudiOnly};
const PageDesign frm05antiHBe{"frm05antiHBe", "anti-HBe", 8340, 6720, Start::CentreScreen, false, nullptr,
                              kAntiHBe, kChiudiOnly};
const PageDesign frm06antiHBs{"frm06antiHBs", "anti-HBS", 8175, 7785, Start::CentreScreen, false, nullptr,
                              kAntiHBs, kChiudiOnly};
const PageDesign frm07DNA{"frm07DNA", "HBV DNA", 6675, 7680, Start::CentreScreen, false, nullptr,
                          kDna, kDnaFocus};
// The one page with a sizable border; nothing on it follows the size.
const PageDesign frmEC{"frmEC", "Epatite cronica", 7545, 6270, Start::CentreScreen, true, nullptr,
                       kChronic, kChronicFocus};
// No figure sets this page's size, so it comes from the design alone: the close button at 4560,
// 6600 ends at 5895, 7215, inside 6015 by 7350.
const PageDesign frmStruttura{"frmStruttura", "HBV", 6015, 7350, Start::CentreScreen, false,
                              pictures::kStrutturaBackground.path, kStruttura, kChiudiOnly};
const PageDesign frmVariante{"frmVariante", "Variante HBV 'e-minus'", 7935, 6780, Start::CentreScreen, false,
                             nullptr, kVariante, kChiudiOnly};

}  // namespace iconography::pages
