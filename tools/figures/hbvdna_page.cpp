// The HBV-DNA page: figure 1, the marker layout around the DNA in the virion
// and the particles without it; figure 2, how the DNA is isolated for testing.
#include "tools/figures/chart.h"
#include "tools/figures/drawings.h"
#include "tools/figures/figures.h"
#include "tools/figures/markerlayout.h"
#include "tools/figures/markerpage.h"

#include <QFontMetricsF>
#include <QStringList>

#include <algorithm>
#include <array>

namespace {

using namespace figures;
using namespace figures::page;
namespace d = figures::draw;

// A no-break space (U+00A0) and a word joiner after a hyphen (U+2060) keep
// a marker's name on one line. Where a paragraph would end on a word alone,
// a no-break space ties it to the word before.
const QString kDnaClosing = QStringLiteral(
    "L\u2019HBV-\u2060DNA si trova nel virione intatto, non nelle particelle sferiche o "
    "filamentose, formate solo da HBs\u00a0Ag. Diventa rilevabile entro 30 giorni "
    "dall\u2019inizio di un\u2019infezione acuta, con il picco a circa 6\u20138 settimane. Anche dopo "
    "la scomparsa dell\u2019HBs\u00a0Ag e la comparsa degli anti-\u2060HBs, molti pazienti "
    "conservano tracce di HBV-\u2060DNA per\u00a0anni.");

const QString kDnaFig2Note = QStringLiteral(
    "Il virione intatto presente nel sangue contiene un DNA parzialmente a doppio filamento. "
    "L\u2019HBV-\u2060DNA compare nel siero molto presto nell\u2019infezione acuta e indica in genere "
    "una replicazione virale attiva. Dopo la lisi del virione intatto e la purificazione del DNA, "
    "l\u2019HBV-\u2060DNA viene rilevato e misurato con l\u2019ibridazione o con la PCR. Di solito la "
    "misura non serve a diagnosticare l\u2019infezione acuta o cronica, ma \u00e8 spesso usata come "
    "test quantitativo della risposta alla terapia.");

// ---------------------------------------------------------------- figure 1
// The DNA is in the intact virion only; the subviral particles carry none.
void dnaPanel(QPainter& p, const QRectF& r)
{
    const qreal ls = std::clamp(r.height() * 0.085, 10.0, 11.5);
    const d::LabelStyle lab = labelStyle(ls);
    d::LabelStyle boldLab = lab;
    boldLab.font = d::font(d::Face::Sans, ls + 0.5, true);

    // The intact virion cut through, so its core shows the DNA ring; its
    // labels above and below it leave the width to the particles. The DNA's
    // leader comes in over the cut, from the upper right.
    const qreal vr = std::min(r.height() * 0.28, r.width() * 0.09);
    const QPointF vc = at(r, 0.13, 0.50);
    d::VirionOptions vo;
    vo.view = d::VirionView::CutThrough;
    const d::VirionParts v = d::virion(p, vc, vr, vo);
    d::label(p, QStringLiteral("HBV DNA"), QPointF(vc.x() + vr * 0.8, r.top() + r.height() * 0.03),
             Qt::AlignLeft | Qt::AlignTop, v.dna, boldLab);
    d::label(p, QStringLiteral("Intact virion"), QPointF(vc.x(), r.bottom() - r.height() * 0.02),
             Qt::AlignHCenter | Qt::AlignBottom, vc + QPointF(0, vr * 0.97), lab);

    // The subviral particles at the virion's scale: both kinds about 22 nm
    // across, half its 42 nm.
    const qreal fw = 2 * vr * 22 / 42, sr = fw / 2;

    // Three spherical particles: HBs Ag only, no DNA.
    const QPointF spheres[] = {at(r, 0.33, 0.40), at(r, 0.45, 0.28), at(r, 0.43, 0.68)};
    for (const QPointF& c : spheres)
        d::sphericalParticle(p, c, sr);
    const QRectF text = d::label(p, QStringLiteral("Spherical particles"), at(r, 0.36, 0.98),
                                 Qt::AlignHCenter | Qt::AlignBottom, spheres[0] + QPointF(0, sr * 0.95), lab);
    leader(p, text, spheres[2] + QPointF(-sr * 0.3, sr * 0.9), lab);

    // The filamentous particle: HBs Ag only as well.
    const QPointF fa = at(r, 0.60, 0.74), fb = at(r, 0.70, 0.40), fc = at(r, 0.80, 0.15), fd = at(r, 0.93, 0.26);
    d::filamentousParticle(p, fa, fb, fc, fd, fw);
    d::label(p, QStringLiteral("Filamentous particle"), at(r, 0.99, 0.98), Qt::AlignRight | Qt::AlignBottom,
             fa + QPointF(fw * 0.2, fw * 0.4), lab);
}

MarkerLayoutOptions dnaLayout()
{
    MarkerLayoutOptions o;
    o.emphasised = Marker::HbvDna;
    o.closingNote = kDnaClosing;
    // The chart spans the panel, so it can give up some height to the long note.
    o.chartHeightShare = 0.41;
    o.closingHeightShare = 0.26;
    o.panel = dnaPanel;
    return o;
}

// ---------------------------------------------------------------- figure 2
using namespace figures::draw;

void dnaFigure2(QPainter& p, const QSize& size)
{
    const qreal w = size.width();
    plateTitle(p, QRectF(6, 4, w - 12, 26), QStringLiteral("HBV DNA"), 18);
    const LabelStyle ls = labelStyle(10.5);

    // The four steps from left to right, each named with a word on what
    // happens, joined by one broad curved arrow beneath them. The words under
    // the names share one size, the largest at which each fits its column on
    // at most two lines (a word joiner keeps "double-stranded" whole).
    const qreal row = 134;
    const std::array<qreal, 4> x{54, 152, 250, 346};
    const qreal column = 88;  // leaves a clear gap between neighbours
    const QStringList steps{QStringLiteral("Intact virion"), QStringLiteral("Lysis"), QStringLiteral("Purification"),
                            QStringLiteral("Isolated DNA")};
    const QStringList notes{QStringLiteral("(DNA in the core)"), QStringLiteral("(virion broken up)"),
                            QStringLiteral("(fragments removed)"), QStringLiteral("(partly double-\u2060stranded)")};
    QFont noteFont = font(Face::Sans, 10);
    for (int px = 10; px >= 8; --px) {
        noteFont.setPixelSize(px);
        const QFontMetricsF fm(noteFont);
        const bool fits = std::all_of(notes.begin(), notes.end(), [&](const QString& n) {
            return fm.boundingRect(QRectF(0, 0, column, 100), Qt::AlignHCenter | Qt::TextWordWrap, n).height() <=
                   2.5 * fm.lineSpacing();
        });
        if (fits)
            break;
    }
    p.save();
    p.setFont(noteFont);
    p.setPen(kPlateHeading);
    for (int i = 0; i < 4; ++i) {
        plateHeading(p, QRectF(x[i] - 49, 36, 98, 16), steps[i], 12);
        p.drawText(QRectF(x[i] - column / 2, 53, column, 30), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                   notes[i]);
    }
    p.restore();
    broadArrow(p, QPointF(x[0] + 8, row + 54), QPointF(x[1] - 20, row + 118), QPointF(x[2] + 20, row + 118),
               QPointF(x[3] - 12, row + 46), 20, QColor(246, 206, 40));

    const VirionParts v = virion(p, QPointF(x[0], row), 44, {VirionView::CutThrough});
    label(p, QStringLiteral("DNA"), QPointF(x[0] + 52, row - 46), Qt::AlignLeft | Qt::AlignVCenter, v.dna, ls);

    lysisCloud(p, QPointF(x[1], row), 46, 1.0, 11);
    dnaRing(p, QPointF(x[1], row), 15, colour::dna, true, 2.0);
    lysisCloud(p, QPointF(x[2], row), 44, 0.35, 23);
    dnaRing(p, QPointF(x[2], row), 15, colour::dna, true, 2.0);
    dnaRing(p, QPointF(x[3], row), 27, markerColour(Marker::HbvDna), false, 3.4);

    NoteStyle ns;
    ns.maxPixelSize = 13;
    noteBox(p, QRectF(6, 262, w - 12, size.height() - 268),
            kDnaFig2Note,
            ns);
}

}  // namespace

QUORVELA_MARKER_LAYOUT(pictures::kDnaFig1, dnaLayout);
QUORVELA_FIGURE_DRAWER(pictures::kDnaFig2, dnaFigure2);
