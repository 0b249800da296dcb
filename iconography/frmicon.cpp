#include "iconography/frmicon.h"

namespace iconography {

void showIndex(QWidget*) {}

}  // namespace iconography
