// The ten figure pages, one design each.
#pragma once

#include "iconography/figurepage.h"

namespace iconography::pages {

// Each of these is defined once as constant data. The first four start centred on the window that
// opens them, and the other six on the screen.
extern const PageDesign frm01HBsAg;
extern const PageDesign frm02HBeAg;
extern const PageDesign frm03IgM;
extern const PageDesign frm04IgG;
extern const PageDesign frm05antiHBe;
extern const PageDesign frm06antiHBs;
extern const PageDesign frm07DNA;
extern const PageDesign frmEC;
extern const PageDesign frmStruttura;
extern const PageDesign frmVariante;

}  // namespace iconography::pages
