// The iconography: the index window frmIcon and the figure pages it opens.
#pragma once

class QWidget;

namespace iconography {

// Shows the index modally over `owner` and returns once it has been closed.
void showIndex(QWidget* owner);

}  // namespace iconography
