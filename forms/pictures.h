// The catalogue of the program's pictures: each file under assets/, the window
// that owns it and its size in pixels. The windows, the drawing program and the
// tests all read the names and sizes from here.
#pragma once

class QIcon;

namespace pictures {

struct Picture {
    const char* file;    // under assets/figures/, and :/figures/ in the resources
    const char* path;    // resource path
    int width, height;   // pixels
};

#define QUORVELA_FIGURE(name, w, h) Picture{name ".jpg", ":/figures/" name ".jpg", w, h}

inline constexpr Picture kAvvioChart = QUORVELA_FIGURE("frmAvvio_Image1", 453, 281);

inline constexpr Picture kIconImage1 = QUORVELA_FIGURE("frmIcon_Image1", 492, 440);
inline constexpr Picture kIconImage2 = QUORVELA_FIGURE("frmIcon_Image2", 571, 334);
inline constexpr Picture kIconImage3 = QUORVELA_FIGURE("frmIcon_Image3", 574, 337);
inline constexpr Picture kIconImage4 = QUORVELA_FIGURE("frmIcon_Image4", 580, 334);
inline constexpr Picture kIconImage5 = QUORVELA_FIGURE("frmIcon_Image5", 571, 334);
inline constexpr Picture kIconImage6 = QUORVELA_FIGURE("frmIcon_Image6", 575, 334);
inline constexpr Picture kIconImage7 = QUORVELA_FIGURE("frmIcon_Image7", 576, 334);
inline constexpr Picture kIconImage8 = QUORVELA_FIGURE("frmIcon_Image8", 571, 334);
inline constexpr Picture kIconImage9 = QUORVELA_FIGURE("frmIcon_Image9", 744, 552);
inline constexpr Picture kIconImage10 = QUORVELA_FIGURE("frmIcon_Image10", 836, 494);

inline constexpr Picture kHBsAgFig1 = QUORVELA_FIGURE("frm01HBsAg_Image1", 481, 407);
inline constexpr Picture kHBsAgFig2 = QUORVELA_FIGURE("frm01HBsAg_Image2", 402, 416);
inline constexpr Picture kHBeAgFig1 = QUORVELA_FIGURE("frm02HBeAg_Image1", 571, 488);
inline constexpr Picture kHBeAgFig2 = QUORVELA_FIGURE("frm02HBeAg_Image2", 402, 380);
inline constexpr Picture kIgMFig = QUORVELA_FIGURE("frm03IgM_Image1", 600, 505);
inline constexpr Picture kIgGBackground = QUORVELA_FIGURE("frm04IgG_Background", 596, 500);
inline constexpr Picture kIgGFig = QUORVELA_FIGURE("frm04IgG_Image1", 598, 501);
inline constexpr Picture kAntiHBeFig = QUORVELA_FIGURE("frm05antiHBe_Image1", 547, 391);
inline constexpr Picture kAntiHBsFig = QUORVELA_FIGURE("frm06antiHBs_Image1", 553, 468);
inline constexpr Picture kDnaFig1 = QUORVELA_FIGURE("frm07DNA_Image1", 438, 455);
inline constexpr Picture kDnaFig2 = QUORVELA_FIGURE("frm07DNA_Image2", 398, 433);
inline constexpr Picture kChronicFig1 = QUORVELA_FIGURE("frmEC_Image1", 498, 353);
inline constexpr Picture kChronicFig2 = QUORVELA_FIGURE("frmEC_Image2", 500, 355);
inline constexpr Picture kStrutturaBackground = QUORVELA_FIGURE("frmStruttura_Background", 395, 434);
inline constexpr Picture kVarianteFig = QUORVELA_FIGURE("frmVariante_Image1", 521, 386);

#undef QUORVELA_FIGURE

inline constexpr Picture kAllFigures[] = {
    kAvvioChart,   kIconImage1,  kIconImage2,    kIconImage3,          kIconImage4,
    kIconImage5,   kIconImage6,  kIconImage7,    kIconImage8,          kIconImage9,
    kIconImage10,  kHBsAgFig1,   kHBsAgFig2,     kHBeAgFig1,           kHBeAgFig2,
    kIgMFig,       kIgGBackground, kIgGFig,      kAntiHBeFig,          kAntiHBsFig,
    kDnaFig1,      kDnaFig2,     kChronicFig1,   kChronicFig2,         kStrutturaBackground,
    kVarianteFig,
};

// The one program icon: a 32 x 32 ICO, 24 bits a pixel.
inline constexpr const char* kIconFile = "quorvela.ico";  // under assets/icon/
inline constexpr const char* kIconPath = ":/icon/quorvela.ico";

// The program icon, for the windows that carry it (the main and the index window).
QIcon programIcon();

}  // namespace pictures
