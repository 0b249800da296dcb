/*
 * Loads the program's single icon from its resource path into a QIcon.
 */
#include "forms/pictures.h"

#include <QIcon>

namespace pictures {

QIcon programIcon() { return QIcon(QString::fromLatin1(kIconPath)); }

}  // namespace pictures
