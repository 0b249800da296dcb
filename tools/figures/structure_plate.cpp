// The structure of the virion on white: the structure page's background and,
// larger and without its note, the index window's thumbnail.
#include "tools/figures/drawings.h"
#include "tools/figures/figures.h"
#include "tools/figures/markerpage.h"

#include <QPainter>

#include <cmath>

namespace {

using namespace figures::draw;
using namespace figures::page;

const QString kStructureNote = QStringLiteral(
    "Il virione intatto dell\u2019epatite\u00a0B \u00e8 una sfera di circa 42 nm di diametro. "
    "\u00c8 formato da un involucro esterno e da un core interno icosaedrico di 28 nm, il "
    "nucleocapside. Il core contiene una singola molecola di DNA parzialmente a doppio filamento "
    "e la DNA polimerasi dell\u2019HBV.");

// ------------------------------------------------------------ the structure plate
// Laid out on a 395-pixel-wide plate: the title and the four views take the
// top 334 pixels, the note the rest (room for five lines at 13 px). The
// thumbnail draws the same plate, scaled, without the note.
constexpr qreal kPlateWidth = 395;
constexpr qreal kPlateViews = 334;
// The two rows of views, and the foot of the lowest label under them.
constexpr qreal kRow1 = 106, kRow2 = 244;
constexpr qreal kViewsEnd = kRow2 + 78;

void virionPlate(QPainter& p, qreal scale, bool withNote)
{
    p.save();
    p.scale(scale, scale);
    plateTitle(p, QRectF(6, 3, kPlateWidth - 12, 24), QStringLiteral("Il virione intatto del virus dell\u2019epatite\u00a0B"));
    p.setPen(QPen(QColor(190, 196, 220), 1));
    p.drawLine(QPointF(24, 29), QPointF(kPlateWidth - 24, 29));

    const qreal r = 54;
    const qreal row1 = kRow1, row2 = kRow2;
    const LabelStyle ls = labelStyle(10.5);

    // Outer surface, with its diameter.
    plateHeading(p, QRectF(4, 33, 190, 16), QStringLiteral("Outer surface"));
    const VirionParts outer = virion(p, QPointF(86, row1), r, {VirionView::Whole});
    dimension(p, QPointF(outer.centre.x() + r + 8, row1 - r), QPointF(outer.centre.x() + r + 8, row1 + r),
              QStringLiteral("42 nm"), 0, font(Face::Sans, 10.5, true));

    // Transparent, the core seen through the envelope, with the core's diameter.
    plateHeading(p, QRectF(200, 33, 192, 16), QStringLiteral("Transparent view of core"));
    const VirionParts clear = virion(p, QPointF(282, row1), r, {VirionView::Transparent});
    {
        const qreal cr = clear.coreRadius * 0.93;  // the icosahedron's height in this pose
        const qreal x = clear.centre.x() + r + 10;
        p.save();
        p.setPen(QPen(QColor(60, 60, 60), 0.8, Qt::DashLine));
        p.drawLine(QPointF(clear.centre.x() + cr * 0.3, row1 - cr), QPointF(x + 3, row1 - cr));
        p.drawLine(QPointF(clear.centre.x() + cr * 0.3, row1 + cr), QPointF(x + 3, row1 + cr));
        p.restore();
        dimension(p, QPointF(x, row1 - cr), QPointF(x, row1 + cr), QStringLiteral("28 nm"), 0,
                  font(Face::Sans, 10.5, true));
    }

    // Exposed core: a cap of the envelope cut away.
    plateHeading(p, QRectF(4, row2 - 74, 190, 16), QStringLiteral("Exposed core"));
    const VirionParts open = virion(p, QPointF(116, row2), r, {VirionView::CutOpen});
    label(p, QStringLiteral("Envelope"), QPointF(4, row2 - 34), Qt::AlignLeft | Qt::AlignVCenter,
          open.envelope, ls);
    label(p, QStringLiteral("Core\n(nucleocapsid)"), QPointF(4, row2 + 46), Qt::AlignLeft | Qt::AlignTop,
          open.corePoint, ls);

    // Internal cross-section: the DNA ring and its polymerase inside the core.
    plateHeading(p, QRectF(200, row2 - 74, 192, 16), QStringLiteral("Internal cross-section"));
    const VirionParts cut = virion(p, QPointF(290, row2), r, {VirionView::CrossSection});
    label(p, QStringLiteral("DNA"), QPointF(208, row2 + 56), Qt::AlignLeft | Qt::AlignTop, cut.dna, ls);
    label(p, QStringLiteral("DNA polymerase"), QPointF(392, row2 + 66), Qt::AlignRight | Qt::AlignTop,
          cut.polymerase, ls);

    if (withNote) {
        NoteStyle ns;
        ns.maxPixelSize = 13;
        noteBox(p, QRectF(8, kPlateViews, kPlateWidth - 16, 434 - kPlateViews - 5),
                kStructureNote,
                ns);
    }
    p.restore();
}

void strutturaBackground(QPainter& p, const QSize&)
{
    virionPlate(p, 1.0, true);
}

void iconStruttura(QPainter& p, const QSize& size)
{
    // The plate at 1.25 times, centred across (its width rounds to the
    // picture's) and down, so the space under the views matches that above.
    const qreal top = 3 * 1.25;  // the title's top margin
    p.translate((size.width() - kPlateWidth * 1.25) / 2,
                std::round((size.height() - kViewsEnd * 1.25 - top) / 2));
    virionPlate(p, 1.25, false);
}

QUORVELA_FIGURE_DRAWER(pictures::kStrutturaBackground, strutturaBackground);
QUORVELA_FIGURE_DRAWER(pictures::kIconImage1, iconStruttura);

}  // namespace
