// The plates on white: the structure of the virion (the structure page's
// background and, larger and without its note, the index thumbnail) and the
// second figures of the HBs Ag, HBe Ag and HBV-DNA pages.
#include "tools/figures/drawings.h"
#include "tools/figures/figures.h"

#include <QPainter>
#include <QStringList>

#include <array>
#include <cmath>
#include <vector>

namespace {

using namespace figures::draw;

const QColor kTitle(24, 34, 110);
const QColor kHeading(30, 30, 40);

void title(QPainter& p, const QRectF& r, const QString& text, qreal px = 16)
{
    fittedText(p, r, text, font(Face::Sans, px, true), Qt::AlignHCenter | Qt::AlignVCenter, kTitle, 9);
}

void heading(QPainter& p, const QRectF& r, const QString& text, qreal px = 11.5)
{
    fittedText(p, r, text, font(Face::Sans, px, true), Qt::AlignHCenter | Qt::AlignVCenter, kHeading, 8);
}

LabelStyle labels(qreal px = 10.5)
{
    LabelStyle s;
    s.font = font(Face::Sans, px);
    return s;
}

// ------------------------------------------------------------ the structure plate
// Laid out on a 395-pixel-wide plate: the title and the four views take the
// top 352 pixels, the note the rest. The thumbnail draws the same plate,
// scaled, without the note.
constexpr qreal kPlateWidth = 395;
constexpr qreal kPlateViews = 352;

void virionPlate(QPainter& p, qreal scale, bool withNote)
{
    p.save();
    p.scale(scale, scale);
    title(p, QRectF(6, 4, kPlateWidth - 12, 26), QStringLiteral("Il virione intatto del virus dell'epatite B"));
    p.setPen(QPen(QColor(190, 196, 220), 1));
    p.drawLine(QPointF(24, 31), QPointF(kPlateWidth - 24, 31));

    const qreal r = 54;
    const qreal row1 = 110, row2 = 264;
    const LabelStyle ls = labels();

    // Outer surface, with its diameter.
    heading(p, QRectF(4, 36, 190, 16), QStringLiteral("Outer surface"));
    const VirionParts outer = virion(p, QPointF(86, row1), r, {VirionView::Whole});
    dimension(p, QPointF(outer.centre.x() + r + 8, row1 - r), QPointF(outer.centre.x() + r + 8, row1 + r),
              QStringLiteral("42 nm"), 0, font(Face::Sans, 10.5, true));

    // Transparent, the core seen through the envelope, with the core's diameter.
    heading(p, QRectF(200, 36, 192, 16), QStringLiteral("Transparent view of core"));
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
    heading(p, QRectF(4, 186, 190, 16), QStringLiteral("Exposed core"));
    const VirionParts open = virion(p, QPointF(116, row2), r, {VirionView::CutOpen});
    label(p, QStringLiteral("envelope"), QPointF(4, row2 - 34), Qt::AlignLeft | Qt::AlignVCenter,
          open.envelope, ls);
    label(p, QStringLiteral("core\n(nucleocapsid)"), QPointF(4, row2 + 46), Qt::AlignLeft | Qt::AlignTop,
          open.corePoint, ls);

    // Internal cross-section: the DNA ring and its polymerase inside the core.
    heading(p, QRectF(200, 186, 192, 16), QStringLiteral("Internal cross-section"));
    const VirionParts cut = virion(p, QPointF(290, row2), r, {VirionView::CrossSection});
    label(p, QStringLiteral("DNA"), QPointF(208, row2 + 56), Qt::AlignLeft | Qt::AlignTop, cut.dna, ls);
    label(p, QStringLiteral("DNA polymerase"), QPointF(392, row2 + 66), Qt::AlignRight | Qt::AlignTop,
          cut.polymerase, ls);

    if (withNote) {
        NoteStyle ns;
        ns.maxPixelSize = 13.5;
        noteBox(p, QRectF(8, kPlateViews, kPlateWidth - 16, 434 - kPlateViews - 5),
                QStringLiteral("Il virione intatto dell'epatite B è una sfera di circa 42 nm di diametro. "
                               "È formato da un involucro esterno (envelope) e da un core interno icosaedrico "
                               "di 28 nm, il nucleocapside. Il core contiene una singola molecola di DNA "
                               "parzialmente a doppia elica e una DNA polimerasi di HBV."),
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
    // The plate at 1.25 times, centred across (its width rounds to the picture's).
    p.translate((size.width() - kPlateWidth * 1.25) / 2, 0);
    virionPlate(p, 1.25, false);
}

// ------------------------------------------------------------ HBs Ag, figure 2
void hbsAgFigure2(QPainter& p, const QSize& size)
{
    const qreal w = size.width();
    title(p, QRectF(6, 4, w - 12, 24), QStringLiteral("Hepatitis B surface antigen (HBs Ag)"));
    const LabelStyle ls = labels();

    // The virion twice: see-through, and cut open to its core.
    const qreal r = 48, row = 100;
    heading(p, QRectF(10, 32, 180, 14), QStringLiteral("Intact virion: transparent view"), 10.5);
    heading(p, QRectF(212, 32, 180, 14), QStringLiteral("Intact virion: cross-section"), 10.5);
    const VirionParts left = virion(p, QPointF(112, row), r, {VirionView::Transparent});
    const VirionParts right = virion(p, QPointF(290, row), r, {VirionView::CutOpen, true});
    label(p, QStringLiteral("envelope"), QPointF(8, row + 38), Qt::AlignLeft | Qt::AlignVCenter,
          QPointF(left.centre.x() - r * 0.78, row + r * 0.5), ls);
    label(p, QStringLiteral("envelope"), QPointF(w - 6, row + 44), Qt::AlignRight | Qt::AlignVCenter,
          QPointF(right.centre.x() + r * 0.86, row + r * 0.3), ls);
    label(p, QStringLiteral("core"), QPointF(w - 6, row - 46), Qt::AlignRight | Qt::AlignVCenter, right.corePoint, ls);

    // The subviral particles: surplus envelope, no core.
    p.setPen(QPen(QColor(200, 204, 222), 1));
    p.drawLine(QPointF(20, 164), QPointF(w - 20, 164));
    heading(p, QRectF(4, 168, 150, 14), QStringLiteral("Spherical particles"), 10.5);
    heading(p, QRectF(160, 168, w - 164, 14), QStringLiteral("Filamentous particles"), 10.5);
    const qreal sr = 15;
    sphericalParticle(p, QPointF(52, 212), sr);
    sphericalParticle(p, QPointF(86, 202), sr);
    sphericalParticle(p, QPointF(66, 240), sr);
    sphericalParticle(p, QPointF(103, 234), sr, true);
    dimension(p, QPointF(103 + sr, 234 + sr + 4), QPointF(103 - sr, 234 + sr + 4), QStringLiteral("16-25 nm"), 0,
              font(Face::Sans, 10));
    filamentousParticle(p, QPointF(176, 204), QPointF(230, 186), QPointF(300, 222), QPointF(386, 198), 15);
    filamentousParticle(p, QPointF(172, 246), QPointF(240, 232), QPointF(310, 262), QPointF(380, 240), 15, true);
    fittedText(p, QRectF(160, 266, w - 164, 28),
               QStringLiteral("larghezza 16-25 nm; lunghezza fino a diverse centinaia di nm"),
               font(Face::Sans, 10.5, false, true), Qt::AlignHCenter | Qt::AlignTop, colour::label, 8);

    NoteStyle ns;
    noteBox(p, QRectF(6, 296, w - 12, size.height() - 302),
            QStringLiteral("All'inizio di un'infezione acuta l'HBs Ag è il primo antigene virale a diventare "
                           "rilevabile. È il componente principale della superficie (envelope) del virione "
                           "intatto e si trova anche, come envelope in eccesso, nelle particelle lipoproteiche "
                           "subvirali, sferiche e filamentose. La sua presenza per più di 6 mesi indica in genere "
                           "un'infezione cronica; nei pazienti che guariscono l'HBs Ag non è più rilevabile."),
            ns);
}

// ------------------------------------------------------------ HBe Ag, figure 2
void hbeAgFigure2(QPainter& p, const QSize& size)
{
    const qreal w = size.width();
    title(p, QRectF(6, 4, w - 12, 24), QStringLiteral("Hepatitis B e antigen (HBe Ag)"));
    const LabelStyle ls = labels();

    // The circulation runs down the right between walls of liver cells; the
    // liver cell of the close-up is the stretch of the left wall in the middle.
    const QRectF tissue(0, 32, w, 220);
    const QPainterPath channel = circulation(p, QRectF(214, 32, w - 214, 220), 30, Qt::Vertical);
    LiverCellOptions lo;
    lo.nucleusAt = {0.36, 0.5};
    lo.nucleusSize = 0.52;
    lo.seed = 5;
    CellParts cell;
    {
        p.save();
        QPainterPath outside;
        outside.addRect(tissue);
        p.setClipPath(outside.subtracted(channel));
        cell = liverCell(p, QRectF(6, 44, 290, 196), lo);
        p.restore();
        // The membrane where the cell meets the blood.
        p.save();
        p.setClipRect(tissue.adjusted(0, 1, 0, -1));
        p.setClipPath(cell.outline, Qt::IntersectClip);
        p.strokePath(channel, QPen(colour::liverCellDark, 1.6));
        p.restore();
    }
    const qreal edge = channel.boundingRect().left();

    // From the HBV DNA in the nucleus a yellow arrow leads out; HBe Ag made in
    // the cell streams out into the blood and away with it.
    const QPointF dna = cell.dna + QPointF(cell.nucleus.width() * 0.22, -2);
    const QPointF out(cell.nucleus.right() + 28, cell.nucleus.center().y() - 22);
    arrow(p, dna, out, QColor(236, 196, 20), 4.0, 13);
    std::vector<QPointF> beads;
    const QPointF start = out + QPointF(12, -4), exit(edge + 26, 104);
    for (int i = 0; i < 6; ++i) {
        const qreal t = i / 5.0;
        beads.push_back(start + (exit - start) * t + QPointF(0, std::sin(t * 5.0) * 3));
    }
    for (int i = 1; i < 9; ++i)
        beads.push_back(QPointF(exit.x() + 6 + 12 * std::sin(i * 1.1), exit.y() + i * 16));
    for (const QPointF& b : beads)
        bead(p, b, 5.2, colour::hbeAg);
    arrow(p, QPointF(w - 54, 62), QPointF(w - 54, 112), QColor(170, 40, 40), 1.6, 8);

    label(p, QStringLiteral("liver cell"), QPointF(10, 40), Qt::AlignLeft | Qt::AlignTop,
          QPointF(48, 86), ls);
    label(p, QStringLiteral("nucleus"), QPointF(10, 236), Qt::AlignLeft | Qt::AlignVCenter,
          QPointF(cell.nucleus.left() + cell.nucleus.width() * 0.25, cell.nucleus.bottom() - 8), ls);
    label(p, QStringLiteral("HBV DNA"), QPointF(120, 236), Qt::AlignLeft | Qt::AlignVCenter,
          cell.dna + QPointF(-4, 8), ls);
    label(p, QStringLiteral("HBe Ag"), QPointF(edge + 62, 170), Qt::AlignLeft | Qt::AlignVCenter,
          beads[9] + QPointF(5, 2), ls);
    label(p, QStringLiteral("circulation"), QPointF(edge + 50, 36), Qt::AlignHCenter | Qt::AlignTop,
          QPointF(edge + 50, 36), ls);

    NoteStyle ns;
    ns.face = Face::Serif;
    ns.maxPixelSize = 14;
    noteBox(p, QRectF(6, 258, w - 12, size.height() - 264),
            QStringLiteral("Nell'infezione acuta l'HBe Ag circolante compare di solito poco dopo l'HBs Ag. "
                           "Viene secreto dalle cellule infettate in fase attiva, ma non fa parte del virione "
                           "intatto, e diventa non rilevabile nei pazienti la cui infezione si risolve. "
                           "La maggior parte dei pazienti con infezione cronica, ma non tutti, ha HBe Ag "
                           "rilevabile. Il suo ruolo non è ancora del tutto chiaro, ma potrebbe modificare "
                           "la risposta immunitaria."),
            ns);
}

// ------------------------------------------------------------ HBV DNA, figure 2
void dnaFigure2(QPainter& p, const QSize& size)
{
    const qreal w = size.width();
    title(p, QRectF(6, 4, w - 12, 26), QStringLiteral("HBV DNA"), 18);
    const LabelStyle ls = labels();

    // The four steps from left to right, each named with a word on what
    // happens, joined by one broad curved arrow beneath them.
    const qreal row = 126;
    const std::array<qreal, 4> x{54, 152, 250, 346};
    const QStringList steps{QStringLiteral("Intact virion"), QStringLiteral("Lysis"), QStringLiteral("Purification"),
                            QStringLiteral("Isolated DNA")};
    const QStringList notes{QStringLiteral("(DNA in the core)"), QStringLiteral("(virion broken up)"),
                            QStringLiteral("(fragments removed)"), QStringLiteral("(partly double-stranded)")};
    for (int i = 0; i < 4; ++i) {
        heading(p, QRectF(x[i] - 49, 38, 98, 16), steps[i], 12);
        fittedText(p, QRectF(x[i] - 49, 54, 98, 14), notes[i], font(Face::Sans, 9.5),
                   Qt::AlignHCenter | Qt::AlignVCenter, kHeading, 8);
    }
    broadArrow(p, QPointF(x[0] + 8, row + 54), QPointF(x[1] - 20, row + 124), QPointF(x[2] + 20, row + 124),
               QPointF(x[3] - 12, row + 46), 20, QColor(246, 206, 40));

    const VirionParts v = virion(p, QPointF(x[0], row), 44, {VirionView::CutThrough});
    label(p, QStringLiteral("DNA"), QPointF(x[0] + 52, row - 48), Qt::AlignLeft | Qt::AlignVCenter, v.dna, ls);

    lysisCloud(p, QPointF(x[1], row), 46, 1.0, 11);
    dnaRing(p, QPointF(x[1], row), 15, colour::dna, true, 2.0);
    lysisCloud(p, QPointF(x[2], row), 44, 0.35, 23);
    dnaRing(p, QPointF(x[2], row), 15, colour::dna, true, 2.0);
    dnaRing(p, QPointF(x[3], row), 27, colour::dnaRing, false, 3.4);

    NoteStyle ns;
    ns.maxPixelSize = 14;
    noteBox(p, QRectF(6, 262, w - 12, size.height() - 268),
            QStringLiteral("Il virione intatto presente nel sangue contiene un DNA parzialmente a doppia elica. "
                           "L'HBV DNA compare nel siero molto presto nell'infezione acuta e indica in genere una "
                           "replicazione virale attiva. Dopo la lisi del virione intatto e la purificazione del DNA, "
                           "l'HBV DNA viene rilevato e misurato con l'ibridazione o con la PCR. La misura non si usa "
                           "di solito per diagnosticare l'infezione acuta o cronica, ma spesso serve come test "
                           "quantitativo della risposta alla terapia."),
            ns);
}

QUORVELA_FIGURE_DRAWER(pictures::kStrutturaBackground, strutturaBackground);
QUORVELA_FIGURE_DRAWER(pictures::kIconImage1, iconStruttura);
QUORVELA_FIGURE_DRAWER(pictures::kHBsAgFig2, hbsAgFigure2);
QUORVELA_FIGURE_DRAWER(pictures::kHBeAgFig2, hbeAgFigure2);
QUORVELA_FIGURE_DRAWER(pictures::kDnaFig2, dnaFigure2);

}  // namespace
